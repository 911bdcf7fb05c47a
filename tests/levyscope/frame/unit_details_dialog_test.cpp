// "Unit Details" over a unit catalog built in code, with a map that records
// what it is asked to draw and an owner that records what the main window
// would follow; then inside the real main window.
#include <gtest/gtest.h>
#include <wx/button.h>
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

using namespace dialogtest;
using frametest::Utf8;

namespace {

// Counts every drawing call of either kind and keeps the last highlight list, so a test can tell
// several selection changes that were merged into one draw from several draws.
class CountingMap : public MapView {
public:
    // Colour highlighting counts as a draw too, but only HighlightProvinces records its list in
    // last.
    void HighlightColours(const std::vector<Colour>&, const Colour&) override { ++draws; }
    void HighlightProvinces(const HighlightList& list) override
    {
        ++draws;
        last = list;
    }
    int draws = 0;
    HighlightList last;
};

// Records each follow request as "faction/unit": with three rows selected nothing is expected
// here, with one row exactly "Beta/Spearmen".
class RecordingOwner : public UnitDetailsOwner {
public:
    void FollowUnitDetails(const wxString& faction, const wxString& unit) override
    {
        followed.push_back(Utf8(faction) + "/" + Utf8(unit));
    }
    std::vector<std::string> followed;
};

// The catalog, map and owner are members and outlive the dialog, which TearDown destroys with all
// other top-level windows.
class UnitDetailsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Factions go in as Beta, Alpha, Gamma, yet the rows show Gamma, Beta, Alpha, so the
        // dialog sorts them itself. Spearmen is in all three factions, Archers only in Beta,
        // Zealots only in Gamma. The third vector gives the provinces: Spearmen covers province 0
        // in every faction, province 1 in Beta and Gamma, and province 2 only in Gamma.
        AddFaction("Beta", {Unit("Spearmen", 3, 12, 0, {1, 1, 0}), Unit("Archers", 21, 2, 0, {0, 0, 1})});
        AddFaction("Alpha", {Unit("Spearmen", 1, 1, 0, {1, 0, 0})});
        AddFaction("Gamma", {Unit("Spearmen", 40, 5, 0, {1, 1, 1}), Unit("Zealots", 2, 2, 0, {0, 0, 0})});
        // The catalog holds the map these tests count draws on.
        catalog_.SetMap(&map_);
        dialog_ = new UnitDetailsDialog(nullptr);
        dialog_->SetOwner(&owner_, &catalog_);
        // A 60 ms pause keeps the tests quick; the program's own delay is checked separately.
        dialog_->SetSelectionDelay(kDelay);
    }
    void TearDown() override { guitest::DestroyTopLevelWindows(); }

    // Each faction's list is filled, marked loaded, and then moved into the catalog, which owns it
    // from then on.
    void AddFaction(const char* name, std::vector<UnitRecord> units)
    {
        auto list = std::make_unique<FactionUnitList>(wxString::FromAscii(name), std::string(name) + "_units");
        for (const UnitRecord& unit : units)
            list->Append(unit);
        list->MarkLoaded();
        catalog_.AppendList(std::move(list));
    }

    // A programmatic SetSelection raises no wxEVT_COMBOBOX, so the event is sent by hand with the
    // found index and the name.
    void ChooseUnit(const wxString& name)
    {
        wxComboBox* combo = dialog_->UnitCombo();
        combo->SetSelection(combo->FindString(name, true));
        guitest::SendCommand(combo, wxEVT_COMBOBOX, combo->GetSelection(), name);
    }

    // Long enough for a timer of kDelay to have fired.
    static void WaitPastDelay() { guitest::PumpFor(kDelay * 3); }

    // The pause used by the fixture; WaitPastDelay pumps for three times this, 180 ms.
    static constexpr int kDelay = 60;
    UnitCatalog catalog_;
    CountingMap map_;
    RecordingOwner owner_;
    UnitDetailsDialog* dialog_ = nullptr;
};

// Lists the combo's strings in the order it holds them.
std::vector<std::string> ComboItems(const wxComboBox* combo)
{
    std::vector<std::string> items;
    for (unsigned i = 0; i < combo->GetCount(); ++i)
        items.push_back(Utf8(combo->GetString(i)));
    return items;
}

// Spearmen is in three factions but appears once; "None" is sorted in with the unit names.
TEST_F(UnitDetailsDialogTest, FirstShowListsEveryUnitNameOnceAndTheRowsStandInDescendingFactionOrder)
{
    dialog_->ShowDialog();
    EXPECT_TRUE(dialog_->IsShown());
    EXPECT_EQ(wxSize(354, 411), dialog_->GetSize());
    EXPECT_EQ((std::vector<std::string>{"Archers", "None", "Spearmen", "Zealots"}), ComboItems(dialog_->UnitCombo()));
    wxListCtrl& list = *dialog_->FactionList();
    ASSERT_EQ(4, list.GetColumnCount());
    const char* labels[] = {"Faction", "Mic", "Level", "Province"};
    const int widths[] = {130, 50, 50, 70};
    for (int column = 0; column < 4; ++column) {
        wxListItem item;
        item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH);
        list.GetColumn(column, item);
        EXPECT_EQ(labels[column], Utf8(item.GetText()));
        EXPECT_EQ(widths[column], item.GetWidth());
    }

    ChooseUnit(wxS("Spearmen"));
    EXPECT_EQ((std::vector<std::string>{"Gamma", "Beta", "Alpha"}), RowTexts(list));
    EXPECT_EQ((std::vector<std::string>{"40", "3", "1"}), RowTexts(list, 1));
    EXPECT_EQ((std::vector<std::string>{"5", "12", "1"}), RowTexts(list, 2));
    EXPECT_EQ((std::vector<std::string>{"3", "2", "1"}), RowTexts(list, 3));
    // Row 1 after sorting is Beta, and it must refer to Beta's own Spearmen record in the catalog.
    EXPECT_EQ(catalog_.FindUnit(wxS("Beta"), wxS("Spearmen")), RowRecord(list, 1));

    // Sorted by the province count, then the other way round.
    SendListEvent(list, wxEVT_LIST_COL_CLICK, -1, 3);
    // The province count is the number of ones in the vector: Alpha 1, Beta 2, Gamma 3. The first
    // click sorts ascending and the second reverses it.
    EXPECT_EQ((std::vector<std::string>{"Alpha", "Beta", "Gamma"}), RowTexts(list));
    SendListEvent(list, wxEVT_LIST_COL_CLICK, -1, 3);
    EXPECT_EQ((std::vector<std::string>{"Gamma", "Beta", "Alpha"}), RowTexts(list));

    // "None" shows no faction at all.
    ChooseUnit(wxS("None"));
    EXPECT_EQ(0, list.GetItemCount());
    ChooseUnit(wxS("Zealots"));
    EXPECT_EQ((std::vector<std::string>{"Gamma"}), RowTexts(list));

    // A second show keeps what the first one built.
    dialog_->ShowDialog();
    // Zealots stays chosen, so showing the dialog again does not rebuild the combo or the list.
    EXPECT_EQ((std::vector<std::string>{"Gamma"}), RowTexts(list));
}

TEST_F(UnitDetailsDialogTest, SelectionChangesRedrawTheMapOnceAfterThePause)
{
    dialog_->ShowDialog();
    ChooseUnit(wxS("Spearmen"));
    wxListCtrl& list = *dialog_->FactionList();
    for (long row = 0; row < 3; ++row)
        ClickRow(list, row);
    // Clicks only restart the pause, so nothing is drawn while they come in.
    EXPECT_EQ(0, map_.draws);
    WaitPastDelay();
    EXPECT_EQ(1, map_.draws);
    // Three factions: nobody followed, all three covered where all can recruit.
    EXPECT_TRUE(owner_.followed.empty());
    ASSERT_FALSE(map_.last.empty());
    // Province 0 is in every selected faction's Spearmen, so it gets kCoveredByAll; the next entry
    // (province 1, in Beta and Gamma only) gets kCoveredBySome.
    EXPECT_EQ(0, map_.last[0].province);
    EXPECT_EQ(UnitCatalog::kCoveredByAll, map_.last[0].colour);
    EXPECT_EQ(UnitCatalog::kCoveredBySome, map_.last[1].colour);

    // One row: the main window follows it.
    for (long row = 0; row < 3; ++row)
        list.SetItemState(row, 0, wxLIST_STATE_SELECTED);
    // With all selections cleared first, row 1 (Beta) is the only one selected, so the owner is
    // asked to follow it.
    ClickRow(list, 1);
    WaitPastDelay();
    EXPECT_EQ(2, map_.draws);
    EXPECT_EQ((std::vector<std::string>{"Beta/Spearmen"}), owner_.followed);
}

TEST_F(UnitDetailsDialogTest, SetUnitSelectsTheFactionsRowWithoutRedrawing)
{
    // Before the first show there are no columns: nothing to show yet.
    dialog_->SetUnit(wxS("Spearmen"), wxS("Beta"));
    // Before the first show the list has no columns, and SetUnit fills in no rows.
    EXPECT_EQ(0, dialog_->FactionList()->GetItemCount());

    dialog_->ShowDialog();
    dialog_->SetUnit(wxS("Spearmen"), wxS("Beta"));
    wxListCtrl& list = *dialog_->FactionList();
    EXPECT_EQ("Spearmen", Utf8(dialog_->UnitCombo()->GetValue()));
    EXPECT_EQ(1, list.GetSelectedItemCount());
    EXPECT_EQ(wxLIST_STATE_SELECTED, list.GetItemState(1, wxLIST_STATE_SELECTED));
    // A selection made in code starts no timer, so it causes no draw and no follow.
    EXPECT_FALSE(dialog_->SelectionTimer().IsRunning());
    WaitPastDelay();
    EXPECT_EQ(0, map_.draws);

    // A faction without the unit selects nothing.
    dialog_->SetUnit(wxS("Archers"), wxS("Gamma"));
    // Gamma has no Archers, so only Beta's row is listed and none is selected.
    EXPECT_EQ(0, list.GetSelectedItemCount());
    EXPECT_EQ(1, list.GetItemCount());
}

TEST_F(UnitDetailsDialogTest, TheProgramsPauseIsAOneShot400Milliseconds)
{
    // Returns to the program's own delay so the timer's settings can be read back.
    dialog_->SetSelectionDelay(UnitDetailsDialog::kSelectionDelayMs);
    dialog_->ShowDialog();
    ChooseUnit(wxS("Spearmen"));
    ClickRow(*dialog_->FactionList(), 0);
    EXPECT_TRUE(dialog_->SelectionTimer().IsRunning());
    EXPECT_TRUE(dialog_->SelectionTimer().IsOneShot());
    EXPECT_EQ(400, dialog_->SelectionTimer().GetInterval());
}

TEST_F(UnitDetailsDialogTest, NewAndPropagatedUnitsShowUp)
{
    dialog_->ShowDialog();
    // With Alpha selected in the catalog, AddUnit puts the new unit in Alpha only, so the dialog
    // lists one row.
    catalog_.SelectFaction(wxS("Alpha"));
    UnitRecord* added = catalog_.AddUnit(wxS("Pikemen"));
    ASSERT_NE(nullptr, added);
    dialog_->SelectNewUnit(*added);
    EXPECT_EQ("Pikemen", Utf8(dialog_->UnitCombo()->GetValue()));
    EXPECT_EQ((std::vector<std::string>{"Alpha"}), RowTexts(*dialog_->FactionList()));

    wxArrayString receivers;
    receivers.Add(wxS("Gamma"));
    receivers.Add(wxS("Beta"));
    // Once Gamma and Beta receive Pikemen as well, AfterPropagate relists all three factions in
    // descending order.
    catalog_.Propagate(receivers);
    dialog_->AfterPropagate();
    EXPECT_EQ((std::vector<std::string>{"Gamma", "Beta", "Alpha"}), RowTexts(*dialog_->FactionList()));
}

TEST_F(UnitDetailsDialogTest, CopyKeyAndCloseBox)
{
    dialog_->ShowDialog();
    ChooseUnit(wxS("Spearmen"));
    wxListCtrl& list = *dialog_->FactionList();
    // Rows 0 and 2 are Gamma and Alpha; row 1 (Beta) is left out of the copy.
    ClickRow(list, 0);
    ClickRow(list, 2);
    // The clipboard is set beforehand so that old content cannot make the check pass.
    PutOnClipboard(wxS("before"));
    SendListEvent(list, wxEVT_LIST_KEY_DOWN, -1, -1, 'C');
    // Each selected row becomes "faction Complex:<Mic> Level:<Level>", and the rows are joined by
    // newlines.
    EXPECT_EQ("Gamma Complex:40 Level:5\nAlpha Complex:1 Level:1", ClipboardText());

    // Closing only hides the dialog, so the two selected rows are still selected.
    SendCloseBox(*dialog_);
    EXPECT_FALSE(dialog_->IsShown());
    EXPECT_EQ(2, list.GetSelectedItemCount());
}

// Inside the main window: "Unit Details" shows the chosen unit with the
// faction's row selected; a single row chosen there becomes the main
// window's choice; "Regenerate Map" then shows the dialog's coverage while
// Ctrl+R keeps colouring from the main combo boxes.
TEST(UnitDetailsInTheMainWindow, FollowsAndFeedsTheMainWindow)
{
    // The small world is written into a temporary folder that serves as the working folder for
    // this test.
    TempDir folder;
    frametest::TinyWorld::Write(folder.path());
    WorkingFolder inFolder(folder.path());
    LevyscopeFrame* frame = frametest::LoadedFrame(false);
    UnitDetailsDialog* dialog = frame->UnitDetails();
    // A 20 ms pause, so PumpFor(100) later lets it fire.
    dialog->SetSelectionDelay(20);
    // The unit colouring in red, the dialog's coverage in green.
    frame->SetHighlight(255, 0, 0, 0.5);

    // Zeta Realm chosen in the main window becomes the selected row in the dialog.
    frametest::ChooseEntry(frame->FactionCombo(), wxS("Zeta Realm"));
    frametest::ChooseEntry(frame->UnitCombo(), wxS("Spearmen"));
    frametest::SendMenu(frame, LevyscopeFrame::ID_UNIT_DETAILS);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ("Spearmen", Utf8(dialog->UnitCombo()->GetValue()));
    wxListCtrl& list = *dialog->FactionList();
    // Rows are in descending byte order, so lower-case "alpha league" (0x61) comes before "Zeta
    // Realm" (0x5A) and "Beta Empire".
    EXPECT_EQ((std::vector<std::string>{"alpha league", "Zeta Realm", "Beta Empire"}), RowTexts(list));
    EXPECT_EQ(1, list.GetSelectedItemCount());
    EXPECT_EQ(1, list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));

    // A unit chosen in the main window shows in the dialog.
    frametest::ChooseEntry(frame->UnitCombo(), wxS("Axemen"));
    EXPECT_EQ("Axemen", Utf8(dialog->UnitCombo()->GetValue()));
    frametest::ChooseEntry(frame->UnitCombo(), wxS("Spearmen"));
    const std::vector<unsigned char> fromCombos = frametest::ShownPixels(frame);

    // Beta Empire alone, chosen in the dialog: the main window follows.
    list.SetItemState(1, 0, wxLIST_STATE_SELECTED);
    // Zeta's row is deselected first, so Beta Empire is the single selection the main window then
    // follows.
    ClickRow(list, 2);
    guitest::PumpFor(100);
    EXPECT_EQ("Beta Empire", Utf8(frame->FactionCombo()->GetValue()));
    EXPECT_EQ("Spearmen", Utf8(frame->UnitCombo()->GetValue()));
    const std::vector<unsigned char> coverage = frametest::ShownPixels(frame);
    EXPECT_NE(fromCombos, coverage);

    // Ctrl+R colours from the main combo boxes, which now show Beta Empire and Spearmen.
    frametest::PressKey(frame, 'R', true);
    const std::vector<unsigned char> beta = frametest::ShownPixels(frame);
    // "Regenerate Map" draws the dialog's coverage again and gives back the picture from before
    // Ctrl+R.
    frametest::SendMenu(frame, LevyscopeFrame::ID_REGENERATE_MAP);
    EXPECT_EQ(coverage, frametest::ShownPixels(frame));

    EXPECT_NE(beta, coverage);

    // Choosing a faction resets the dialog to "None"; a hidden dialog is
    // not consulted.
    frametest::ChooseEntry(frame->FactionCombo(), wxS("Beta Empire"));
    // Choosing a faction resets the dialog to "None" and empties its list.
    EXPECT_EQ("None", Utf8(dialog->UnitCombo()->GetValue()));
    EXPECT_EQ(0, list.GetItemCount());
    frametest::ChooseEntry(frame->UnitCombo(), wxS("Spearmen"));
    SendCloseBox(*dialog);
    frametest::SendMenu(frame, LevyscopeFrame::ID_REGENERATE_MAP);
    // With the dialog hidden, "Regenerate Map" gives the same picture as Ctrl+R did.
    EXPECT_EQ(beta, frametest::ShownPixels(frame));
    guitest::DestroyTopLevelWindows();
}

// "Add" before the dialog was ever opened: the first "Unit Details" still
// builds the whole dialog (columns and every unit name) and shows the new
// unit with its faction's row.
TEST(UnitDetailsInTheMainWindow, AUnitAddedBeforeTheFirstOpeningShowsInTheFullDialog)
{
    TempDir folder;
    frametest::TinyWorld::Write(folder.path());
    WorkingFolder inFolder(folder.path());
    // Edit Mode and the add-unit controls are then used before the dialog was ever shown.
    LevyscopeFrame* frame = frametest::LoadedFrame(true);
    frametest::ChooseEntry(frame->FactionCombo(), wxS("Zeta Realm"));
    frametest::SendCheckMenu(frame, LevyscopeFrame::ID_EDIT_MODE, true);
    frametest::SendCheckMenu(frame, LevyscopeFrame::ID_ADD_NEW_UNIT, true);
    // ChangeValue sets the name without sending a text event; the button press that follows does
    // the adding.
    frame->NewUnitNameText()->ChangeValue(wxS("Pikemen"));
    guitest::SendCommand(frame->AddUnitButton(), wxEVT_BUTTON);

    frametest::SendMenu(frame, LevyscopeFrame::ID_UNIT_DETAILS);
    UnitDetailsDialog* dialog = frame->UnitDetails();
    EXPECT_TRUE(dialog->IsShown());
    // Pikemen shows among the names even though the dialog did not exist when it was added.
    EXPECT_EQ((std::vector<std::string>{"Archers", "Axemen", "Knights", "None", "Pikemen", "Spearmen"}),
              ComboItems(dialog->UnitCombo()));
    EXPECT_EQ("Pikemen", Utf8(dialog->UnitCombo()->GetValue()));
    wxListCtrl& list = *dialog->FactionList();
    EXPECT_EQ(4, list.GetColumnCount());
    EXPECT_EQ((std::vector<std::string>{"Zeta Realm"}), RowTexts(list));
    // The new unit covers no provinces, so its province count is 0.
    EXPECT_EQ((std::vector<std::string>{"0"}), RowTexts(list, 3));
    EXPECT_EQ(1, list.GetSelectedItemCount());
    guitest::DestroyTopLevelWindows();
}

} // namespace
