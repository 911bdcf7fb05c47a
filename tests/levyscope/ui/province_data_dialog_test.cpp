// The province data dialog as a real window: its controls, rows and columns,
// sorting by column clicks, copying with the C key, the card area, unit
// cards from files, and the close box that only hides it. Also its picture
// panel's scrolling.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "dialog_fixtures.h"
#include "gui_test.h"
#include "levyscope/ui/image_panel.h"
#include "levyscope/ui/province_data_dialog.h"
#include "temp_dir.h"

using namespace dialogtest;

namespace {

class ProvinceDataDialogTest : public ::testing::Test {
protected:
    void SetUp() override { dialog = new ProvinceDataDialog(nullptr); }
    void TearDown() override
    {
        dialog->Destroy();
        guitest::PumpEvents();
    }

    wxListCtrl& List() { return *dialog->UnitList(); }
    wxCheckBox& Check(int id) { return *wxStaticCast(ChildById(*dialog, id), wxCheckBox); }

    // Ticks or unticks a check box as a click does: value, then event.
    void SetCheck(int id, bool ticked)
    {
        Check(id).SetValue(ticked);
        guitest::SendCommand(&Check(id), wxEVT_CHECKBOX, ticked ? 1 : 0);
    }

    std::vector<std::pair<std::string, int>> Columns()
    {
        std::vector<std::pair<std::string, int>> columns;
        for (int i = 0; i < List().GetColumnCount(); ++i) {
            wxListItem column;
            column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH | wxLIST_MASK_FORMAT);
            List().GetColumn(i, column);
            EXPECT_EQ(wxLIST_FORMAT_LEFT, column.GetAlign()) << i;
            columns.emplace_back(column.GetText().utf8_string(), column.GetWidth());
        }
        return columns;
    }

    // Every row's record is one of the records the dialog holds.
    void ExpectRowsPointIntoHeldRecords()
    {
        const auto* units = dialog->Units();
        ASSERT_NE(nullptr, units);
        ASSERT_EQ(units->size(), static_cast<size_t>(List().GetItemCount()));
        for (long row = 0; row < List().GetItemCount(); ++row) {
            const UnitRecord* record = RowRecord(List(), row);
            ASSERT_TRUE(record >= units->data() && record < units->data() + units->size()) << row;
            EXPECT_EQ(record->Name(), List().GetItemText(row, 0)) << row;
        }
    }

    ProvinceDataDialog* dialog = nullptr;
};

TEST_F(ProvinceDataDialogTest, ControlsAreBuiltAsLaidOut)
{
    EXPECT_EQ("Province Data", dialog->GetTitle().utf8_string());
    EXPECT_EQ(1, dialog->GetId());
    EXPECT_EQ(wxSize(ProvinceDataDialog::kNarrowWidth, ProvinceDataDialog::kHeight), dialog->GetSize());
    EXPECT_TRUE(dialog->GetIcon().IsOk());
    EXPECT_EQ(32, dialog->GetIcon().GetWidth());
    const long style = dialog->GetWindowStyleFlag();
    EXPECT_TRUE(style & wxCAPTION);
    EXPECT_TRUE(style & wxCLOSE_BOX);
    EXPECT_TRUE(style & wxMINIMIZE_BOX);
    EXPECT_FALSE(style & wxRESIZE_BORDER);
    EXPECT_FALSE(style & wxSYSTEM_MENU);
    EXPECT_FALSE(dialog->IsShown());

    // In creation order. Check boxes grow where the theme's font needs more
    // room for their text than the layout gives.
    enum SizeRule { kExact, kAtLeastForText };
    const struct {
        int id;
        const char* name;
        const char* label;
        wxPoint position;
        wxSize size;
        SizeRule rule;
    } controls[] = {
        {ProvinceDataDialog::ID_CARD_BOX, "groupBox", "Unit Card", {341, 47}, {483, 364}, kExact},
        {ProvinceDataDialog::ID_UNIT_LIST, "listCtrl", "", {21, 84}, {292, 267}, kExact},
        {ProvinceDataDialog::ID_SHOW_CARD, "ShowCard", "Show Card", {143, 362}, {90, 20}, kAtLeastForText},
        {ProvinceDataDialog::ID_DETAILED_INFO, "DetailedInfo", "Detailed Info", {33, 361}, {90, 20},
         kAtLeastForText},
        {ProvinceDataDialog::ID_PROVINCE_NAME, "ProvinceName", "", {27, 26}, {282, 21}, kExact},
        {ProvinceDataDialog::ID_CLOSE, "Close", "Close", {120, 401}, {94, 33}, kExact},
        {ProvinceDataDialog::ID_LIST_BOX, "groupBox", "Unit List", {13, 65}, {308, 326}, kExact},
        {ProvinceDataDialog::ID_NAME_BOX, "groupBox", "Province Name", {11, 8}, {313, 50}, kExact},
    };
    const wxWindowList& children = dialog->GetChildren();
    ASSERT_EQ(std::size(controls) + 1, children.size());
    size_t index = 0;
    for (const auto& c : controls) {
        wxWindow* child = children[index++];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.id, child->GetId());
        EXPECT_EQ(c.name, child->GetName().utf8_string());
        if (*c.label) {
            EXPECT_EQ(c.label, child->GetLabel().utf8_string());
        }
        EXPECT_EQ(c.position, child->GetPosition());
        if (c.rule == kExact) {
            EXPECT_EQ(c.size, child->GetSize());
        } else {
            wxSize grown = c.size;
            grown.IncTo(child->GetBestSize());
            EXPECT_EQ(grown, child->GetSize());
        }
    }
    EXPECT_TRUE(List().InReportView());
    auto* name = wxStaticCast(ChildById(*dialog, ProvinceDataDialog::ID_PROVINCE_NAME), wxTextCtrl);
    EXPECT_FALSE(name->IsEditable());
    EXPECT_TRUE(name->GetValue().empty());

    ImagePanel* panel = dialog->CardPanel();
    EXPECT_EQ(children[index], panel);
    EXPECT_EQ("scrolledWindow", panel->GetName().utf8_string());
    EXPECT_EQ(wxPoint(350, 70), panel->GetPosition());
    EXPECT_EQ(wxSize(467, 333), panel->GetSize());
    EXPECT_TRUE(panel->HasFlag(wxHSCROLL) && panel->HasFlag(wxVSCROLL));
    EXPECT_FALSE(panel->Bitmap().IsOk());

    // Nothing to show yet: no columns, no rows, no sort column.
    EXPECT_EQ(0, List().GetColumnCount());
    EXPECT_EQ(0, List().GetItemCount());
    EXPECT_EQ(-1, dialog->SortState().column);
    EXPECT_TRUE(dialog->SortState().ascending);
    EXPECT_EQ(nullptr, dialog->Units());
}

TEST_F(ProvinceDataDialogTest, EachRecordGoesToTheTopWithItsRecordAttached)
{
    dialog->SetProvince(wxS("Latium ( Homeland )"),
                        Units({Unit("Hastati"), Unit("Principes"), Unit("Triarii")}));

    EXPECT_EQ("Latium ( Homeland )",
              wxStaticCast(ChildById(*dialog, ProvinceDataDialog::ID_PROVINCE_NAME), wxTextCtrl)
                  ->GetValue()
                  .utf8_string());
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"Unit Name", 210}}), Columns());
    EXPECT_EQ((std::vector<std::string>{"Triarii", "Principes", "Hastati"}), RowTexts(List()));
    ExpectRowsPointIntoHeldRecords();
    // Filled while hidden: the rows are there when it is shown.
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(ProvinceDataDialogTest, AProvinceWithoutUnitsShowsColumnsAndNoRows)
{
    dialog->SetProvince(wxS("Latium"), Units({Unit("Hastati")}));
    dialog->SetProvince(wxS("Sardinia"), Units({}));
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"Unit Name", 210}}), Columns());
    EXPECT_EQ(0, List().GetItemCount());
}

// The rows point at the records; when the records go, so must the rows,
// also when no new records come (no faction chosen) to rebuild them.
TEST_F(ProvinceDataDialogTest, ReleasingTheRecordsRemovesTheirRows)
{
    dialog->SetProvince(wxS("Latium"), Units({Unit("Hastati"), Unit("Principes")}));
    ASSERT_EQ(2, List().GetItemCount());

    dialog->SetProvince(wxS("Latium"), nullptr);
    EXPECT_EQ(0, List().GetItemCount());
    EXPECT_EQ(nullptr, dialog->Units());
    EXPECT_EQ("Latium",
              wxStaticCast(ChildById(*dialog, ProvinceDataDialog::ID_PROVINCE_NAME), wxTextCtrl)
                  ->GetValue()
                  .utf8_string());

    // Ticking "Detailed Info" without records changes nothing either.
    SetCheck(ProvinceDataDialog::ID_DETAILED_INFO, true);
    EXPECT_EQ(0, List().GetItemCount());

    dialog->SetProvince(wxS("Etruria"), Units({Unit("Velites", 3, 2)}));
    EXPECT_EQ((std::vector<std::string>{"Velites"}), RowTexts(List()));
    ExpectRowsPointIntoHeldRecords();
}

TEST_F(ProvinceDataDialogTest, DetailedInfoRebuildsWithComplexAndLevel)
{
    dialog->SetProvince(wxS("Latium"), Units({Unit("Hastati", 3, 2), Unit("Odd", -1, 11)}));

    SetCheck(ProvinceDataDialog::ID_DETAILED_INFO, true);
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"Unit Name", 140}, {"Complex", 70}, {"Level", 70}}),
              Columns());
    EXPECT_EQ((std::vector<std::string>{"Odd", "Hastati"}), RowTexts(List(), 0));
    EXPECT_EQ((std::vector<std::string>{"4294967295", "3"}), RowTexts(List(), 1));
    EXPECT_EQ((std::vector<std::string>{"11", "2"}), RowTexts(List(), 2));
    ExpectRowsPointIntoHeldRecords();

    SetCheck(ProvinceDataDialog::ID_DETAILED_INFO, false);
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"Unit Name", 210}}), Columns());
    EXPECT_EQ((std::vector<std::string>{"Odd", "Hastati"}), RowTexts(List()));
    ExpectRowsPointIntoHeldRecords();
}

TEST_F(ProvinceDataDialogTest, ColumnClicksSortAndTheStateOutlivesRefills)
{
    dialog->SetProvince(wxS("Latium"), Units({Unit("e", 5, 10), Unit("B", 1, 2), Unit("d", 4, 12),
                                              Unit("a", 2, 1), Unit("C", 3, 11)}));
    SetCheck(ProvinceDataDialog::ID_DETAILED_INFO, true);

    const struct {
        int clickedColumn;
        std::vector<std::string> levels;
        std::vector<std::string> names;
    } steps[] = {
        {2, {"1", "11", "2", "12", "10"}, {"a", "C", "B", "d", "e"}},
        {2, {"10", "12", "2", "11", "1"}, {"e", "d", "B", "C", "a"}},
        {0, {"1", "2", "11", "12", "10"}, {"a", "B", "C", "d", "e"}},
        {1, {"2", "1", "11", "12", "10"}, {"B", "a", "C", "d", "e"}},
        {1, {"10", "12", "11", "1", "2"}, {"e", "d", "C", "a", "B"}},
    };
    for (const auto& step : steps) {
        SendListEvent(List(), wxEVT_LIST_COL_CLICK, -1, step.clickedColumn);
        EXPECT_EQ(step.levels, RowTexts(List(), 2)) << "after a click on " << step.clickedColumn;
        EXPECT_EQ(step.names, RowTexts(List(), 0)) << "after a click on " << step.clickedColumn;
    }
    ExpectRowsPointIntoHeldRecords();

    // Complex, descending, stays in force without the complex column and for
    // the next province.
    SetCheck(ProvinceDataDialog::ID_DETAILED_INFO, false);
    EXPECT_EQ((std::vector<std::string>{"e", "d", "C", "a", "B"}), RowTexts(List()));
    dialog->SetProvince(wxS("Etruria"), Units({Unit("low", 1), Unit("high", 9), Unit("mid", 5)}));
    EXPECT_EQ((std::vector<std::string>{"high", "mid", "low"}), RowTexts(List()));
    EXPECT_EQ(1, dialog->SortState().column);
    EXPECT_FALSE(dialog->SortState().ascending);
    ExpectRowsPointIntoHeldRecords();
}

// All clipboard cases in one test: the clipboard is shared by everything on
// the display, so its cases must not interleave.
TEST_F(ProvinceDataDialogTest, TheCKeyCopiesTheSelectedRows)
{
    dialog->SetProvince(wxS("Latium"), Units({Unit("Archers", 21, 11), Unit("Slingers", 4, 1),
                                              Unit("Spearmen", 3, 2)}));
    dialog->Show();
    guitest::PumpEvents();
    ASSERT_EQ((std::vector<std::string>{"Spearmen", "Slingers", "Archers"}), RowTexts(List()));

    // Nothing selected: no copy, the clipboard keeps what it had.
    PutOnClipboard(wxS("before"));
    EXPECT_FALSE(ProvinceDataDialog::CopySelection(List()));
    SendListEvent(List(), wxEVT_LIST_KEY_DOWN, -1, -1, 'C');
    EXPECT_EQ("before", ClipboardText());

    // Two rows, top to bottom; another key copies nothing.
    List().SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    List().SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    SendListEvent(List(), wxEVT_LIST_KEY_DOWN, -1, -1, 'X');
    EXPECT_EQ("before", ClipboardText());
    SendListEvent(List(), wxEVT_LIST_KEY_DOWN, -1, -1, 'C');
    EXPECT_EQ("Spearmen Complex:3 Level:2\nArchers Complex:21 Level:11", ClipboardText());

    // The rows' order on screen, not the records' order, after a sort.
    SendListEvent(List(), wxEVT_LIST_COL_CLICK, -1, 0);
    ASSERT_EQ((std::vector<std::string>{"Archers", "Slingers", "Spearmen"}), RowTexts(List()));
    for (long row = 0; row < List().GetItemCount(); ++row)
        List().SetItemState(row, row == 1 ? 0 : wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    EXPECT_TRUE(ProvinceDataDialog::CopySelection(List()));
    EXPECT_EQ("Archers Complex:21 Level:11\nSpearmen Complex:3 Level:2", ClipboardText());
}

TEST_F(ProvinceDataDialogTest, ShowCardWidensAndNarrowsInPlace)
{
    dialog->Show();
    guitest::PumpEvents();
    const wxPoint where = dialog->GetPosition();

    SetCheck(ProvinceDataDialog::ID_SHOW_CARD, true);
    guitest::PumpEvents();
    EXPECT_EQ(wxSize(840, 487), dialog->GetSize());
    EXPECT_EQ(where, dialog->GetPosition());

    SetCheck(ProvinceDataDialog::ID_SHOW_CARD, false);
    guitest::PumpEvents();
    EXPECT_EQ(wxSize(343, 487), dialog->GetSize());
    EXPECT_EQ(where, dialog->GetPosition());
}

// Closing by the close box or by "Close" hides the dialog; it stays alive
// with its province and shows again as it was.
TEST_F(ProvinceDataDialogTest, ClosingOnlyHides)
{
    dialog->SetProvince(wxS("Latium"), Units({Unit("Hastati"), Unit("Principes")}));
    const std::function<void()> ways[] = {
        [&] { SendCloseBox(*dialog); },
        [&] {
            guitest::SendCommand(ChildById(*dialog, ProvinceDataDialog::ID_CLOSE), wxEVT_BUTTON);
        },
    };
    for (const auto& close : ways) {
        dialog->Show();
        guitest::PumpEvents();
        ASSERT_TRUE(dialog->IsShown());
        close();
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_FALSE(dialog->IsBeingDeleted());
        EXPECT_TRUE(wxTopLevelWindows.Find(dialog));
        EXPECT_EQ((std::vector<std::string>{"Principes", "Hastati"}), RowTexts(List()));
    }
}

// Unit cards come from the working folder: the unit's own card, else the
// "not available" card, else the panel keeps what it showed. No message
// appears in any case (the harness fails on an unexpected dialog).
TEST_F(ProvinceDataDialogTest, SelectingARowShowsItsCard)
{
    TempDir folder;
    WritePicture(folder / "UnitCards/005.jpg", SolidImage(20, 10, *wxRED), wxBITMAP_TYPE_JPEG);
    WritePicture(folder / "UnitCards/000.jpg", SolidImage(12, 30, *wxGREEN), wxBITMAP_TYPE_JPEG);
    WritePicture(folder / "UnitCards/1234.jpg", SolidImage(16, 16, *wxRED), wxBITMAP_TYPE_JPEG);
    WritePicture(folder / "UnitCards/Not Available.jpg", SolidImage(7, 9, *wxBLUE), wxBITMAP_TYPE_JPEG);
    TempDir::WriteFile(folder / "UnitCards/042.jpg", "not a picture");
    const WorkingFolder inFolder(folder.path());
    // The dialog makes sure it can read JPEG files itself.
    wxImage::RemoveHandler(wxS("JPEG file"));

    dialog->SetProvince(wxS("Latium"), Units({Unit("five", 0, 0, 5), Unit("zero", 0, 0, 0),
                                              Unit("big", 0, 0, 1234), Unit("broken", 0, 0, 42),
                                              Unit("missing", 0, 0, 100)}));
    // Rows from the top: missing, broken, big, zero, five. Cards load
    // whether or not the card area is shown.
    const struct {
        const char* unit;
        bool removeFallback;
        wxSize card;
    } steps[] = {
        {"five", false, {20, 10}},   {"zero", false, {12, 30}}, {"broken", false, {7, 9}},
        {"big", false, {16, 16}},    {"missing", false, {7, 9}}, {"five", true, {20, 10}},
        {"missing", true, {20, 10}}, {"broken", true, {20, 10}},
    };
    for (const auto& step : steps) {
        if (step.removeFallback)
            std::filesystem::remove(folder / "UnitCards/Not Available.jpg");
        const auto rows = RowTexts(List());
        const long row = std::find(rows.begin(), rows.end(), step.unit) - rows.begin();
        ASSERT_LT(row, List().GetItemCount()) << step.unit;
        ClickRow(List(), row);
        const wxBitmap& card = dialog->CardPanel()->Bitmap();
        ASSERT_TRUE(card.IsOk()) << step.unit;
        EXPECT_EQ(step.card, card.GetSize()) << step.unit;
    }
    const wxImageHandler* jpeg = wxImage::FindHandler(wxBITMAP_TYPE_JPEG);
    ASSERT_NE(nullptr, jpeg);
    EXPECT_EQ("JPEG file", jpeg->GetName().utf8_string());
    EXPECT_EQ("jpg", jpeg->GetExtension().utf8_string());
    EXPECT_EQ("image/jpeg", jpeg->GetMimeType().utf8_string());
    // The picture itself, not only its size (JPEG keeps a solid colour close).
    const wxImage shown = dialog->CardPanel()->Bitmap().ConvertToImage();
    EXPECT_GT(shown.GetRed(10, 5), 200);
    EXPECT_LT(shown.GetBlue(10, 5), 60);
}

// The card panel scrolls over a picture larger than itself: a middle-button
// drag moves half a scroll unit per pixel, and a new picture keeps the
// scroll position.
TEST_F(ProvinceDataDialogTest, CardPanelPansWithTheMiddleButtonAndKeepsItsPlace)
{
    SetCheck(ProvinceDataDialog::ID_SHOW_CARD, true);
    dialog->Show();
    ImagePanel& panel = *dialog->CardPanel();
    guitest::PumpEvents();
    panel.SetImage(SolidImage(2000, 1500, *wxGREEN));
    guitest::PumpEvents();

    auto move = [&](int x, int y, bool middle) {
        wxMouseEvent event(wxEVT_MOTION);
        event.SetEventObject(&panel);
        event.SetPosition(wxPoint(x, y));
        event.SetMiddleDown(middle);
        panel.ProcessWindowEvent(event);
        guitest::PumpEvents();
        return panel.GetViewStart();
    };
    // The last position starts at (0, 0) and follows every motion.
    EXPECT_EQ(wxPoint(10, 5), move(20, 10, true));
    EXPECT_EQ(wxPoint(10, 5), move(60, 40, false));
    EXPECT_EQ(wxPoint(12, 4), move(65, 37, true));
    EXPECT_EQ(wxPoint(12, 4), move(66, 36, true)); // one pixel each way: no move
    EXPECT_EQ(wxPoint(7, 4), move(55, 36, true));  // -11 / 2 = -5
    // Dragged past the top-left corner, the picture stops at its edge, also
    // where the step would end exactly one unit beyond it.
    EXPECT_EQ(wxPoint(0, 0), move(39, 26, true));  // 7 - 8 and 4 - 5: -1 both ways
    EXPECT_EQ(wxPoint(2, 2), move(43, 30, true));
    EXPECT_EQ(wxPoint(0, 0), move(37, 24, true));  // 2 - 3: -1 both ways
    EXPECT_EQ(wxPoint(7, 4), move(51, 32, true));

    panel.SetImage(SolidImage(1000, 800, *wxRED));
    guitest::PumpEvents();
    EXPECT_EQ(wxPoint(7, 4), panel.GetViewStart());
    int unitsX = 0;
    int unitsY = 0;
    panel.GetVirtualSize(&unitsX, &unitsY);
    EXPECT_EQ(wxSize(1000, 800), wxSize(unitsX, unitsY));
}

} // namespace
