// The main window under Xvfb over a tiny world whose every province's place
// is known: the menus as the switches leave them, loading with missing
// pictures and files, the faction, unit and filter choices, a click on the
// map, the views, sizing and the keyboard shortcuts.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "tests/levyscope/ui/dialog_fixtures.h"
#include "frame_fixtures.h"
#include "gui_test.h"
#include "levyscope/app/gui/main_frame_hook.h"
#include "levyscope/app/gui/startup_windows.h"
#include "levyscope/data/unit_catalog.h"
#include "levyscope/data/user_interface.h"
#include "levyscope/ui/about_dialog.h"
#include "levyscope/ui/color_legend_dialog.h"
#include "levyscope/ui/condition_check_dialog.h"
#include "levyscope/ui/main_frame.h"
#include "levyscope/ui/map_panel.h"
#include "levyscope/ui/propagation_dialog.h"
#include "levyscope/ui/province_data_dialog.h"
#include "levyscope/ui/unit_details_dialog.h"
#include "temp_dir.h"
#include "tests/levyscope/app/startup_test_support.h"

using namespace frametest;
using F = LevyscopeFrame;

namespace {

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override { TinyWorld::Write(folder_.path()); }
    void TearDown() override { guitest::DestroyTopLevelWindows(); }

    TempDir folder_;
    dialogtest::WorkingFolder inFolder_{folder_.path()};
};

// One menu entry as a line: where it is, its label, id and kind, and
// whether it is checked and enabled. A separator has no label.
std::string MenuLine(const std::string& where, const char* label, int id, const std::string& kind, bool checked,
                     bool enabled)
{
    if (!label)
        return where + " | (separator)";
    return where + " | " + label + " | " + std::to_string(id) + " | " + kind + (checked ? " | checked" : "") +
           (enabled ? "" : " | disabled");
}

// The lines of the real menu bar, walked in order, submenus after their
// entry.
std::vector<std::string> MenuLines(wxMenuBar* bar)
{
    std::vector<std::string> lines;
    std::function<void(const wxMenu*, const std::string&)> walk = [&](const wxMenu* menu, const std::string& where) {
        for (const wxMenuItem* item : menu->GetMenuItems()) {
            if (item->IsSeparator()) {
                lines.push_back(MenuLine(where, nullptr, 0, std::string(), false, true));
                continue;
            }
            const std::string kind = item->IsSubMenu() ? "submenu"
                                     : item->IsRadio() ? "radio"
                                     : item->IsCheck() ? "check"
                                                       : "plain";
            const std::string label = Utf8(item->GetItemLabelText());
            lines.push_back(MenuLine(where, label.c_str(), item->GetId(), kind,
                                     item->IsCheckable() && item->IsChecked(), item->IsEnabled()));
            if (item->IsSubMenu())
                walk(item->GetSubMenu(), where + " > " + label);
        }
    };
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        walk(bar->GetMenu(i), Utf8(bar->GetMenuLabelText(i)));
    return lines;
}

// The menu bar against the menu table of the window: labels as the users
// know them ("Type Distibution" included), ids, kinds, order, separators and
// the states they start in, with and without the switch -edit (the
// mercenary system off).
TEST_F(MainFrameTest, MenuBarFollowsTheMenuTable)
{
    enum class Start { Enabled, Checked, Disabled, EditSwitch };
    struct Entry {
        const char* where;
        const char* label;  // nullptr: a separator
        int id;
        const char* kind;
        Start start;
    };
    const Entry table[] = {
        {"File", "Save As...", 1040, "plain", Start::Enabled},
        {"File", nullptr, 0, nullptr, Start::Enabled},
        {"File", "Exit", 1015, "plain", Start::Enabled},
        {"View", "Zoom Out", 1043, "check", Start::Enabled},
        {"View", "Government Info", 1045, "submenu", Start::Enabled},
        {"View > Government Info", "Show Homeland", 1046, "check", Start::Enabled},
        {"View > Government Info", "Show Expansion", 1048, "check", Start::Enabled},
        {"View > Government Info", "Show Other", 1049, "check", Start::Enabled},
        {"View", "Mercenaries Info", 1054, "submenu", Start::Disabled},
        {"View > Mercenaries Info", "Type Distibution", 1055, "radio", Start::Checked},
        {"View > Mercenaries Info", "Max Distribution", 1056, "radio", Start::Enabled},
        {"View", "Unit Recruitment", 1052, "radio", Start::Checked},
        {"View", "Mercenaries", 1053, "radio", Start::Disabled},
        {"View", "Pools", 1057, "radio", Start::Disabled},
        {"View", nullptr, 0, nullptr, Start::Enabled},
        {"View", "Clear Map", 1041, "plain", Start::Enabled},
        {"View", "Regenerate Map", 1019, "plain", Start::Enabled},
        {"View", "Show Government", 1050, "plain", Start::Enabled},
        {"View", nullptr, 0, nullptr, Start::Enabled},
        {"View", "Legend", 1026, "plain", Start::Enabled},
        {"View", "Province Details", 1039, "plain", Start::Enabled},
        {"View", "Unit Details", 1044, "plain", Start::Enabled},
        {"View", "Mercenary Details", 1058, "plain", Start::Disabled},
        {"View", "Pool Details", 1059, "plain", Start::Disabled},
        {"Edit", "Edit Mode", 1020, "check", Start::EditSwitch},
        {"Edit", "Add New Unit", 1027, "check", Start::Disabled},
        {"Edit", nullptr, 0, nullptr, Start::Enabled},
        {"Edit", "Propagate", 1028, "plain", Start::Disabled},
        {"Edit", "Export Changes", 1023, "plain", Start::Disabled},
        {"Edit", "Check Conditions", 1051, "plain", Start::Disabled},
        {"Edit", "Generate descr_mercenaries", 1060, "plain", Start::Disabled},
        {"Edit", "Export To Database", 1061, "plain", Start::Disabled},
        {"Help", "About", 1024, "plain", Start::Enabled},
    };
    for (const bool edit : {false, true}) {
        SCOPED_TRACE(edit ? "with -edit" : "without -edit");
        std::vector<std::string> expected;
        for (const Entry& e : table) {
            const bool disabled = e.start == Start::Disabled || (e.start == Start::EditSwitch && !edit);
            expected.push_back(
                MenuLine(e.where, e.label, e.id, e.kind ? e.kind : "", e.start == Start::Checked, !disabled));
        }
        LevyscopeFrame* frame = LoadedFrame(edit);
        const std::vector<std::string> actual = MenuLines(frame->GetMenuBar());
        // Entry by entry, so that a difference reads as one line.
        for (size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
            EXPECT_EQ(i < expected.size() ? expected[i] : "(nothing)", i < actual.size() ? actual[i] : "(nothing)")
                << "entry " << i;
        }
        guitest::DestroyTopLevelWindows();
    }
}

// What the menus allow right after loading and in and out of Edit Mode, for
// each pair of the switch -edit and the mercenary system (and read-only).
TEST_F(MainFrameTest, MenuStatesFollowTheEditSwitchAndTheMercenarySystem)
{
    struct Case {
        bool edit;
        bool mercenaries;
        bool readOnly;
    };
    const Case cases[] = {
        {false, false, false}, {true, false, false}, {false, true, false}, {true, true, false}, {true, true, true},
    };
    const int alwaysEnabled[] = {F::ID_SAVE_AS,        F::ID_EXIT,         F::ID_ZOOM_OUT,  F::ID_CLEAR_MAP,
                                 F::ID_REGENERATE_MAP, F::ID_SHOW_GOVERNMENT, F::ID_LEGEND,
                                 F::ID_PROVINCE_DETAILS, F::ID_UNIT_DETAILS, F::ID_ABOUT, F::ID_UNIT_VIEW};
    const int mercenaryItems[] = {F::ID_MERCENARY_DETAILS, F::ID_POOL_DETAILS, F::ID_MERCENARIES_VIEW,
                                  F::ID_MERCENARIES_INFO, F::ID_POOLS_VIEW};
    const int editCommands[] = {F::ID_ADD_NEW_UNIT, F::ID_PROPAGATE, F::ID_CHECK_CONDITIONS, F::ID_EXPORT_CHANGES};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "edit " << c.edit << ", mercenaries " << c.mercenaries << ", read-only "
                                        << c.readOnly);
        LevyscopeFrame* frame = LoadedFrame(c.edit, true, c.mercenaries);
        if (c.readOnly)
            frame->SetReadOnly(true);
        wxMenuBar* menus = frame->GetMenuBar();

        EXPECT_EQ(c.edit, menus->IsEnabled(F::ID_EDIT_MODE));
        EXPECT_FALSE(menus->IsChecked(F::ID_EDIT_MODE));
        for (int item : alwaysEnabled)
            EXPECT_TRUE(menus->IsEnabled(item)) << item;
        for (int item : mercenaryItems)
            EXPECT_EQ(c.mercenaries, menus->IsEnabled(item)) << item;
        for (int item : editCommands)
            EXPECT_FALSE(menus->IsEnabled(item)) << item;
        EXPECT_FALSE(menus->IsEnabled(F::ID_GENERATE_MERCENARY_FILE));
        EXPECT_FALSE(menus->IsEnabled(F::ID_EXPORT_TO_DATABASE));
        for (int item : {F::ID_ZOOM_OUT, F::ID_SHOW_HOMELAND, F::ID_SHOW_EXPANSION, F::ID_SHOW_OTHER,
                         F::ID_ADD_NEW_UNIT})
            EXPECT_FALSE(menus->IsChecked(item)) << item;
        EXPECT_TRUE(menus->IsChecked(F::ID_UNIT_VIEW));
        EXPECT_TRUE(menus->IsChecked(F::ID_TYPE_DISTRIBUTION));
        EXPECT_FALSE(frame->MercenariesCombo()->IsShown());
        EXPECT_FALSE(frame->PoolsCombo()->IsShown());
        EXPECT_EQ(nullptr, frame->MercenaryModel());
        EXPECT_EQ("0", Utf8(frame->DataVersion()));

        if (c.edit) {
            SendCheckMenu(frame, F::ID_EDIT_MODE, true);
            EXPECT_TRUE(frame->Map()->EditMode());
            for (int item : editCommands)
                EXPECT_TRUE(menus->IsEnabled(item)) << item;
            EXPECT_EQ(c.mercenaries, menus->IsEnabled(F::ID_GENERATE_MERCENARY_FILE));
            EXPECT_EQ(c.mercenaries && !c.readOnly, menus->IsEnabled(F::ID_EXPORT_TO_DATABASE));

            SendCheckMenu(frame, F::ID_ADD_NEW_UNIT, true);
            EXPECT_TRUE(frame->NewUnitNameText()->IsShown());
            SendCheckMenu(frame, F::ID_EDIT_MODE, false);
            EXPECT_FALSE(frame->Map()->EditMode());
            for (int item : editCommands)
                EXPECT_FALSE(menus->IsEnabled(item)) << item;
            EXPECT_FALSE(menus->IsChecked(F::ID_ADD_NEW_UNIT));
            EXPECT_FALSE(menus->IsEnabled(F::ID_GENERATE_MERCENARY_FILE));
            EXPECT_FALSE(menus->IsEnabled(F::ID_EXPORT_TO_DATABASE));
            EXPECT_FALSE(frame->NewUnitNameText()->IsShown());
            EXPECT_FALSE(frame->AddUnitButton()->IsShown());
            EXPECT_FALSE(frame->NewUnitGroup()->IsShown());
        }
        guitest::DestroyTopLevelWindows();
    }
}

// With the mercenary system on but its objects not built, every mercenary
// item and event reaches nothing: no change of the map, and no dialog but
// the one saying that there is nothing to export.
TEST_F(MainFrameTest, MercenaryCommandsActOnNothingWhileItsObjectsDoNotExist)
{
    LevyscopeFrame* frame = LoadedFrame(true, true, true);
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    const wxBitmap before = frame->Map()->ShownBitmap();
    for (int item : {F::ID_TYPE_DISTRIBUTION, F::ID_MAX_DISTRIBUTION, F::ID_MERCENARY_DETAILS, F::ID_POOL_DETAILS,
                     F::ID_GENERATE_MERCENARY_FILE})
        SendMenu(frame, item);
    ShownMessage shown;
    wxTEST_DIALOG(SendMenu(frame, F::ID_EXPORT_TO_DATABASE), ExpectMessage(&shown));
    EXPECT_EQ("Warning!", shown.caption);
    for (int id : {0, 1, 2, 3, 4, 5, 2000, 2002, 2003}) {
        wxCommandEvent event(wxEVT_COMBOBOX, id);
        event.SetString(wxS("Some Pool"));
        frame->ProcessWindowEvent(event);
    }
    guitest::PumpEvents();
    EXPECT_TRUE(before.IsSameAs(frame->Map()->ShownBitmap()));

    // The views still switch their controls; clicks on the map in them
    // find no mercenary model and do nothing.
    SendCheckMenu(frame, F::ID_POOLS_VIEW, true);
    EXPECT_TRUE(frame->PoolsCombo()->IsShown());
    EXPECT_FALSE(frame->FactionCombo()->IsShown());
    ClickMap(frame, TinyWorld::kArdenaX, TinyWorld::kArdenaY);
    ClickMap(frame, TinyWorld::kArdenaX, TinyWorld::kArdenaY, true);
    SendCheckMenu(frame, F::ID_MERCENARIES_VIEW, true);
    EXPECT_TRUE(frame->MercenariesCombo()->IsShown());
    EXPECT_FALSE(frame->PoolsCombo()->IsShown());
    EXPECT_EQ(0u, frame->MercenariesCombo()->GetCount());
    SendCheckMenu(frame, F::ID_UNIT_VIEW, true);
    EXPECT_TRUE(frame->FactionCombo()->IsShown());
    EXPECT_FALSE(frame->MercenariesCombo()->IsShown());
    EXPECT_EQ("Province Selected:", StatusField(frame, 1));
}

TEST_F(MainFrameTest, ControlsStartAsLaidOut)
{
    LevyscopeFrame* frame = LoadedFrame(false);
    EXPECT_EQ("Levyscope", Utf8(frame->GetTitle()));
    EXPECT_EQ(wxSize(F::kMinWidth, F::kHeight), frame->GetMinSize());
    EXPECT_TRUE(frame->GetIcon().IsOk());
    EXPECT_EQ((std::vector<std::string>{"ALL", "1", "2", "3", "4", "5", "0"}), Items(frame->MicLevelCombo()));
    EXPECT_EQ("ALL", Utf8(frame->MicLevelCombo()->GetValue()));
    EXPECT_EQ(0u, frame->MicComplexCombo()->GetCount());
    EXPECT_EQ(0u, frame->UnitCombo()->GetCount());
    EXPECT_FALSE(frame->ExactMicLevelBox()->GetValue());
    EXPECT_FALSE(frame->NewUnitNameText()->IsShown());
    EXPECT_FALSE(frame->AddUnitButton()->IsShown());
    EXPECT_FALSE(frame->NewUnitGroup()->IsShown());
    EXPECT_EQ("", StatusField(frame, 0));
    EXPECT_EQ("Province Selected:", StatusField(frame, 1));
    EXPECT_EQ(0, frame->MapGauge()->GetValue());
    EXPECT_EQ(100, frame->MapGauge()->GetRange());
    for (wxTopLevelWindow* dialog : std::initializer_list<wxTopLevelWindow*>{
             frame->ProvinceData(), frame->UnitDetails(), frame->Legend(), frame->About()})
        EXPECT_FALSE(dialog->IsShown());
    // The shown map is the plain picture at its full size.
    EXPECT_EQ(wxSize(TinyWorld::kWidth, TinyWorld::kHeight), frame->Map()->ShownBitmap().GetSize());
    // Local mode reads no unit names.
    EXPECT_EQ(nullptr, frame->UnitNames());
}

TEST_F(MainFrameTest, FactionComboListsTheFactionsSortedByBytes)
{
    LevyscopeFrame* frame = LoadedFrame(false);
    EXPECT_EQ((std::vector<std::string>{"Beta Empire", "Zeta Realm", "alpha league"}), Items(frame->FactionCombo()));
    EXPECT_EQ(wxNOT_FOUND, frame->FactionCombo()->GetSelection());
}

TEST_F(MainFrameTest, ChoosingAFactionFillsTheFilterAndUnitBoxes)
{
    LevyscopeFrame* frame = LoadedFrame(false);
    ChooseEntry(frame->FactionCombo(), wxS("Zeta Realm"));
    EXPECT_EQ((std::vector<std::string>{"ALL", "Native", "Regional", "1", "21", "31"}),
              Items(frame->MicComplexCombo()));
    EXPECT_EQ("ALL", Utf8(frame->MicComplexCombo()->GetValue()));
    EXPECT_EQ((std::vector<std::string>{"ALL", "Archers", "Axemen", "Spearmen"}), Items(frame->UnitCombo()));
    EXPECT_EQ(wxNOT_FOUND, frame->UnitCombo()->GetSelection());
    EXPECT_EQ("Province Selected: ", StatusField(frame, 1));

    // "Native" keeps complexes up to 12 or from 30 on; level 2 not exact
    // keeps levels up to 2.
    ChooseEntry(frame->MicComplexCombo(), wxS("Native"));
    EXPECT_EQ((std::vector<std::string>{"ALL", "Axemen", "Spearmen"}), Items(frame->UnitCombo()));
    ChooseEntry(frame->MicLevelCombo(), wxS("2"));
    EXPECT_EQ((std::vector<std::string>{"ALL", "Spearmen"}), Items(frame->UnitCombo()));
    frame->ExactMicLevelBox()->SetValue(true);
    guitest::SendCommand(frame->ExactMicLevelBox(), wxEVT_CHECKBOX, 1);
    EXPECT_EQ((std::vector<std::string>{"ALL"}), Items(frame->UnitCombo()));
}

// The status text of a left click on the map names the province and, for
// the chosen faction, whether it is its homeland or expansion.
TEST_F(MainFrameTest, ClickOnTheMapWritesTheProvinceIntoTheStatusBar)
{
    struct Case {
        int x;
        int y;
        const char* status;
        size_t units;  // Zeta Realm's units recruitable there
    };
    const Case cases[] = {
        {TinyWorld::kArdenaX, TinyWorld::kArdenaY, "Province Selected: Ardena ( Homeland )", 2},
        {TinyWorld::kBelmorX, TinyWorld::kBelmorY, "Province Selected: Belmor ( Expansion )", 2},
        {TinyWorld::kDunholdX, TinyWorld::kDunholdY, "Province Selected: Dunhold", 1},
        {TinyWorld::kNowhereX, TinyWorld::kNowhereY, "Province Selected: ", 0},
    };
    LevyscopeFrame* frame = LoadedFrame(false);
    ChooseEntry(frame->FactionCombo(), wxS("Zeta Realm"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        ClickMap(frame, c.x, c.y);
        EXPECT_EQ(c.status, StatusField(frame, 1));
        ASSERT_NE(nullptr, frame->ProvinceData()->Units());
        EXPECT_EQ(c.units, frame->ProvinceData()->Units()->size());
    }

    // Another faction: the same province is no longer its homeland, and a
    // filter change refreshes the province's units without a new click.
    ClickMap(frame, TinyWorld::kArdenaX, TinyWorld::kArdenaY);
    ChooseEntry(frame->FactionCombo(), wxS("Beta Empire"));
    EXPECT_EQ("Province Selected: Ardena", StatusField(frame, 1));
    EXPECT_EQ(1u, frame->ProvinceData()->Units()->size());
    ChooseEntry(frame->MicLevelCombo(), wxS("1"));
    EXPECT_EQ(0u, frame->ProvinceData()->Units()->size());
    ClickMap(frame, TinyWorld::kCorviaX, TinyWorld::kCorviaY);
    EXPECT_EQ("Province Selected: Corvia ( Homeland )", StatusField(frame, 1));
}

TEST_F(MainFrameTest, ChoosingAUnitColoursItsProvincesAndAllCountsThem)
{
    LevyscopeFrame* frame = LoadedFrame(true);
    ChooseEntry(frame->FactionCombo(), wxS("Zeta Realm"));
    const std::vector<unsigned char> plain = ShownPixels(frame);
    ChooseEntry(frame->UnitCombo(), wxS("Spearmen"));
    EXPECT_EQ("2 Province should be marked.", StatusField(frame, 0));
    EXPECT_NE(plain, ShownPixels(frame));
    EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(F::ID_EDIT_MODE));
    EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(F::ID_PROPAGATE));

    // "ALL" while in Edit Mode leaves it without asking anything.
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    SendCheckMenu(frame, F::ID_ADD_NEW_UNIT, true);
    ASSERT_TRUE(frame->AddUnitButton()->IsShown());
    ChooseEntry(frame->UnitCombo(), wxS("ALL"));
    EXPECT_EQ("4 Province should be marked.", StatusField(frame, 0));
    wxMenuBar* menus = frame->GetMenuBar();
    EXPECT_FALSE(menus->IsChecked(F::ID_EDIT_MODE));
    EXPECT_FALSE(menus->IsEnabled(F::ID_EDIT_MODE));
    EXPECT_FALSE(menus->IsChecked(F::ID_ADD_NEW_UNIT));
    EXPECT_FALSE(menus->IsEnabled(F::ID_ADD_NEW_UNIT));
    EXPECT_FALSE(menus->IsEnabled(F::ID_PROPAGATE));
    EXPECT_FALSE(frame->AddUnitButton()->IsShown());
    EXPECT_FALSE(frame->Map()->EditMode());

    // "Clear Map" shows the plain picture again; "Regenerate Map" colours
    // from the combo boxes.
    const std::vector<unsigned char> counted = ShownPixels(frame);
    SendMenu(frame, F::ID_CLEAR_MAP);
    EXPECT_EQ(plain, ShownPixels(frame));
    SendMenu(frame, F::ID_REGENERATE_MAP);
    EXPECT_EQ(counted, ShownPixels(frame));

    // Choosing a faction shows the plain map.
    ChooseEntry(frame->FactionCombo(), wxS("Beta Empire"));
    EXPECT_EQ(plain, ShownPixels(frame));
}

TEST_F(MainFrameTest, ZoomOutAndGovernmentUseTheMap)
{
    LevyscopeFrame* frame = LoadedFrame(false);
    ChooseEntry(frame->FactionCombo(), wxS("Zeta Realm"));
    SendCheckMenu(frame, F::ID_ZOOM_OUT, true);
    EXPECT_EQ(wxSize(TinyWorld::kWidth / 2, TinyWorld::kHeight / 2), frame->Map()->ShownBitmap().GetSize());
    SendCheckMenu(frame, F::ID_ZOOM_OUT, false);
    EXPECT_EQ(wxSize(TinyWorld::kWidth, TinyWorld::kHeight), frame->Map()->ShownBitmap().GetSize());

    // The government items only take effect with "Show Government".
    const std::vector<unsigned char> plain = ShownPixels(frame);
    frame->GetMenuBar()->Check(F::ID_SHOW_HOMELAND, true);
    SendMenu(frame, F::ID_SHOW_GOVERNMENT);
    EXPECT_EQ("1 Province should be marked.", StatusField(frame, 0));
    EXPECT_NE(plain, ShownPixels(frame));
    frame->GetMenuBar()->Check(F::ID_SHOW_EXPANSION, true);
    frame->GetMenuBar()->Check(F::ID_SHOW_OTHER, true);
    SendMenu(frame, F::ID_SHOW_GOVERNMENT);
    EXPECT_EQ("4 Province should be marked.", StatusField(frame, 0));
}

// A missing text overlay still gives a working map; a missing map picture
// or data file ends start-up, reported, with no window left behind.
TEST_F(MainFrameTest, MissingOverlayIsToleratedAndItsLoadSaysNothing)
{
    std::remove("maptext.png");
    LogRecorder log;
    LevyscopeFrame* frame = MakeFrame(false, true, false);
    ASSERT_TRUE(frame->CreateControlsAndLoad());
    frame->Show();
    guitest::PumpEvents();
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    ChooseEntry(frame->FactionCombo(), wxS("Zeta Realm"));
    ChooseEntry(frame->UnitCombo(), wxS("Axemen"));
    EXPECT_EQ("4 Province should be marked.", StatusField(frame, 0));
    ClickMap(frame, TinyWorld::kArdenaX, TinyWorld::kArdenaY);
    EXPECT_EQ("Province Selected: Ardena ( Homeland )", StatusField(frame, 1));
}

// Start-up ends there, and standard error names the file and says why, so
// that a user who started the program from a terminal knows what to fix.
TEST_F(MainFrameTest, MissingOrUnreadablePictureOrDataFileEndsStartUpSayingWhich)
{
    enum class Damage { Missing, Garbage, CutShort, Folder };
    struct Case {
        const char* file;
        Damage damage;
        bool logged;  // the toolkit's log names the file as well
        std::string why;
    };
    const std::string missing = std::strerror(ENOENT);
    const Case cases[] = {
        {"datamap.png", Damage::Missing, true, missing},
        {"showmap.png", Damage::Missing, true, missing},
        {"Data/factions.fd", Damage::Missing, false, missing},
        {"Data/province.pd", Damage::Missing, false, missing},
        {"Data/gov.gd", Damage::Missing, false, missing},
        {"Data/unit.ud", Damage::Missing, false, missing},
        {"showmap.png", Damage::Garbage, true, "it is not a PNG picture that can be read"},
        {"Data/unit.ud", Damage::CutShort, false, "its data are cut short or damaged"},
        {"Data/province.pd", Damage::Folder, false, std::strerror(EISDIR)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TinyWorld::Write(folder_.path());
        switch (c.damage) {
        case Damage::Missing:
            std::remove(c.file);
            break;
        case Damage::Garbage:
            TempDir::WriteFile(folder_ / c.file, "not a picture");
            break;
        case Damage::CutShort: {
            const std::string bytes = TempDir::ReadFile(folder_ / c.file);
            TempDir::WriteFile(folder_ / c.file, bytes.substr(0, bytes.size() - 1));
            break;
        }
        case Damage::Folder:
            std::remove(c.file);
            std::filesystem::create_directory(folder_ / c.file);
            break;
        }
        startuptest::ConfigHome home;
        home.WriteSettings("uselocalfiles=true\n");
        LogRecorder log;
        testing::internal::CaptureStderr();
        const bool started = StartLevyscope(startuptest::Args({}), home.SettingsPathText(), &CreateMainFrame);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(started);
        // The frame and its progress dialog are gone before start-up answers.
        EXPECT_TRUE(wxTopLevelWindows.empty());
        EXPECT_EQ(0u, errors.find("levyscope: cannot read /")) << errors;
        EXPECT_NE(std::string::npos, errors.find("/" + std::string(c.file) + ": " + c.why + "\n")) << errors;
        if (c.logged) {
            bool named = false;
            for (const std::string& error : log.errors)
                named = named || error.find(c.file) != std::string::npos;
            EXPECT_TRUE(named) << (log.errors.empty() ? "nothing logged" : log.errors.front());
        }
        SetCurrentUi(nullptr);
        guitest::PumpEvents();
        std::filesystem::remove_all(folder_ / c.file);
    }
}

TEST_F(MainFrameTest, LocalStartUpShowsTheLoadedFrameAsTopWindow)
{
    startuptest::ConfigHome home;
    home.WriteSettings("uselocalfiles=true\nred=255\ngreen=0\nblue=0\ntransparency=0\n");
    ASSERT_TRUE(StartLevyscope(startuptest::Args({"-local"}), home.SettingsPathText(), &CreateMainFrame));
    SetCurrentUi(nullptr);
    auto* frame = dynamic_cast<LevyscopeFrame*>(wxTheApp->GetTopWindow());
    ASSERT_NE(nullptr, frame);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_TRUE(frame->IsReadOnly());
    EXPECT_FALSE(frame->GetMenuBar()->IsEnabled(F::ID_EXPORT_TO_DATABASE));
    EXPECT_EQ(0.0f, frame->Map()->Transparency());
    EXPECT_EQ(Colour(255, 0, 0), frame->Catalog()->HighlightColour());
    // Transparency 0 paints a chosen unit's provinces in the pure colour.
    ChooseEntry(frame->FactionCombo(), wxS("Zeta Realm"));
    ChooseEntry(frame->UnitCombo(), wxS("Spearmen"));
    const wxImage shown = frame->Map()->ShownBitmap().ConvertToImage();
    EXPECT_EQ(255, shown.GetRed(TinyWorld::kArdenaX, TinyWorld::kArdenaY));
    EXPECT_EQ(0, shown.GetGreen(TinyWorld::kArdenaX, TinyWorld::kArdenaY));
    EXPECT_NE(255, shown.GetRed(TinyWorld::kBelmorX, TinyWorld::kBelmorY));
    wxTheApp->SetTopWindow(nullptr);
}

TEST_F(MainFrameTest, ResizingLaysOutTheMapAndMovesTheGauge)
{
    LevyscopeFrame* frame = LoadedFrame(false);
    // (The smallest frame is 569 pixels high, so a client area of 500 is
    // too small to ask for.)
    frame->SetClientSize(1000, 600);
    wxSizeEvent size(frame->GetSize(), frame->GetId());
    size.SetEventObject(frame);
    frame->ProcessWindowEvent(size);
    guitest::PumpEvents();
    ASSERT_EQ(wxSize(1000, 600), frame->GetClientSize());
    EXPECT_EQ(wxPoint(8, 54), frame->Map()->GetPosition());
    EXPECT_EQ(wxSize(990, 540), frame->Map()->GetSize());
    EXPECT_EQ(wxSize(1000, 600), frame->BackgroundPanel()->GetClientSize());
    EXPECT_EQ(static_cast<int>(0.75 * frame->GetSize().x), frame->MapGauge()->GetPosition().x);
    EXPECT_EQ(2, frame->MapGauge()->GetPosition().y);
}

// Ctrl and a letter, either case; other keys and keys without Ctrl do
// nothing.
TEST_F(MainFrameTest, KeyboardShortcuts)
{
    LevyscopeFrame* frame = LoadedFrame(false);
    ChooseEntry(frame->FactionCombo(), wxS("Zeta Realm"));
    ChooseEntry(frame->UnitCombo(), wxS("Spearmen"));
    const wxBitmap coloured = frame->Map()->ShownBitmap();
    const std::vector<unsigned char> colouredPixels = ShownPixels(frame);

    for (int key : {int('X'), int('A'), int('E'), int('O'), int('x'), int(WXK_F1)})
        PressKey(frame, key, true);
    for (int key : {'C', 'L', 'P', 'R', 'S'})
        PressKey(frame, key, false);
    // Nothing was drawn again, nothing shown.
    EXPECT_TRUE(coloured.IsSameAs(frame->Map()->ShownBitmap()));
    EXPECT_FALSE(frame->Legend()->IsShown());
    EXPECT_FALSE(frame->ProvinceData()->IsShown());
    PressKey(frame, 'p', true);
    EXPECT_TRUE(frame->ProvinceData()->IsShown());
    PressKey(frame, 'L', true);
    EXPECT_TRUE(frame->Legend()->IsShown());

    PressKey(frame, 'c', true);
    EXPECT_NE(colouredPixels, ShownPixels(frame));
    PressKey(frame, 'R', true);
    EXPECT_EQ(colouredPixels, ShownPixels(frame));

    // Ctrl+S asks for a file; cancelled, nothing is written.
    wxTEST_DIALOG(PressKey(frame, 'S', true), wxExpectModal<wxFileDialog>(wxString(), wxID_CANCEL));
}

TEST_F(MainFrameTest, CommandsThatNeedAUnitOrOpenDialogs)
{
    LevyscopeFrame* frame = LoadedFrame(true);
    ChooseEntry(frame->FactionCombo(), wxS("Zeta Realm"));
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);

    // Right after a refill no unit is chosen; "ALL" is none either.
    ShownMessage shown;
    wxTEST_DIALOG(SendMenu(frame, F::ID_PROPAGATE), ExpectMessage(&shown));
    ChooseEntry(frame->UnitCombo(), wxS("ALL"));
    wxTEST_DIALOG(SendMenu(frame, F::ID_PROPAGATE), ExpectMessage(&shown));
    EXPECT_EQ((std::vector<std::string>{"First select unit!", "First select unit!"}), shown.texts);
    EXPECT_EQ("Message", shown.caption);

    // With a unit chosen, the propagation dialog offers the other factions.
    ChooseEntry(frame->UnitCombo(), wxS("Spearmen"));
    wxTEST_DIALOG(SendMenu(frame, F::ID_PROPAGATE), wxExpectDismissableModal<PropagationDialog>(wxID_CANCEL));
    EXPECT_EQ(2u, frame->Propagation()->FactionList()->GetCount());

    // Each check makes a dialog of its own.
    const size_t before = wxTopLevelWindows.size();
    SendMenu(frame, F::ID_CHECK_CONDITIONS);
    SendMenu(frame, F::ID_CHECK_CONDITIONS);
    EXPECT_EQ(before + 2, wxTopLevelWindows.size());

    SendMenu(frame, F::ID_LEGEND);
    EXPECT_TRUE(frame->Legend()->IsShown());
    SendMenu(frame, F::ID_PROVINCE_DETAILS);
    EXPECT_TRUE(frame->ProvinceData()->IsShown());
    wxTEST_DIALOG(SendMenu(frame, F::ID_ABOUT), wxExpectDismissableModal<AboutDialog>(wxID_CANCEL));
}

// The window that the dialog's GTK window is transient for while the command
// runs it modally for real; its close box ends the run (a timer ends a run
// that does not end, failing the test).
wxWindow* TransientParentWhileModal(LevyscopeFrame* frame, int command, wxDialog* dialog)
{
    guitest::RealModalRuns realRun;
    wxTimer rescue;
    rescue.Bind(wxEVT_TIMER, [dialog](wxTimerEvent&) {
        ADD_FAILURE() << "the close box did not end the modal run";
        dialog->EndModal(wxID_ABORT);
    });
    rescue.StartOnce(5000);
    bool modal = false;
    wxWindow* parent = nullptr;
    dialog->CallAfter([&] {
        modal = dialog->IsModal() && dialog->IsShown();
        parent = guitest::TransientParent(*dialog);
        wxCloseEvent close(wxEVT_CLOSE_WINDOW, dialog->GetId());
        close.SetEventObject(dialog);
        close.SetCanVeto(true);
        dialog->ProcessWindowEvent(close);
    });
    SendMenu(frame, command);
    rescue.Stop();
    EXPECT_TRUE(modal);
    return parent;
}

// Every dialog of the main window is transient for it, as its GTK window
// says, shown or run modally: the window manager keeps it above the main
// window, so that a modal one cannot hide behind the window it blocks.
TEST_F(MainFrameTest, EveryDialogIsTransientForTheMainWindow)
{
    LevyscopeFrame* frame = LoadedFrame(true);
    ChooseEntry(frame->FactionCombo(), wxS("Zeta Realm"));
    ChooseEntry(frame->UnitCombo(), wxS("Spearmen"));
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    const wxWindow* main = frame;

    SendMenu(frame, F::ID_LEGEND);
    SendMenu(frame, F::ID_PROVINCE_DETAILS);
    SendMenu(frame, F::ID_UNIT_DETAILS);
    SendMenu(frame, F::ID_CHECK_CONDITIONS);
    ConditionCheckDialog* check = nullptr;
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* found = dynamic_cast<ConditionCheckDialog*>(window))
            check = found;
    }
    ASSERT_NE(nullptr, check);
    const wxDialog* const shown[] = {frame->Legend(), frame->ProvinceData(), frame->UnitDetails(), check};
    for (const wxDialog* dialog : shown) {
        SCOPED_TRACE(Utf8(dialog->GetTitle()));
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_EQ(main, guitest::TransientParent(*dialog));
    }

    EXPECT_EQ(main, TransientParentWhileModal(frame, F::ID_ABOUT, frame->About()));
    EXPECT_EQ(main, TransientParentWhileModal(frame, F::ID_PROPAGATE, frame->Propagation()));
}

// A filter change that leaves the unit list as it was still leaves no unit
// chosen: the box shows no text (not the unit chosen before), and the
// commands that read the box act on no unit.
TEST_F(MainFrameTest, AFilterThatKeepsTheUnitListLeavesNoUnitShown)
{
    LevyscopeFrame* frame = LoadedFrame(true);
    ChooseEntry(frame->FactionCombo(), wxS("Zeta Realm"));
    const std::vector<unsigned char> plain = ShownPixels(frame);
    const std::vector<std::string> units = Items(frame->UnitCombo());
    auto setExact = [frame](bool exact) {
        frame->ExactMicLevelBox()->SetValue(exact);
        guitest::SendCommand(frame->ExactMicLevelBox(), wxEVT_CHECKBOX, exact ? 1 : 0);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> filters = {
        {"Exact ticked at level ALL", [&] { setExact(true); }},
        {"Exact unticked at level ALL", [&] { setExact(false); }},
        {"MIC complex ALL chosen again", [&] { ChooseEntry(frame->MicComplexCombo(), wxS("ALL")); }},
        {"MIC level ALL chosen again", [&] { ChooseEntry(frame->MicLevelCombo(), wxS("ALL")); }},
    };
    for (const auto& [what, apply] : filters) {
        SCOPED_TRACE(what);
        ChooseEntry(frame->UnitCombo(), wxS("Archers"));
        apply();
        EXPECT_EQ(units, Items(frame->UnitCombo()));
        EXPECT_EQ("", Utf8(frame->UnitCombo()->GetValue()));
        EXPECT_EQ(wxNOT_FOUND, frame->UnitCombo()->GetSelection());
    }

    ChooseEntry(frame->UnitCombo(), wxS("Archers"));
    SendMenu(frame, F::ID_UNIT_DETAILS);
    ASSERT_EQ("Archers", Utf8(frame->UnitDetails()->UnitCombo()->GetValue()));
    ASSERT_TRUE(plain != ShownPixels(frame));
    ChooseEntry(frame->MicLevelCombo(), wxS("ALL"));

    ShownMessage shown;
    wxTEST_DIALOG(SendMenu(frame, F::ID_PROPAGATE), ExpectMessage(&shown));
    EXPECT_EQ((std::vector<std::string>{"First select unit!"}), shown.texts);
    PressKey(frame, 'R', true);
    EXPECT_EQ("0 Province should be marked.", StatusField(frame, 0));
    EXPECT_TRUE(plain == ShownPixels(frame)) << "a unit is drawn";
    // "Unit Details" shows no unit either, and with it open "Regenerate Map"
    // draws no unit's coverage.
    SendMenu(frame, F::ID_UNIT_DETAILS);
    EXPECT_EQ("", Utf8(frame->UnitDetails()->UnitCombo()->GetValue()));
    EXPECT_EQ(wxNOT_FOUND, frame->UnitDetails()->UnitCombo()->GetSelection());
    EXPECT_EQ(0, frame->UnitDetails()->FactionList()->GetItemCount());
    ChooseEntry(frame->UnitCombo(), wxS("Archers"));
    ChooseEntry(frame->MicComplexCombo(), wxS("ALL"));
    SendMenu(frame, F::ID_UNIT_DETAILS);
    SendMenu(frame, F::ID_REGENERATE_MAP);
    EXPECT_TRUE(plain == ShownPixels(frame)) << "a unit's coverage is drawn";
}

TEST_F(MainFrameTest, AddANewUnitToTheCurrentFaction)
{
    LevyscopeFrame* frame = LoadedFrame(true);
    ChooseEntry(frame->FactionCombo(), wxS("Zeta Realm"));
    ChooseEntry(frame->UnitCombo(), wxS("Archers"));
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    SendCheckMenu(frame, F::ID_ADD_NEW_UNIT, true);
    EXPECT_TRUE(frame->NewUnitNameText()->IsShown());
    EXPECT_TRUE(frame->NewUnitGroup()->IsShown());
    EXPECT_TRUE(frame->AddUnitButton()->IsShown());

    frame->NewUnitNameText()->ChangeValue(wxS("Pikemen"));
    guitest::SendCommand(frame->AddUnitButton(), wxEVT_BUTTON);
    EXPECT_EQ("Pikemen", Utf8(frame->UnitCombo()->GetValue()));
    EXPECT_EQ(frame->UnitCombo()->GetCount() - 1, static_cast<unsigned>(frame->UnitCombo()->GetSelection()));
    EXPECT_EQ("", Utf8(frame->NewUnitNameText()->GetValue()));
    EXPECT_EQ("0 Province should be marked.", StatusField(frame, 0));
    EXPECT_EQ("Pikemen", Utf8(frame->UnitDetails()->UnitCombo()->GetValue()));
    ASSERT_NE(nullptr, frame->Catalog()->FindUnit(wxS("Zeta Realm"), wxS("Pikemen")));

    // A right click in Edit Mode makes it recruitable there.
    ClickMap(frame, TinyWorld::kBelmorX, TinyWorld::kBelmorY, true);
    EXPECT_EQ(1u, frame->Catalog()->FindUnit(wxS("Zeta Realm"), wxS("Pikemen"))->RecruitableCount());

    SendCheckMenu(frame, F::ID_ADD_NEW_UNIT, false);
    EXPECT_FALSE(frame->NewUnitNameText()->IsShown());
    EXPECT_FALSE(frame->AddUnitButton()->IsShown());
}

// "Add" takes every name that "export.txt" can hold as it always did, an
// empty one and one the faction already has included; a name with
// characters beyond its single bytes is refused, saying why, and stays
// typed to be changed. The names added reach the file byte for byte.
TEST_F(MainFrameTest, AddRefusesANameTheExportFileCannotHold)
{
    LevyscopeFrame* frame = LoadedFrame(true);
    ChooseEntry(frame->FactionCombo(), wxS("Zeta Realm"));
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    SendCheckMenu(frame, F::ID_ADD_NEW_UNIT, true);
    const struct {
        const char* utf8;
        bool added;
    } cases[] = {
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA \xCE\x9E\xCE\xAD\xCE\xBD\xCE\xBF\xCE\xB9", false},  // Łódź Ξένοι
        {"Z\xC3\xBCrich \xE2\x82\xAC", false},                                           // Zürich €
        {"Z\xC3\xBCrich S\xC3\xB6ldner \xC3\xBF", true},                                 // Zürich Söldner ÿ
        {"", true},
        {"Archers", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        const wxString name = wxString::FromUTF8(c.utf8);
        const std::vector<std::string> units = Items(frame->UnitCombo());
        frame->NewUnitNameText()->ChangeValue(name);
        if (c.added) {
            guitest::SendCommand(frame->AddUnitButton(), wxEVT_BUTTON);
            EXPECT_EQ(units.size() + 1, frame->UnitCombo()->GetCount());
            EXPECT_EQ(c.utf8, Utf8(frame->UnitCombo()->GetValue()));
            EXPECT_EQ("", Utf8(frame->NewUnitNameText()->GetValue()));
            continue;
        }
        const wxString exported = frame->Catalog()->ExportText();
        ShownMessage shown;
        wxTEST_DIALOG(guitest::SendCommand(frame->AddUnitButton(), wxEVT_BUTTON), ExpectMessage(&shown));
        const std::string refusal = std::string("Couldn't add unit. Try different unit name.\nThe unit name \"") +
                                    c.utf8 + "\" holds characters that export.txt cannot store.";
        EXPECT_EQ((std::vector<std::string>{refusal}), shown.texts);
        EXPECT_EQ("Error!", shown.caption);
        EXPECT_TRUE(shown.style & wxICON_ERROR);
        EXPECT_EQ(units, Items(frame->UnitCombo()));
        EXPECT_EQ(exported, frame->Catalog()->ExportText());
        EXPECT_EQ(c.utf8, Utf8(frame->NewUnitNameText()->GetValue()));
    }

    SendMenu(frame, F::ID_EXPORT_CHANGES);
    EXPECT_EQ("Zeta Realm\tZ\xFCrich S\xF6ldner \xFF\tNo\tNo\tNo\tNo\t\n"
              "Zeta Realm\t\tNo\tNo\tNo\tNo\t\n"
              "Zeta Realm\tArchers\tNo\tNo\tNo\tNo\t\n",
              TempDir::ReadFile(folder_ / "export.txt"));
}

const std::string kUnitQuestion =
    "There are unit changes that were not exported. Export them to export.txt before closing? Otherwise they are "
    "lost.";

// The tiny world in Edit Mode with Zeta Realm's Spearmen chosen.
LevyscopeFrame* EditingFrame()
{
    LevyscopeFrame* frame = LoadedFrame(true);
    ChooseEntry(frame->FactionCombo(), wxS("Zeta Realm"));
    ChooseEntry(frame->UnitCombo(), wxS("Spearmen"));
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    return frame;
}

// Closing asks to export the units changed since the last "Export Changes",
// or since the start without one: Yes writes "export.txt" as the menu item
// does and closes, a write that fails keeps the window, No closes without
// writing. After an export nothing is asked until a unit changes again.
TEST_F(MainFrameTest, ClosingAsksToExportTheUnitsChangedSinceTheLastExport)
{
    const std::string exportFile = folder_ / "export.txt";
    const std::string belmor = "Zeta Realm\tSpearmen\tYes\tYes\tYes\tNo\t\n";
    for (const bool viaMenu : {true, false}) {
        SCOPED_TRACE(viaMenu ? "Exit" : "close box");
        std::filesystem::remove_all(exportFile);

        LevyscopeFrame* frame = EditingFrame();
        ClickMap(frame, TinyWorld::kBelmorX, TinyWorld::kBelmorY, true);
        ShownMessage shown;
        wxTEST_DIALOG(CloseFrame(frame, viaMenu), AnswerMessage(&shown, wxID_YES));
        EXPECT_EQ((std::vector<std::string>{kUnitQuestion}), shown.texts);
        EXPECT_EQ("Export Changes.", shown.caption);
        EXPECT_EQ(long(wxYES_NO), shown.style & (wxYES_NO | wxCANCEL));
        EXPECT_TRUE(wxTopLevelWindows.empty());
        EXPECT_EQ(belmor, TempDir::ReadFile(exportFile));

        // Exported: closing asks nothing (an unexpected question fails).
        std::filesystem::remove_all(exportFile);
        frame = EditingFrame();
        ClickMap(frame, TinyWorld::kBelmorX, TinyWorld::kBelmorY, true);
        SendMenu(frame, F::ID_EXPORT_CHANGES);
        CloseFrame(frame, viaMenu);
        EXPECT_TRUE(wxTopLevelWindows.empty());
        EXPECT_EQ(belmor, TempDir::ReadFile(exportFile));

        // Changed again after the export, and No: closed, the file as it was.
        frame = EditingFrame();
        ClickMap(frame, TinyWorld::kBelmorX, TinyWorld::kBelmorY, true);
        SendMenu(frame, F::ID_EXPORT_CHANGES);
        std::filesystem::remove_all(exportFile);
        ClickMap(frame, TinyWorld::kDunholdX, TinyWorld::kDunholdY, true);
        shown = ShownMessage();
        wxTEST_DIALOG(CloseFrame(frame, viaMenu), AnswerMessage(&shown, wxID_NO));
        EXPECT_EQ((std::vector<std::string>{kUnitQuestion}), shown.texts);
        EXPECT_TRUE(wxTopLevelWindows.empty());
        EXPECT_FALSE(std::filesystem::exists(exportFile));

        // "export.txt" cannot be written: the window stays, and asks again.
        std::filesystem::create_directory(exportFile);
        frame = EditingFrame();
        ClickMap(frame, TinyWorld::kBelmorX, TinyWorld::kBelmorY, true);
        shown = ShownMessage();
        wxTEST_DIALOG(CloseFrame(frame, viaMenu), AnswerMessage(&shown, wxID_YES), AnswerMessage(&shown, wxID_OK));
        EXPECT_EQ((std::vector<std::string>{kUnitQuestion, "ERROR! Couldnt write file."}), shown.texts);
        ASSERT_FALSE(wxTopLevelWindows.empty());
        EXPECT_TRUE(frame->IsShown());
        shown = ShownMessage();
        wxTEST_DIALOG(CloseFrame(frame, viaMenu), AnswerMessage(&shown, wxID_NO));
        EXPECT_EQ((std::vector<std::string>{kUnitQuestion}), shown.texts);
        EXPECT_TRUE(wxTopLevelWindows.empty());
        EXPECT_TRUE(std::filesystem::is_directory(exportFile));
    }
    std::filesystem::remove_all(exportFile);
}

// Answers the propagation dialog: one faction checked, then "Propagate".
class PropagateTo : public wxExpectModalBase<PropagationDialog, PropagateTo> {
public:
    explicit PropagateTo(const wxString& faction) : faction_(faction) {}

protected:
    int OnInvoked(PropagationDialog* dialog) const override
    {
        const int index = dialog->FactionList()->FindString(faction_, true);
        EXPECT_NE(wxNOT_FOUND, index) << Utf8(faction_);
        if (index != wxNOT_FOUND)
            dialog->FactionList()->Check(static_cast<unsigned>(index));
        guitest::SendCommand(dialog->PropagateButton(), wxEVT_BUTTON);
        return wxID_OK;
    }

private:
    wxString faction_;
};

// Every way a unit changes is asked about at closing: a right click, "Add
// New Unit", "Propagate" and "Fix Selected" of the condition check.
TEST_F(MainFrameTest, EveryUnitChangeIsAskedAboutAtClosing)
{
    const struct {
        const char* what;
        std::function<void(LevyscopeFrame*)> change;
    } changes[] = {
        {"right click", [](LevyscopeFrame* frame) { ClickMap(frame, TinyWorld::kBelmorX, TinyWorld::kBelmorY, true); }},
        {"Add New Unit",
         [](LevyscopeFrame* frame) {
             SendCheckMenu(frame, F::ID_ADD_NEW_UNIT, true);
             frame->NewUnitNameText()->ChangeValue(wxS("Pikemen"));
             guitest::SendCommand(frame->AddUnitButton(), wxEVT_BUTTON);
         }},
        {"Propagate",
         [](LevyscopeFrame* frame) {
             wxTEST_DIALOG(SendMenu(frame, F::ID_PROPAGATE), PropagateTo(wxS("Beta Empire")));
         }},
        {"Fix Selected",
         [](LevyscopeFrame* frame) {
             SendMenu(frame, F::ID_CHECK_CONDITIONS);
             ConditionCheckDialog* check = nullptr;
             for (wxWindow* window : wxTopLevelWindows) {
                 if (auto* dialog = dynamic_cast<ConditionCheckDialog*>(window))
                     check = dialog;
             }
             ASSERT_NE(nullptr, check);
             ASSERT_LT(0, check->ProblemList()->GetItemCount());
             check->ProblemList()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
             guitest::SendCommand(check->FixButton(), wxEVT_BUTTON);
         }},
    };
    for (const bool viaMenu : {true, false}) {
        for (const auto& c : changes) {
            SCOPED_TRACE(std::string(c.what) + (viaMenu ? ", Exit" : ", close box"));
            LevyscopeFrame* frame = EditingFrame();
            c.change(frame);
            ShownMessage shown;
            wxTEST_DIALOG(CloseFrame(frame, viaMenu), AnswerMessage(&shown, wxID_NO));
            EXPECT_EQ((std::vector<std::string>{kUnitQuestion}), shown.texts);
            EXPECT_TRUE(wxTopLevelWindows.empty());
        }
    }
    EXPECT_FALSE(std::filesystem::exists(folder_ / "export.txt"));
}

} // namespace

namespace {

// "Exit" and the close box end the window without asking anything (no edit
// lock is held), also in Edit Mode; a close cannot be vetoed.
TEST_F(MainFrameTest, ExitAndCloseBoxDestroyTheWindowWithoutAsking)
{
    for (const bool viaMenu : {true, false}) {
        SCOPED_TRACE(viaMenu ? "Exit" : "close box");
        LevyscopeFrame* frame = LoadedFrame(true);
        SendCheckMenu(frame, F::ID_EDIT_MODE, true);
        if (viaMenu) {
            SendMenu(frame, F::ID_EXIT);
        } else {
            wxCloseEvent close(wxEVT_CLOSE_WINDOW, frame->GetId());
            close.SetEventObject(frame);
            close.SetCanVeto(true);
            frame->ProcessWindowEvent(close);
            EXPECT_FALSE(close.GetVeto());
        }
        guitest::PumpEvents();
        EXPECT_TRUE(wxTopLevelWindows.empty());
    }
}

} // namespace
