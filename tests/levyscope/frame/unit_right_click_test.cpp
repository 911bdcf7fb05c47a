// Right clicks on the map in Edit Mode, in the real main window: they change
// the unit the unit box shows and no other, however the unit came into the
// box, change nothing while the box shows no unit, and "Unit Details"
// follows what they change.
#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "tests/levyscope/ui/dialog_fixtures.h"
#include "frame_fixtures.h"
#include "gui_test.h"
#include "levyscope/data/unit_catalog.h"
#include "levyscope/ui/main_frame.h"
#include "levyscope/ui/map_panel.h"
#include "levyscope/ui/unit_details_dialog.h"
#include "temp_dir.h"

using namespace frametest;
using dialogtest::ClickRow;
using dialogtest::RowTexts;
using F = LevyscopeFrame;

namespace {

constexpr int kDelay = 20;

// Every unit of every faction as "faction/unit flags", with " *" when it is
// marked for "Export Changes".
std::vector<std::string> Units(LevyscopeFrame* frame)
{
    std::vector<std::string> lines;
    const UnitCatalog& catalog = *frame->Catalog();
    for (size_t i = 0; i < catalog.Count(); ++i) {
        const FactionUnitList& list = catalog.List(i);
        for (size_t j = 0; j < list.Count(); ++j) {
            const UnitRecord& unit = list.At(j);
            std::string line = Utf8(list.FactionName()) + "/" + Utf8(unit.Name()) + " ";
            for (unsigned p = 0; p < unit.FlagCount(); ++p)
                line += unit.FlagAt(p) ? '1' : '0';
            lines.push_back(line + (unit.IsModified() ? " *" : ""));
        }
    }
    return lines;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class UnitRightClickTest : public ::testing::Test {
protected:
    void SetUp() override { TinyWorld::Write(folder_.path()); }
    void TearDown() override { guitest::DestroyTopLevelWindows(); }

    static LevyscopeFrame* Frame()
    {
        LevyscopeFrame* frame = LoadedFrame(true);
        frame->UnitDetails()->SetSelectionDelay(kDelay);
        return frame;
    }

    static void RightClickBelmor(LevyscopeFrame* frame)
    {
        ClickMap(frame, TinyWorld::kBelmorX, TinyWorld::kBelmorY, true);
    }

    // A single row of "Unit Details" chosen with a click, and the pause
    // waited out.
    static void ChooseDetailsRow(LevyscopeFrame* frame, const wxString& faction)
    {
        wxListCtrl& list = *frame->UnitDetails()->FactionList();
        for (long row = 0; row < list.GetItemCount(); ++row)
            list.SetItemState(row, 0, wxLIST_STATE_SELECTED);
        const long row = list.FindItem(-1, faction);
        ASSERT_NE(-1, row) << Utf8(faction);
        ClickRow(list, row);
        guitest::PumpFor(kDelay * 5);
    }

    TempDir folder_;
    dialogtest::WorkingFolder inFolder_{folder_.path()};
};

// Faction F's row clicked in "Unit Details" while another faction's unit V is
// chosen: the main window shows F with V, and a right click changes F's V,
// whether some other unit of F was chosen before or none was.
TEST_F(UnitRightClickTest, AfterAUnitDetailsRowTheRightClickChangesTheUnitTheBoxShows)
{
    struct Case {
        const char* what;
        const wxChar* faction;
        std::function<void(LevyscopeFrame*)> before;
    };
    const Case cases[] = {
        {"another unit of that faction chosen before", wxS("Zeta Realm"),
         [](LevyscopeFrame* frame) {
             ChooseEntry(frame->FactionCombo(), wxS("Zeta Realm"));
             ChooseEntry(frame->UnitCombo(), wxS("Archers"));
         }},
        {"no unit of that faction chosen before", wxS("alpha league"), [](LevyscopeFrame*) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevyscopeFrame* frame = Frame();
        c.before(frame);
        ChooseEntry(frame->FactionCombo(), wxS("Beta Empire"));
        ChooseEntry(frame->UnitCombo(), wxS("Spearmen"));
        SendCheckMenu(frame, F::ID_EDIT_MODE, true);
        SendMenu(frame, F::ID_UNIT_DETAILS);
        ChooseDetailsRow(frame, c.faction);
        ASSERT_EQ(Utf8(c.faction), Utf8(frame->FactionCombo()->GetValue()));
        ASSERT_EQ("Spearmen", Utf8(frame->UnitCombo()->GetValue()));

        std::vector<std::string> expected = Units(frame);
        const UnitRecord* shown = frame->Catalog()->FindUnit(c.faction, wxS("Spearmen"));
        ASSERT_NE(nullptr, shown);
        RightClickBelmor(frame);
        // Only the shown unit changed: Belmor (the second flag) flipped, and
        // it is marked for the export.
        const std::string prefix = Utf8(c.faction) + "/Spearmen ";
        for (std::string& line : expected) {
            if (line.rfind(prefix, 0) == 0) {
                char& belmor = line[prefix.size() + 1];
                belmor = belmor == '1' ? '0' : '1';
                line += " *";
            }
        }
        EXPECT_EQ(expected, Units(frame));
        // The map shows that unit.
        EXPECT_EQ(std::to_string(shown->RecruitableCount()) + " Province should be marked.", StatusField(frame, 0));

        SendMenu(frame, F::ID_EXPORT_CHANGES);
        // The unit data file keeps no table name: lines start with the faction.
        const std::string exported = ReadFile(folder_.path() + "/export.txt");
        EXPECT_EQ(Utf8(c.faction) + "\tSpearmen\t", exported.substr(0, Utf8(c.faction).size() + 10));
        EXPECT_EQ(1, std::count(exported.begin(), exported.end(), '\n')) << exported;
        guitest::DestroyTopLevelWindows();
    }
}

// A refill that leaves the unit box empty leaves no unit for a right click
// to change, however it came about; Edit Mode stays on.
TEST_F(UnitRightClickTest, WithNoUnitInTheBoxARightClickChangesNothing)
{
    const std::vector<std::pair<const char*, std::function<void(LevyscopeFrame*)>>> refills = {
        {"Exact ticked",
         [](LevyscopeFrame* frame) {
             frame->ExactMicLevelBox()->SetValue(true);
             guitest::SendCommand(frame->ExactMicLevelBox(), wxEVT_CHECKBOX, 1);
         }},
        {"MIC complex chosen", [](LevyscopeFrame* frame) { ChooseEntry(frame->MicComplexCombo(), wxS("ALL")); }},
        {"MIC level chosen", [](LevyscopeFrame* frame) { ChooseEntry(frame->MicLevelCombo(), wxS("2")); }},
        {"the faction chosen again",
         [](LevyscopeFrame* frame) { ChooseEntry(frame->FactionCombo(), wxS("Zeta Realm")); }},
        {"a Unit Details row whose unit the MIC level leaves out",
         [](LevyscopeFrame* frame) {
             ChooseEntry(frame->MicLevelCombo(), wxS("1"));
             SendMenu(frame, F::ID_UNIT_DETAILS);
             ChooseEntry(frame->UnitDetails()->UnitCombo(), wxS("Archers"));
             ChooseDetailsRow(frame, wxS("Zeta Realm"));
         }},
    };
    for (const auto& [what, refill] : refills) {
        SCOPED_TRACE(what);
        LevyscopeFrame* frame = Frame();
        ChooseEntry(frame->FactionCombo(), wxS("Zeta Realm"));
        ChooseEntry(frame->UnitCombo(), wxS("Archers"));
        SendCheckMenu(frame, F::ID_EDIT_MODE, true);
        refill(frame);
        ASSERT_EQ("", Utf8(frame->UnitCombo()->GetValue()));
        ASSERT_TRUE(frame->GetMenuBar()->IsChecked(F::ID_EDIT_MODE));

        const std::vector<std::string> before = Units(frame);
        RightClickBelmor(frame);
        EXPECT_EQ(before, Units(frame));
        EXPECT_EQ("", Utf8(frame->Catalog()->ExportText()));
        guitest::DestroyTopLevelWindows();
    }
}

// "Unit Details" counts the provinces again after each right click that
// changes the unit it shows, a unit just added included, and the rebuilt
// rows do not redraw the map.
TEST_F(UnitRightClickTest, UnitDetailsCountsFollowRightClicks)
{
    LevyscopeFrame* frame = Frame();
    UnitDetailsDialog* dialog = frame->UnitDetails();
    wxListCtrl& list = *dialog->FactionList();
    ChooseEntry(frame->FactionCombo(), wxS("Zeta Realm"));
    ChooseEntry(frame->UnitCombo(), wxS("Spearmen"));
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    SendMenu(frame, F::ID_UNIT_DETAILS);
    ASSERT_EQ((std::vector<std::string>{"alpha league", "Zeta Realm", "Beta Empire"}), RowTexts(list));
    EXPECT_EQ((std::vector<std::string>{"1", "2", "2"}), RowTexts(list, 3));

    RightClickBelmor(frame);
    EXPECT_EQ((std::vector<std::string>{"1", "3", "2"}), RowTexts(list, 3));
    RightClickBelmor(frame);
    EXPECT_EQ((std::vector<std::string>{"1", "2", "2"}), RowTexts(list, 3));
    guitest::PumpFor(kDelay * 5);
    EXPECT_EQ("2 Province should be marked.", StatusField(frame, 0));

    // A new unit starts at 0 and counts its provinces as they are marked.
    SendCheckMenu(frame, F::ID_ADD_NEW_UNIT, true);
    frame->NewUnitNameText()->ChangeValue(wxS("Pikemen"));
    guitest::SendCommand(frame->AddUnitButton(), wxEVT_BUTTON);
    ASSERT_EQ("Pikemen", Utf8(dialog->UnitCombo()->GetValue()));
    EXPECT_EQ((std::vector<std::string>{"0"}), RowTexts(list, 3));
    ClickMap(frame, TinyWorld::kArdenaX, TinyWorld::kArdenaY, true);
    RightClickBelmor(frame);
    EXPECT_EQ((std::vector<std::string>{"2"}), RowTexts(list, 3));

    // Rows of another unit chosen in the dialog stay as they are.
    ChooseEntry(dialog->UnitCombo(), wxS("Knights"));
    ASSERT_EQ((std::vector<std::string>{"Beta Empire"}), RowTexts(list));
    RightClickBelmor(frame);
    EXPECT_EQ("Knights", Utf8(dialog->UnitCombo()->GetValue()));
    EXPECT_EQ((std::vector<std::string>{"1"}), RowTexts(list, 3));
}

} // namespace
