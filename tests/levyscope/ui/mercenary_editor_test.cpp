// The mercenary editor windows as real windows under Xvfb: both modes, the
// cells' texts, colours and read-only flags, label clicks, the menus' states,
// every command with its dialogs and message boxes, the events to the parent,
// and the combo box's right-click menu driven with a real mouse.
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <type_traits>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/statbox.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "editor_fixtures.h"
#include "gui_test.h"
#include "levyscope/mercenary/entry_clipboard.h"
#include "levyscope/ui/add_unit_dialog.h"
#include "levyscope/ui/editor_combo_box.h"
#include "levyscope/ui/editor_events.h"
#include "levyscope/ui/mercenary_grid_table.h"

using namespace editortest;

namespace {

using Texts = std::vector<std::string>;

const wxColour kWhite(255, 255, 255);
const wxColour kAbove(148, 204, 206);
const wxColour kBelow(255, 51, 83);
const wxColour kCyan(0, 255, 255);

std::string Id(const PoolEntry* entry)
{
    return entry ? std::to_string(entry->Id()) : "<none>";
}

std::vector<std::string> ComboItems(MercenaryEditor* editor)
{
    std::vector<std::string> items;
    for (unsigned i = 0; i < editor->Combo()->GetCount(); ++i)
        items.push_back(Utf8(editor->Combo()->GetString(i)));
    return items;
}

// The combo box as GTK shows it to a user: found among the editor's windows
// rather than through MercenaryEditor::Combo, which puts names that wait for
// a hidden editor in first.
std::vector<std::string> ItemsAsShown(MercenaryEditor* editor, int* selection = nullptr)
{
    auto* combo = wxDynamicCast(wxWindow::FindWindowByName(wxS("ComboControl"), editor), wxComboBox);
    std::vector<std::string> items;
    if (!combo)
        return items;
    for (unsigned i = 0; i < combo->GetCount(); ++i)
        items.push_back(Utf8(combo->GetString(i)));
    if (selection)
        *selection = combo->GetSelection();
    return items;
}

SentEvent Combo(int id, const char* text = "")
{
    return {wxEVT_COMBOBOX, id, text};
}

SentEvent Changed(int id)
{
    return {EVT_EDITOR_CHANGED, id, ""};
}

// Showing the shown object again has a name of its own: the toolkit's
// repaint is still what MercenaryEditor::Refresh names.
static_assert(std::is_convertible<decltype(&MercenaryEditor::Refresh),
                                  void (MercenaryEditor::*)(bool, const wxRect*)>::value,
              "MercenaryEditor must not hide wxWindow::Refresh");

// --- Popup menus as the toolkit shows them -------------------------------------------

// Each item of a popup menu, by its label: enabled or not.
using MenuStates = std::map<std::string, bool>;

// Shows the editor right of the middle of the screen, where no window of the
// other test programs that share the display reaches (they are centred and
// at most 918 wide), so that the real pointer's clicks land on it.
void ShowForTheRealPointer(MercenaryEditor* editor)
{
    editor->SetPosition(wxPoint(1440, 600));
    editor->Show();
    editor->Raise();
    ASSERT_TRUE(guitest::WaitUntil([&] { return editor->IsShownOnScreen(); }));
    guitest::PumpEvents();
}

// A popup menu as the user meets it: a real right click on the window at the
// point (in the window's coordinates) opens it through the toolkit's own
// path, the items' states are read while it is open (from inside the loop
// the toolkit runs for it), then the Escape key closes it. GTK takes the
// keyboard for the menu before it shows it, so the key reaches the menu.
MenuStates MenuAsShown(wxMenu* menu, wxWindow* window, const wxPoint& point)
{
    MenuStates states;
    bool opened = false;
    bool closed = false;
    // Only when the key did not close the menu: it would hold the pointer and
    // the keyboard, and the test would wait inside it for ever.
    wxTimer rescue;
    rescue.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
        ADD_FAILURE() << "the menu did not close on the Escape key";
        wxUIActionSimulator().Char(WXK_ESCAPE);
    });
    auto onOpen = [&](wxMenuEvent& event) {
        event.Skip();
        if (event.GetMenu() != menu || opened)
            return;
        opened = true;
        menu->CallAfter([&] {
            for (wxMenuItem* item : menu->GetMenuItems()) {
                if (!item->IsSeparator())
                    states[Utf8(item->GetItemLabelText())] = item->IsEnabled();
            }
            wxUIActionSimulator().Char(WXK_ESCAPE);
            rescue.Start(10000);
        });
    };
    auto onClose = [&](wxMenuEvent& event) {
        event.Skip();
        if (event.GetMenu() == menu) {
            closed = true;
            rescue.Stop();
        }
    };
    menu->Bind(wxEVT_MENU_OPEN, onOpen);
    menu->Bind(wxEVT_MENU_CLOSE, onClose);
    // GTK takes a press soon after the last one and near it for the second
    // click of a double click, which opens no menu: successive clicks land
    // further apart than its double-click distance (5 pixels).
    static int side = 1;
    side = -side;
    wxUIActionSimulator mouse;
    mouse.MouseMove(window->ClientToScreen(point + wxPoint(6 * side, 0)));
    mouse.MouseClick(wxMOUSE_BTN_RIGHT);
    const bool done = guitest::WaitUntil([&] { return closed; }, 20000);
    menu->Unbind(wxEVT_MENU_OPEN, onOpen);
    menu->Unbind(wxEVT_MENU_CLOSE, onClose);
    EXPECT_TRUE(opened) << "the right click opened no menu";
    EXPECT_TRUE(done || !opened) << "the menu did not close";
    return states;
}

// The grid's menu of a right click on a row's label.
MenuStates CellMenuAsShown(MercenaryEditor* editor, const wxPoint& rowLabelPoint)
{
    return MenuAsShown(editor->CellMenu(), editor->Grid()->GetGridRowLabelWindow(), rowLabelPoint);
}

MenuStates ObjectMenuAsShown(MercenaryEditor* editor)
{
    const wxSize size = editor->Combo()->GetSize();
    return MenuAsShown(editor->ObjectMenu(), editor->Combo(), wxPoint(size.x / 3, size.y / 2));
}

MenuStates CellMenuStates(bool copyPools, bool pastePools, bool copyCells, bool pasteCells, bool deletePool)
{
    return {{"Copy Pools", copyPools}, {"Paste Pools", pastePools}, {"Copy Cells", copyCells},
            {"Paste Cells", pasteCells}, {"Delete Pool", deletePool}, {"Refresh", true}};
}

// Everything the editors can change in the model, as text.
std::string ModelText(const MercenaryList& model)
{
    std::ostringstream out;
    const auto values = [&out](const MercValues& v) {
        out << " " << v.exp << " " << v.cost << " " << v.replenishLow << " " << v.replenishHigh << " " << v.max
            << " " << v.initial;
    };
    for (const auto& pool : model.Pools().Pools()) {
        out << "pool " << Utf8(pool->Name()) << ":";
        for (const PoolEntry* entry : pool->Entries())
            out << " " << entry->Id();
        out << "\n";
    }
    for (const auto& mercenary : model.Mercenaries()) {
        out << "mercenary " << Utf8(mercenary->Name()) << ":";
        values(mercenary->UniversalValues());
        out << "\n";
        for (const PoolEntry* entry : mercenary->Entries()) {
            out << "  " << entry->Id() << " " << Utf8(entry->PoolName()) << ":";
            values(entry->Values());
            out << "\n";
        }
    }
    return out.str();
}

TEST_F(EditorTest, ANewEditorIsHiddenReadOnlyAndLaidOut)
{
    auto* fresh = new MercenaryEditor(parent);
    EXPECT_EQ(wxS("Mottler"), fresh->GetTitle());
    EXPECT_FALSE(fresh->IsShown());
    EXPECT_TRUE(fresh->IsReadOnly());
    EXPECT_FALSE(fresh->HasMode());
    EXPECT_EQ(fresh->Grid(), wxWindow::FindWindowByName(wxS("grid"), fresh));
    EXPECT_EQ(fresh->Combo(), wxWindow::FindWindowByName(wxS("ComboControl"), fresh));
    EXPECT_EQ(fresh->ShowRealDataBox(), wxWindow::FindWindowByName(wxS("ShowRealData"), fresh));
    EXPECT_EQ(wxS("ShowRealData"), fresh->ShowRealDataBox()->GetLabel());
    EXPECT_EQ(MercenaryEditor::ID_GRID, fresh->Grid()->GetId());
    EXPECT_EQ(MercenaryEditor::ID_COMBO, fresh->Combo()->GetId());
    EXPECT_TRUE(fresh->Combo()->HasFlag(wxCB_READONLY));
    EXPECT_EQ(nullptr, fresh->Combo()->AttachedMenu());
    EXPECT_EQ(8, fresh->Grid()->GetNumberCols());
    EXPECT_EQ(1, fresh->Grid()->GetNumberRows());
    const char* labels[] = {"ID", "", "Experiance", "Cost", "Replenish Low", "Replenish High", "Max", "Initial"};
    const int widths[] = {30, 60, 80, 50, 100, 100, 50, 60};
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(labels[column], Utf8(fresh->Grid()->GetColLabelValue(column))) << column;
        EXPECT_EQ(widths[column], fresh->Grid()->GetColSize(column)) << column;
    }
    const char* cellItems[] = {"Copy Pools", "Paste Pools", "", "Copy Cells", "Paste Cells", "", "Delete Pool", "",
                               "Refresh"};
    ASSERT_EQ(9u, fresh->CellMenu()->GetMenuItemCount());
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(cellItems[i], Utf8(fresh->CellMenu()->FindItemByPosition(i)->GetItemLabelText())) << i;
    EXPECT_EQ(MercenaryEditor::ID_DELETE_ENTRIES, fresh->CellMenu()->FindItemByPosition(6)->GetId());
    ASSERT_EQ(3u, fresh->ObjectMenu()->GetMenuItemCount());
    EXPECT_EQ(MercenaryEditor::ID_ADD, fresh->ObjectMenu()->FindItemByPosition(0)->GetId());
    EXPECT_EQ(MercenaryEditor::ID_RENAME, fresh->ObjectMenu()->FindItemByPosition(1)->GetId());
    EXPECT_EQ(MercenaryEditor::ID_DELETE, fresh->ObjectMenu()->FindItemByPosition(2)->GetId());
    ASSERT_NE(nullptr, fresh->UnitChooser());
    EXPECT_EQ(wxS("Select Unit"), fresh->UnitChooser()->GetTitle());
    EXPECT_EQ(fresh, fresh->UnitChooser()->GetParent());
    EXPECT_EQ(1, fresh->SortState().Column());

    // Closing hides; the window stays.
    fresh->Show();
    guitest::PumpEvents();
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, fresh->GetId());
    close.SetEventObject(fresh);
    close.SetCanVeto(true);
    fresh->ProcessWindowEvent(close);
    guitest::PumpEvents();
    EXPECT_FALSE(fresh->IsShown());
    EXPECT_FALSE(fresh->IsBeingDeleted());
}

TEST_F(EditorTest, PoolsModeShowsOneRowPerEntryAndTheSumsRow)
{
    EXPECT_EQ(wxS("Pools Details"), poolEditor->GetTitle());
    EXPECT_EQ(wxS("Merc Name"), poolEditor->Grid()->GetColLabelValue(1));
    auto* box = wxDynamicCast(wxWindow::FindWindowByName(wxS("groupBox"), poolEditor), wxStaticBox);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(wxS("Pools"), box->GetLabel());
    EXPECT_EQ((Texts{"Empty", "North", "South"}), ComboItems(poolEditor));
    EXPECT_EQ("", Utf8(poolEditor->ComboText()));

    poolEditor->RefreshGrid(T("North"));
    EXPECT_EQ("North", Utf8(poolEditor->ComboText()));
    EXPECT_EQ(pools->Find(T("North")), pools->Selected());
    ASSERT_EQ(2, poolEditor->Grid()->GetNumberRows());
    EXPECT_EQ((Texts{Id(EntryOf("Archers", "North")), "Archers", "1", "-20", "-0.500000", "0.250000", "2", "0"}),
              RowTexts(poolEditor, 0));
    EXPECT_EQ((Texts{Id(EntryOf("Pikes", "North")), "Pikes", "-1", "5", "0.000000", "1.000000", "-1", "2"}),
              RowTexts(poolEditor, 1));
    EXPECT_EQ(kWhite, Background(poolEditor, 0, 3));

    ToggleShowRealData(poolEditor, true);
    ASSERT_EQ(3, poolEditor->Grid()->GetNumberRows());
    EXPECT_EQ((Texts{Id(EntryOf("Archers", "North")), "Archers", "3", "80", "1.000000", "2.250000", "12", "3"}),
              RowTexts(poolEditor, 0));
    EXPECT_EQ((Texts{"", "", "", "", "1.250000", "3.750000", "15", "6"}), RowTexts(poolEditor, 2));
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(kCyan, Background(poolEditor, 2, column)) << column;
        EXPECT_TRUE(poolEditor->Grid()->IsReadOnly(2, column));
    }
    EXPECT_EQ((std::vector<SentEvent>{Combo(EDITOR_POOL_CHOSEN, "North")}), parent->events);

    // A pool without entries: only the sums row; without "ShowRealData" none.
    ASSERT_TRUE(pools->Add(T("West")));
    poolEditor->RefreshGrid(T("West"));
    ASSERT_EQ(1, poolEditor->Grid()->GetNumberRows());
    EXPECT_EQ((Texts{"", "", "", "", "0.000000", "0.000000", "0", "0"}), RowTexts(poolEditor, 0));
    ToggleShowRealData(poolEditor, false);
    EXPECT_EQ(0, poolEditor->Grid()->GetNumberRows());

    // A name that no pool has: empty grid, the name in the combo box, the
    // pool list keeps its selection.
    poolEditor->RefreshGrid(T("Nowhere"));
    EXPECT_EQ(0, poolEditor->Grid()->GetNumberRows());
    EXPECT_EQ("Nowhere", Utf8(poolEditor->ComboText()));
    EXPECT_EQ(pools->Find(T("West")), pools->Selected());
    EXPECT_EQ(nullptr, poolEditor->ShownPool());
}

TEST_F(EditorTest, MercenaryModeShowsTheBaseRowAndColoursRealAgainstBase)
{
    EXPECT_EQ(wxS("Mercenary Details"), mercenaryEditor->GetTitle());
    EXPECT_EQ(wxS("Pool Name"), mercenaryEditor->Grid()->GetColLabelValue(1));
    auto* box = wxDynamicCast(wxWindow::FindWindowByName(wxS("groupBox"), mercenaryEditor), wxStaticBox);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(wxS("Mercenaries"), box->GetLabel());
    EXPECT_EQ((Texts{"Archers", "Pikes"}), ComboItems(mercenaryEditor));

    for (bool showReal : {false, true}) {
        SCOPED_TRACE(showReal);
        ToggleShowRealData(mercenaryEditor, showReal);
        mercenaryEditor->RefreshGrid(T("Archers"));
        ASSERT_EQ(4, mercenaryEditor->Grid()->GetNumberRows());
        EXPECT_EQ((Texts{"", "Base Data", "2", "100", "1.500000", "2.000000", "10", "3"}),
                  RowTexts(mercenaryEditor, 0));
        // Sorted by pool name.
        EXPECT_EQ((Texts{"Base Data", "Empty", "North", "South"}), ColumnTexts(mercenaryEditor, 1));
        EXPECT_EQ(showReal ? "80" : "-20", Utf8(mercenaryEditor->Grid()->GetCellValue(2, 3)));
        // The pool without regions.
        EXPECT_EQ(kBelow, Background(mercenaryEditor, 1, 1));
        EXPECT_EQ(kWhite, Background(mercenaryEditor, 2, 1));
        // Empty: cost 110 above 100.
        EXPECT_EQ(kAbove, Background(mercenaryEditor, 1, 3));
        EXPECT_EQ(kWhite, Background(mercenaryEditor, 1, 2));
        // North: 3 > 2, 80 < 100, 1.0 < 1.5, 2.25 > 2, 12 > 10, 3 = 3.
        const wxColour north[] = {kAbove, kBelow, kBelow, kAbove, kAbove, kWhite};
        for (int column = 2; column <= 7; ++column)
            EXPECT_EQ(north[column - 2], Background(mercenaryEditor, 2, column)) << column;
        for (int column = 0; column < 8; ++column)
            EXPECT_EQ(kWhite, Background(mercenaryEditor, 0, column)) << column;
    }

    // A mercenary without entries shows only its base row.
    Mercenary* pikes = model->Find(T("Pikes"));
    pikes->DeleteEntry(EntryOf("Pikes", "North")->Id());
    mercenaryEditor->RefreshGrid(T("Pikes"));
    ASSERT_EQ(1, mercenaryEditor->Grid()->GetNumberRows());
    EXPECT_EQ("Base Data", Utf8(mercenaryEditor->Grid()->GetCellValue(0, 1)));

    // An unknown name leaves no mercenary selected.
    mercenaryEditor->RefreshGrid(T("All"));
    EXPECT_EQ(0, mercenaryEditor->Grid()->GetNumberRows());
    EXPECT_EQ("All", Utf8(mercenaryEditor->ComboText()));
    EXPECT_EQ(nullptr, model->Selected());
}

TEST_F(EditorTest, ReadOnlyCellsStayReadOnlyBaseRowIncluded)
{
    mercenaryEditor->Show();
    mercenaryEditor->RefreshGrid(T("Archers"));
    wxGrid* grid = mercenaryEditor->Grid();
    for (int row = 0; row < grid->GetNumberRows(); ++row) {
        for (int column = 0; column < 8; ++column) {
            EXPECT_TRUE(grid->IsReadOnly(row, column)) << row << "," << column;
            grid->SetGridCursor(row, column);
            EXPECT_FALSE(grid->CanEnableCellControl()) << row << "," << column;
        }
    }

    // Editable after the switch and the next refresh: the value cells only.
    mercenaryEditor->SetReadOnly(false);
    EXPECT_TRUE(grid->IsReadOnly(0, 3)); // the cells follow at the next refresh
    mercenaryEditor->RefreshShown();
    for (int row = 0; row < grid->GetNumberRows(); ++row) {
        for (int column = 0; column < 8; ++column)
            EXPECT_EQ(column < 2, grid->IsReadOnly(row, column)) << row << "," << column;
    }
    // The sums row never is.
    poolEditor->SetReadOnly(false);
    ToggleShowRealData(poolEditor, true);
    poolEditor->RefreshGrid(T("North"));
    for (int column = 0; column < 8; ++column)
        EXPECT_TRUE(poolEditor->Grid()->IsReadOnly(2, column)) << column;
    EXPECT_FALSE(poolEditor->Grid()->IsReadOnly(1, 2));
}

TEST_F(EditorTest, EditsInMercenaryModeLimitAndColourTheValues)
{
    mercenaryEditor->Show();
    mercenaryEditor->SetReadOnly(false);
    mercenaryEditor->RefreshGrid(T("Archers"));
    wxGrid* grid = mercenaryEditor->Grid();
    ASSERT_EQ("North", Utf8(grid->GetCellValue(2, 1)));
    const PoolEntry* north = EntryOf("Archers", "North");

    // "ShowRealData" off, base cost 100.
    TypeIntoCell(mercenaryEditor, 2, 3, wxS("-150"));
    EXPECT_EQ(-100, north->Values().cost);
    EXPECT_EQ("-100", Utf8(grid->GetCellValue(2, 3)));
    EXPECT_EQ(kBelow, Background(mercenaryEditor, 2, 3));
    TypeIntoCell(mercenaryEditor, 2, 3, wxS("-50"));
    EXPECT_EQ(-50, north->Values().cost);
    EXPECT_EQ(kBelow, Background(mercenaryEditor, 2, 3));
    TypeIntoCell(mercenaryEditor, 2, 3, wxS("30"));
    EXPECT_EQ(30, north->Values().cost);
    EXPECT_EQ("30", Utf8(grid->GetCellValue(2, 3)));
    EXPECT_EQ(kAbove, Background(mercenaryEditor, 2, 3));

    // A replenish value limited while relative values are shown: "%g".
    TypeIntoCell(mercenaryEditor, 2, 4, wxS("-2"));
    EXPECT_FLOAT_EQ(-1.5f, north->Values().replenishLow);
    EXPECT_EQ("-1.5", Utf8(grid->GetCellValue(2, 4)));

    // A number beyond the 32-bit range is clamped, not wrapped.
    TypeIntoCell(mercenaryEditor, 2, 6, wxS("5000000000"));
    EXPECT_EQ(2147483647, north->Values().max);

    // The base row stores the typed number, negative ones included, and
    // colours nothing.
    TypeIntoCell(mercenaryEditor, 0, 3, wxS("-7"));
    EXPECT_EQ(-7, model->Find(T("Archers"))->UniversalValues().cost);
    EXPECT_EQ("-7", Utf8(grid->GetCellValue(0, 3)));
    EXPECT_EQ(kWhite, Background(mercenaryEditor, 0, 3));

    // The edited entry is the selected entry of its mercenary.
    EXPECT_EQ(north, model->Find(T("Archers"))->SelectedEntry());
    const std::vector<SentEvent> four(6, Combo(EDITOR_MERCENARY_VALUES_CHANGED));
    EXPECT_EQ(four, parent->events);
}

TEST_F(EditorTest, EditsInPoolsModeWithRealValuesShown)
{
    poolEditor->Show();
    poolEditor->SetReadOnly(false);
    ToggleShowRealData(poolEditor, true);
    poolEditor->RefreshGrid(T("North"));
    parent->events.clear();
    const PoolEntry* archers = EntryOf("Archers", "North");
    ASSERT_EQ("Archers", Utf8(poolEditor->Grid()->GetCellValue(0, 1)));

    TypeIntoCell(poolEditor, 0, 3, wxS("130"));
    EXPECT_EQ(30, archers->Values().cost);
    EXPECT_EQ("130", Utf8(poolEditor->Grid()->GetCellValue(0, 3)));
    TypeIntoCell(poolEditor, 0, 3, wxS("-5"));
    EXPECT_EQ(-100, archers->Values().cost); // real 0
    EXPECT_EQ("-5", Utf8(poolEditor->Grid()->GetCellValue(0, 3)));
    EXPECT_EQ(kWhite, Background(poolEditor, 0, 3));
    // The sums row keeps its old sums until the next refresh.
    TypeIntoCell(poolEditor, 0, 6, wxS("20"));
    EXPECT_EQ(10, archers->Values().max);
    EXPECT_EQ("15", Utf8(poolEditor->Grid()->GetCellValue(2, 6)));
    poolEditor->RefreshShown();
    EXPECT_EQ("23", Utf8(poolEditor->Grid()->GetCellValue(2, 6)));
    EXPECT_EQ(std::vector<SentEvent>(3, Combo(EDITOR_POOL_VALUES_CHANGED)), parent->events);
}

// A typed number that does not fit, or that would take a real value below
// 0, is stored clamped: the cell then shows what is stored, as a refresh
// shows it, not what was typed.
TEST_F(EditorTest, AClampedCellShowsTheStoredValue)
{
    mercenaryEditor->Show();
    mercenaryEditor->SetReadOnly(false);
    mercenaryEditor->RefreshGrid(T("Archers"));
    wxGrid* grid = mercenaryEditor->Grid();
    ASSERT_EQ("North", Utf8(grid->GetCellValue(2, 1)));
    const PoolEntry* north = EntryOf("Archers", "North");
    const std::string floatMax = "340282346638528859811704183484516925440.000000";
    const struct {
        int row;
        int column;
        const char* typed;
        std::string shown;
    } cases[] = {
        {2, 3, "99999999999", "2147483647"},
        {2, 4, "1e40", floatMax},
        {0, 3, "-2147483648", "-2147483647"}, // the lowest base
        {2, 3, "-5", "2147483647"},           // limited to a real value of 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeIntoCell(mercenaryEditor, c.row, c.column, T(c.typed));
        EXPECT_EQ(c.shown, Utf8(grid->GetCellValue(c.row, c.column)));
    }
    EXPECT_EQ(0, north->RealValues().cost);
    Texts shown = RowTexts(mercenaryEditor, 2);
    mercenaryEditor->RefreshShown();
    EXPECT_EQ(shown, RowTexts(mercenaryEditor, 2));

    // Real values shown: the real value that is stored.
    poolEditor->Show();
    poolEditor->SetReadOnly(false);
    ToggleShowRealData(poolEditor, true);
    poolEditor->RefreshGrid(T("North"));
    ASSERT_EQ("Pikes", Utf8(poolEditor->Grid()->GetCellValue(1, 1)));
    TypeIntoCell(poolEditor, 1, 3, wxS("99999999999"));
    EXPECT_EQ("2147483647", Utf8(poolEditor->Grid()->GetCellValue(1, 3)));
    TypeIntoCell(poolEditor, 1, 5, wxS("1e40"));
    EXPECT_EQ(floatMax, Utf8(poolEditor->Grid()->GetCellValue(1, 5)));
    shown = RowTexts(poolEditor, 1);
    poolEditor->RefreshShown();
    EXPECT_EQ(shown, RowTexts(poolEditor, 1));
}

TEST_F(EditorTest, AnEditLandsOnTheShownObjectWhateverIsSelected)
{
    poolEditor->Show();
    poolEditor->SetReadOnly(false);
    poolEditor->RefreshGrid(T("North"));
    // The main window's map selects another pool meanwhile.
    ASSERT_TRUE(pools->Select(T("South")));
    ASSERT_TRUE(pools->Find(T("South"))->SelectEntry(EntryOf("Archers", "South")->Id()));
    TypeIntoCell(poolEditor, 0, 2, wxS("7"));
    EXPECT_EQ(7, EntryOf("Archers", "North")->Values().exp);
    EXPECT_EQ(0, EntryOf("Archers", "South")->Values().exp);
    EXPECT_EQ(pools->Find(T("North")), pools->Selected());

    mercenaryEditor->Show();
    mercenaryEditor->SetReadOnly(false);
    mercenaryEditor->RefreshGrid(T("Pikes"));
    ASSERT_TRUE(model->Select(T("Archers")));
    TypeIntoCell(mercenaryEditor, 1, 2, wxS("4"));
    EXPECT_EQ(4, EntryOf("Pikes", "North")->Values().exp);
    EXPECT_EQ(7, EntryOf("Archers", "North")->Values().exp);
    EXPECT_EQ(model->Find(T("Pikes")), model->Selected());
    TypeIntoCell(mercenaryEditor, 0, 7, wxS("9"));
    EXPECT_EQ(9, model->Find(T("Pikes"))->UniversalValues().initial);
    EXPECT_EQ(3, model->Find(T("Archers"))->UniversalValues().initial);

    // A shown object that is gone takes no edit.
    Mercenary* pikes = model->Find(T("Pikes"));
    ASSERT_TRUE(model->SelectMercenary(pikes));
    ASSERT_TRUE(model->DeleteSelected());
    ASSERT_TRUE(model->Select(T("Archers")));
    const MercValues before = model->Find(T("Archers"))->UniversalValues();
    TypeIntoCell(mercenaryEditor, 0, 7, wxS("11"));
    EXPECT_EQ(before, model->Find(T("Archers"))->UniversalValues());
}

TEST_F(EditorTest, ColumnLabelClicksSortTheShownEntryList)
{
    poolEditor->Show();
    poolEditor->RefreshGrid(T("North"));
    EXPECT_EQ((Texts{"Archers", "Pikes"}), ColumnTexts(poolEditor, 1));

    // Cost: first click descending (relative -20 and 5), second ascending.
    ClickColumnLabel(poolEditor, 3);
    EXPECT_EQ((Texts{"Pikes", "Archers"}), ColumnTexts(poolEditor, 1));
    EXPECT_EQ(T("Pikes"), pools->Find(T("North"))->Entries()[0]->MercenaryName());
    EXPECT_TRUE(poolEditor->Grid()->GetSelectedCols().IsEmpty());
    ClickColumnLabel(poolEditor, 3);
    EXPECT_EQ((Texts{"Archers", "Pikes"}), ColumnTexts(poolEditor, 1));

    // Real values shown, relative keys: real costs 80 and 55 stay unsorted.
    ToggleShowRealData(poolEditor, true);
    EXPECT_EQ((Texts{"80", "55", ""}), ColumnTexts(poolEditor, 3));

    // "ID" keeps the present order.
    ClickColumnLabel(poolEditor, 3);
    ClickColumnLabel(poolEditor, 0);
    EXPECT_EQ(0, poolEditor->SortState().Column());
    EXPECT_EQ((Texts{"Pikes", "Archers", ""}), ColumnTexts(poolEditor, 1));

    // Column 1 of a new editor sorts names descending at the first click.
    mercenaryEditor->Show();
    mercenaryEditor->RefreshGrid(T("Archers"));
    ClickColumnLabel(mercenaryEditor, 1);
    EXPECT_EQ((Texts{"Base Data", "South", "North", "Empty"}), ColumnTexts(mercenaryEditor, 1));
}

TEST_F(EditorTest, TheGameFileListsASortedPoolInItsNewOrder)
{
    auto order = [this] {
        const std::string bytes = pools->MercenaryFileBytes();
        const size_t north = bytes.find("pool North");
        const size_t archers = bytes.find("merc archers", north);
        const size_t pikes = bytes.find("merc pikes", north);
        EXPECT_NE(std::string::npos, north);
        return archers < pikes ? std::string("archers first") : std::string("pikes first");
    };
    poolEditor->RefreshGrid(T("North"));
    EXPECT_EQ("archers first", order());
    ClickColumnLabel(poolEditor, 3); // cost descending: Pikes 5, Archers -20
    EXPECT_EQ("pikes first", order());
}

TEST_F(EditorTest, RowLabelsOfTheBaseAndSumsRowsDoNotSelect)
{
    mercenaryEditor->Show();
    mercenaryEditor->RefreshGrid(T("Archers"));
    ClickRowLabel(mercenaryEditor, 0);
    EXPECT_TRUE(mercenaryEditor->Grid()->GetSelectedRows().IsEmpty());
    ClickRowLabel(mercenaryEditor, 2);
    const wxArrayInt rows = mercenaryEditor->Grid()->GetSelectedRows();
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(2, rows[0]);

    poolEditor->Show();
    ToggleShowRealData(poolEditor, true);
    poolEditor->RefreshGrid(T("North"));
    ClickRowLabel(poolEditor, 2);
    EXPECT_TRUE(poolEditor->Grid()->GetSelectedRows().IsEmpty());
    ClickRowLabel(poolEditor, 1);
    EXPECT_EQ(1u, poolEditor->Grid()->GetSelectedRows().size());
}

// The menu as a real right click opens it: the toolkit brings a popup menu's
// items up to date for a frame, not for a dialog such as the editor.
TEST_F(EditorTest, MenuItemsFollowReadOnlySelectionsAndCopies)
{
    ShowForTheRealPointer(poolEditor);
    poolEditor->RefreshGrid(T("North"));
    wxGrid* grid = poolEditor->Grid();
    const wxPoint firstRow = RowLabelPoint(poolEditor, 0);
    using E = MercenaryEditor;
    // Read-only, a row selected through its label and a cell: only "Copy
    // Cells" and "Refresh".
    ClickRowLabel(poolEditor, 0);
    grid->SelectBlock(1, 2, 1, 2, true);
    EXPECT_EQ(CellMenuStates(false, false, true, false, false), CellMenuAsShown(poolEditor, firstRow));
    EXPECT_EQ(1u, grid->GetSelectedRows().size()); // the right click kept the selection
    SendMenu(poolEditor, E::ID_COPY_CELLS);
    EXPECT_EQ(CellMenuStates(false, false, true, false, false), CellMenuAsShown(poolEditor, firstRow));

    // Editable.
    poolEditor->SetReadOnly(false);
    EXPECT_EQ(CellMenuStates(true, false, true, true, true), CellMenuAsShown(poolEditor, firstRow));
    SendMenu(poolEditor, E::ID_COPY_POOLS);
    EXPECT_EQ(CellMenuStates(true, true, true, true, true), CellMenuAsShown(poolEditor, firstRow));
    EXPECT_EQ((MenuStates{{"Add", true}, {"Rename", true}, {"Delete", true}}), ObjectMenuAsShown(poolEditor));

    // Nothing selected.
    grid->ClearSelection();
    EXPECT_EQ(CellMenuStates(false, true, false, false, false), CellMenuAsShown(poolEditor, firstRow));

    // The other editor, read-only, while the store holds copies: a row
    // selected through its label offers nothing that would change data.
    poolEditor->Hide();
    ShowForTheRealPointer(mercenaryEditor);
    mercenaryEditor->RefreshGrid(T("Archers"));
    ClickRowLabel(mercenaryEditor, 1);
    EXPECT_EQ(CellMenuStates(false, false, false, false, false),
              CellMenuAsShown(mercenaryEditor, RowLabelPoint(mercenaryEditor, 1)));
}

// However a command reaches a read-only editor (a menu item whose state was
// not brought up to date, a key), it changes nothing: no value, entry, name
// or copy, no event to the main window, no dialog.
TEST_F(EditorTest, ReadOnlyEditorsRefuseEveryCommandThatWouldChangeData)
{
    using E = MercenaryEditor;
    // Copies in the store and remembered cells, made while editable.
    poolEditor->SetReadOnly(false);
    poolEditor->RefreshGrid(T("North"));
    poolEditor->Grid()->SelectRow(0);
    poolEditor->Grid()->SelectRow(1, true);
    SendMenu(poolEditor, E::ID_COPY_POOLS);
    ASSERT_EQ(2, EntryClipboard::Instance().Count());
    const PoolEntry* copies[] = {EntryClipboard::Instance().Slot(0), EntryClipboard::Instance().Slot(1)};
    for (MercenaryEditor* editor : {poolEditor, mercenaryEditor}) {
        editor->SetReadOnly(false);
        editor->RefreshGrid(editor == poolEditor ? T("North") : T("Archers"));
        editor->Grid()->SelectBlock(1, 3, 1, 3);
        editor->Grid()->SelectBlock(1, 4, 1, 4, true);
        SendMenu(editor, E::ID_COPY_CELLS);
        ASSERT_EQ(2u, editor->CopiedCells().size());
    }
    // Read-only again, as the main window makes them when Edit Mode ends.
    for (MercenaryEditor* editor : {poolEditor, mercenaryEditor}) {
        editor->SetReadOnly(true);
        editor->RefreshShown();
    }
    const std::string before = ModelText(*model);
    const Texts poolNames = ComboItems(poolEditor);
    const Texts mercenaryNames = ComboItems(mercenaryEditor);
    parent->events.clear();

    for (MercenaryEditor* editor : {poolEditor, mercenaryEditor}) {
        SCOPED_TRACE(editor == poolEditor ? "pools mode" : "mercenary mode");
        const Texts shown = ColumnTexts(editor, 3);
        editor->Grid()->SelectRow(1);
        editor->Grid()->SelectBlock(0, 3, 0, 3, true);
        // "Add", "Rename" and "Delete" would ask first: an unexpected dialog
        // fails the test.
        for (int id : {E::ID_COPY_POOLS, E::ID_PASTE_POOLS, E::ID_PASTE_CELLS, E::ID_DELETE_ENTRIES, E::ID_ADD,
                       E::ID_RENAME, E::ID_DELETE})
            SendMenu(editor, id);
        EXPECT_EQ(shown, ColumnTexts(editor, 3));
    }
    EXPECT_EQ(before, ModelText(*model));
    ASSERT_EQ(2, EntryClipboard::Instance().Count());
    EXPECT_EQ(copies[0], EntryClipboard::Instance().Slot(0));
    EXPECT_EQ(copies[1], EntryClipboard::Instance().Slot(1));
    EXPECT_EQ(poolNames, ComboItems(poolEditor));
    EXPECT_EQ(mercenaryNames, ComboItems(mercenaryEditor));
    EXPECT_TRUE(parent->events.empty());
}

// A value typed while the editor was editable but stored only once it is
// read-only (the cells follow the switch at the next refresh, and the
// refresh ends an open edit first) is not stored: the cell shows the stored
// value again and the main window hears nothing.
TEST_F(EditorTest, AnOpenEditIsStoredBeforeTheSwitchToReadOnlyAndNoneAfterIt)
{
    mercenaryEditor->Show();
    mercenaryEditor->SetReadOnly(false);
    mercenaryEditor->RefreshGrid(T("Archers"));
    parent->events.clear();

    // A value typed but not yet entered when the main window switches the
    // editor to read-only (leaving Edit Mode, which then offers to export):
    // it is stored first, as Enter would, and the other editor told.
    wxGrid* grid = mercenaryEditor->Grid();
    const std::string pool = Utf8(grid->GetCellValue(1, 1));
    StartTypingIntoGridCell(mercenaryEditor, 1, 3, wxS("77"));
    ASSERT_TRUE(grid->IsCellEditControlEnabled());
    mercenaryEditor->SetReadOnly(true);
    EXPECT_FALSE(grid->IsCellEditControlEnabled());
    EXPECT_EQ(77, EntryOf("Archers", pool.c_str())->Values().cost);
    ASSERT_EQ(1u, parent->events.size());
    EXPECT_EQ(4, parent->events[0].id);
    mercenaryEditor->RefreshShown();
    guitest::PumpEvents();

    // An edit begun and ended between the switch and the refresh.
    const std::string before = ModelText(*model);
    const Texts costs = ColumnTexts(mercenaryEditor, 3);
    parent->events.clear();
    mercenaryEditor->SetReadOnly(false);
    mercenaryEditor->RefreshShown();
    mercenaryEditor->SetReadOnly(true);
    for (int row : {0, 2})
        TypeIntoCell(mercenaryEditor, row, 3, wxS("55"));
    EXPECT_EQ(before, ModelText(*model));
    EXPECT_EQ(costs, ColumnTexts(mercenaryEditor, 3));
    EXPECT_TRUE(parent->events.empty());
}

TEST_F(EditorTest, CopyAndPastePools)
{
    poolEditor->Show();
    poolEditor->SetReadOnly(false);
    ToggleShowRealData(poolEditor, true);
    poolEditor->RefreshGrid(T("North"));
    parent->events.clear();
    // Three rows, one of them the sums row without an entry id.
    poolEditor->Grid()->SelectRow(0);
    poolEditor->Grid()->SelectRow(1, true);
    poolEditor->Grid()->SelectRow(2, true);
    SendMenu(poolEditor, MercenaryEditor::ID_COPY_POOLS);
    EntryClipboard& clipboard = EntryClipboard::Instance();
    ASSERT_EQ(3, clipboard.Count());
    ASSERT_NE(nullptr, clipboard.Slot(0));
    ASSERT_NE(nullptr, clipboard.Slot(1));
    EXPECT_EQ("Archers", Utf8(clipboard.Slot(0)->MercenaryName()));
    EXPECT_EQ("Pikes", Utf8(clipboard.Slot(1)->MercenaryName()));
    EXPECT_EQ(nullptr, clipboard.Slot(2));

    // Into another pool: two entries; twice: two more.
    ChooseInCombo(poolEditor, "South");
    SendMenu(poolEditor, MercenaryEditor::ID_PASTE_POOLS);
    EXPECT_EQ(3u, pools->Find(T("South"))->Entries().size());
    EXPECT_EQ(4, poolEditor->Grid()->GetNumberRows()); // with the sums row
    SendMenu(poolEditor, MercenaryEditor::ID_PASTE_POOLS);
    EXPECT_EQ(5u, pools->Find(T("South"))->Entries().size());
    EXPECT_EQ(5u, model->Find(T("Archers"))->Entries().size()); // North, South, Empty, South, South
    EXPECT_EQ(3u, model->Find(T("Pikes"))->Entries().size());
    EXPECT_EQ(3, clipboard.Count());

    // Into a mercenary: new entries of it in the copies' pools.
    mercenaryEditor->SetReadOnly(false);
    mercenaryEditor->RefreshGrid(T("Pikes"));
    SendMenu(mercenaryEditor, MercenaryEditor::ID_PASTE_POOLS);
    EXPECT_EQ(5u, model->Find(T("Pikes"))->Entries().size()); // and two more in North
    EXPECT_EQ(1 + 5, mercenaryEditor->Grid()->GetNumberRows());
    // Copy and paste send nothing.
    EXPECT_EQ((std::vector<SentEvent>{Combo(EDITOR_POOL_CHOSEN, "South")}), parent->events);
}

TEST_F(EditorTest, CopyAndPasteCells)
{
    poolEditor->Show();
    poolEditor->SetReadOnly(false);
    poolEditor->RefreshGrid(T("North"));
    wxGrid* grid = poolEditor->Grid();
    // Columns 2 and 4 of row 0 and column 3 of row 1.
    grid->SelectBlock(0, 2, 0, 2);
    grid->SelectBlock(0, 4, 0, 4, true);
    grid->SelectBlock(1, 3, 1, 3, true);
    SendMenu(poolEditor, MercenaryEditor::ID_COPY_CELLS);
    ASSERT_EQ(3u, poolEditor->CopiedCells().size());
    EXPECT_EQ((std::vector<wxString>{wxS("1"), wxS("-0.500000"), wxS("5")}), poolEditor->CopiedTexts());

    // Pasted on one cell of row 1: columns 2 and 4 only, each applied as an
    // edit (Pikes' base low 0.25 limits -0.5 to -0.25).
    grid->SelectBlock(1, 6, 1, 6);
    SendMenu(poolEditor, MercenaryEditor::ID_PASTE_CELLS);
    EXPECT_EQ((Texts{Id(EntryOf("Pikes", "North")), "Pikes", "1", "5", "-0.25", "1.000000", "-1", "2"}),
              RowTexts(poolEditor, 1));
    EXPECT_EQ(1, EntryOf("Pikes", "North")->Values().exp);
    EXPECT_FLOAT_EQ(-0.25f, EntryOf("Pikes", "North")->Values().replenishLow);

    // A cell of column 0 or 1 makes the copy invalid; the copies stay.
    ShownMessage shown;
    grid->SelectBlock(0, 1, 0, 1);
    grid->SelectBlock(0, 2, 0, 2, true);
    wxTEST_DIALOG(SendMenu(poolEditor, MercenaryEditor::ID_COPY_CELLS), ExpectMessage(&shown));
    EXPECT_EQ((Texts{"Invalid Selection."}), shown.texts);
    EXPECT_EQ("Error!", shown.caption);
    EXPECT_TRUE(shown.style & wxICON_ERROR);
    EXPECT_EQ(3u, poolEditor->CopiedCells().size());

    // Onto the sums row: the texts are written, nothing is stored.
    ToggleShowRealData(poolEditor, true);
    const MercValues archers = EntryOf("Archers", "North")->Values();
    const MercValues pikes = EntryOf("Pikes", "North")->Values();
    grid->SelectBlock(2, 5, 2, 5);
    SendMenu(poolEditor, MercenaryEditor::ID_PASTE_CELLS);
    EXPECT_EQ("1", Utf8(grid->GetCellValue(2, 2)));
    EXPECT_EQ("-0.500000", Utf8(grid->GetCellValue(2, 4)));
    EXPECT_EQ(archers, EntryOf("Archers", "North")->Values());
    EXPECT_EQ(pikes, EntryOf("Pikes", "North")->Values());

    // No cell selected: the remembered cells are forgotten, not their texts.
    grid->ClearSelection();
    SendMenu(poolEditor, MercenaryEditor::ID_COPY_CELLS);
    EXPECT_TRUE(poolEditor->CopiedCells().empty());
    EXPECT_EQ(3u, poolEditor->CopiedTexts().size());
}

TEST_F(EditorTest, DeletePoolRemovesTheSelectedRowsEntries)
{
    mercenaryEditor->Show();
    mercenaryEditor->SetReadOnly(false);
    mercenaryEditor->RefreshGrid(T("Archers"));
    ASSERT_EQ("North", Utf8(mercenaryEditor->Grid()->GetCellValue(2, 1)));
    mercenaryEditor->Grid()->SelectRow(0);
    mercenaryEditor->Grid()->SelectRow(2, true);
    SendMenu(mercenaryEditor, MercenaryEditor::ID_DELETE_ENTRIES);
    EXPECT_EQ(nullptr, EntryOf("Archers", "North"));
    EXPECT_EQ(1u, pools->Find(T("North"))->Entries().size());
    EXPECT_EQ((Texts{"Base Data", "Empty", "South"}), ColumnTexts(mercenaryEditor, 1));

    // No row selected: nothing to remove, so nothing is refreshed or told.
    mercenaryEditor->Grid()->ClearSelection();
    SendMenu(mercenaryEditor, MercenaryEditor::ID_DELETE_ENTRIES);
    EXPECT_EQ((std::vector<SentEvent>{Combo(EDITOR_MERCENARY_VALUES_CHANGED)}), parent->events);

    poolEditor->SetReadOnly(false);
    poolEditor->RefreshGrid(T("North"));
    poolEditor->Grid()->SelectRow(0);
    SendMenu(poolEditor, MercenaryEditor::ID_DELETE_ENTRIES);
    EXPECT_TRUE(pools->Find(T("North"))->Entries().empty());
    EXPECT_EQ(Combo(EDITOR_POOL_VALUES_CHANGED), parent->events.back());
}

TEST_F(EditorTest, AddRenameAndDeletePools)
{
    poolEditor->SetReadOnly(false);
    poolEditor->RefreshGrid(T("North"));
    ShownTextEntry entry;
    ShownMessage message;

    // Blanks become "_"; the combo box is refilled, its text empty; the grid
    // stays.
    wxTEST_DIALOG(SendMenu(poolEditor, MercenaryEditor::ID_ADD), ExpectTextEntry(&entry, wxS("my pool")));
    EXPECT_EQ("Create New Pool.", entry.caption);
    EXPECT_EQ("Enter new Pool name.", entry.message);
    EXPECT_EQ("North", entry.initial);
    EXPECT_NE(nullptr, pools->Find(T("my_pool")));
    EXPECT_EQ((Texts{"Empty", "North", "South", "my_pool"}), ComboItems(poolEditor));
    EXPECT_EQ("", Utf8(poolEditor->ComboText()));
    EXPECT_EQ(2, poolEditor->Grid()->GetNumberRows());
    EXPECT_EQ((std::vector<SentEvent>{Changed(EDITOR_POOL_NAMES_CHANGED)}), parent->events);

    // "Rename" right after "Add" (empty text) does nothing: no dialog.
    SendMenu(poolEditor, MercenaryEditor::ID_RENAME);

    // Names table `Pools` cannot hold are refused with the editor's message
    // (the empty name too, while the combo box shows a name), and the reason
    // on a line of its own.
    const std::string fixedColumns = "\" is one of the names EDU, mercenary and data that table mercenaries uses "
                                     "for its own columns (letter case does not count).";
    const struct {
        wxString name;
        std::string reason;
    } refusedAdds[] = {
        {wxString(), "The pool name is empty."},
        {wxS("north"), "Another pool is already named \"North\" (letter case does not count)."},
        {wxS("my_pool"), "Another pool is already named \"my_pool\" (letter case does not count)."},
        {wxS("Data"), "\"Data" + fixedColumns},
        {wxString('x', 65), "The pool name \"" + std::string(65, 'x') + "\" is longer than 64 characters."},
        {T("Ost\xe2\x82\xac"), "The pool name \"Ost\xe2\x82\xac\" holds characters the tables cannot store."},
    };
    poolEditor->RefreshGrid(T("North"));
    for (const auto& refused : refusedAdds) {
        message = ShownMessage();
        wxTEST_DIALOG(SendMenu(poolEditor, MercenaryEditor::ID_ADD), ExpectTextEntry(&entry, refused.name),
                      ExpectMessage(&message));
        EXPECT_EQ((Texts{"Couldn't add Pool. Try different pool name.\n" + refused.reason}), message.texts);
        EXPECT_EQ("Error!", message.caption);
    }
    EXPECT_EQ(4u, pools->Pools().size());

    // OK with the shown name, and Cancel, do nothing.
    wxTEST_DIALOG(SendMenu(poolEditor, MercenaryEditor::ID_ADD), ExpectTextEntry(&entry, wxS("North")));
    wxTEST_DIALOG(SendMenu(poolEditor, MercenaryEditor::ID_ADD),
                  ExpectTextEntry(&entry, wxS("Other"), wxID_CANCEL));
    EXPECT_EQ(4u, pools->Pools().size());

    // Rename: the item in place, the text the new name.
    poolEditor->RefreshGrid(T("my_pool"));
    wxTEST_DIALOG(SendMenu(poolEditor, MercenaryEditor::ID_RENAME), ExpectTextEntry(&entry, wxS("our\tpool")));
    EXPECT_EQ("Rename Pool.", entry.caption);
    EXPECT_EQ("Enter new Pool name.", entry.message);
    EXPECT_EQ("my_pool", entry.initial);
    EXPECT_NE(nullptr, pools->Find(T("our_pool")));
    EXPECT_EQ((Texts{"Empty", "North", "South", "our_pool"}), ComboItems(poolEditor));
    EXPECT_EQ("our_pool", Utf8(poolEditor->ComboText()));
    message = ShownMessage();
    for (const wxString& bad : std::vector<wxString>{wxS("south"), wxS("EDU"), wxString()}) {
        wxTEST_DIALOG(SendMenu(poolEditor, MercenaryEditor::ID_RENAME), ExpectTextEntry(&entry, bad),
                      ExpectMessage(&message));
    }
    const std::string refusedRename = "Please choose diferent name or select pool.\n";
    EXPECT_EQ((Texts{refusedRename + "Another pool is already named \"South\" (letter case does not count).",
                     refusedRename + "\"EDU" + fixedColumns, refusedRename + "The pool name is empty."}),
              message.texts);
    // A change of letter case of its own name is fine.
    wxTEST_DIALOG(SendMenu(poolEditor, MercenaryEditor::ID_RENAME), ExpectTextEntry(&entry, wxS("OUR_pool")));
    EXPECT_EQ("OUR_pool", Utf8(poolEditor->ComboText()));

    // Delete with an empty store asks nothing.
    parent->events.clear();
    SendMenu(poolEditor, MercenaryEditor::ID_DELETE);
    EXPECT_EQ(nullptr, pools->Find(T("OUR_pool")));
    EXPECT_EQ(0, poolEditor->Grid()->GetNumberRows());
    EXPECT_EQ((Texts{"Empty", "North", "South"}), ComboItems(poolEditor));
    EXPECT_EQ((std::vector<SentEvent>{Changed(EDITOR_POOL_NAMES_CHANGED)}), parent->events);

    // Nothing shown: nothing to delete.
    message = ShownMessage();
    wxTEST_DIALOG(SendMenu(poolEditor, MercenaryEditor::ID_DELETE), ExpectMessage(&message));
    EXPECT_EQ((Texts{"Couldn't delete Pool."}), message.texts);
}

TEST_F(EditorTest, DeleteAsksWhileTheStoreHoldsCopiesAndDropsOnlyThatObjectsCopies)
{
    poolEditor->SetReadOnly(false);
    poolEditor->RefreshGrid(T("South"));
    poolEditor->Grid()->SelectRow(0);
    SendMenu(poolEditor, MercenaryEditor::ID_COPY_POOLS);
    ASSERT_EQ(1, EntryClipboard::Instance().Count());

    // Copies of other pools only: asked, and kept.
    poolEditor->RefreshGrid(T("Empty"));
    ShownMessage question;
    wxTEST_DIALOG(SendMenu(poolEditor, MercenaryEditor::ID_DELETE), ExpectMessage(&question, wxID_YES));
    EXPECT_EQ((Texts{"Deleting this object may clear Clipboard data. Continue?"}), question.texts);
    EXPECT_EQ("Warning!", question.caption);
    EXPECT_TRUE(question.style & wxYES_NO);
    EXPECT_EQ(nullptr, pools->Find(T("Empty")));
    EXPECT_EQ(1, EntryClipboard::Instance().Count());

    // No keeps everything.
    poolEditor->RefreshGrid(T("South"));
    wxTEST_DIALOG(SendMenu(poolEditor, MercenaryEditor::ID_DELETE), ExpectMessage(&question, wxID_NO));
    EXPECT_NE(nullptr, pools->Find(T("South")));

    // The copies of the deleted pool go with it.
    wxTEST_DIALOG(SendMenu(poolEditor, MercenaryEditor::ID_DELETE), ExpectMessage(&question, wxID_YES));
    EXPECT_EQ(nullptr, pools->Find(T("South")));
    EXPECT_EQ(0, EntryClipboard::Instance().Count());

    // In mercenary mode the copies of the mercenary go.
    poolEditor->RefreshGrid(T("North"));
    poolEditor->Grid()->SelectRow(0);
    poolEditor->Grid()->SelectRow(1, true);
    SendMenu(poolEditor, MercenaryEditor::ID_COPY_POOLS);
    mercenaryEditor->SetReadOnly(false);
    mercenaryEditor->RefreshGrid(T("Pikes"));
    wxTEST_DIALOG(SendMenu(mercenaryEditor, MercenaryEditor::ID_DELETE), ExpectMessage(&question, wxID_YES));
    EXPECT_EQ(nullptr, model->Find(T("Pikes")));
    ASSERT_EQ(1, EntryClipboard::Instance().Count());
    EXPECT_EQ("Archers", Utf8(EntryClipboard::Instance().Slot(0)->MercenaryName()));
    EXPECT_EQ((Texts{"Archers"}), ComboItems(mercenaryEditor));
    EXPECT_EQ(Changed(EDITOR_MERCENARY_NAMES_CHANGED), parent->events.back());
}

// Runs the unit chooser's real modal loop; the action runs inside it.
int RunChooser(AddUnitDialog* dialog, const std::function<int()>& start, const std::function<void()>& action)
{
    guitest::RealModalRuns realRun;
    wxTimer rescue;
    rescue.Bind(wxEVT_TIMER, [dialog](wxTimerEvent&) {
        ADD_FAILURE() << "the unit chooser did not end its modal run";
        dialog->EndModal(wxID_ABORT);
    });
    rescue.StartOnce(5000);
    dialog->CallAfter([dialog, action] {
        EXPECT_TRUE(dialog->IsModal());
        action();
    });
    const int answer = start();
    rescue.Stop();
    return answer;
}

void SelectRows(AddUnitDialog* dialog, std::initializer_list<long> rows)
{
    for (long row : rows)
        dialog->UnitList()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

void PressAdd(AddUnitDialog* dialog)
{
    wxCommandEvent event(wxEVT_BUTTON, wxID_OK);
    event.SetEventObject(dialog->AddButton());
    dialog->AddButton()->ProcessWindowEvent(event);
}

TEST_F(EditorTest, AddRenameAndDeleteMercenaries)
{
    mercenaryEditor->SetReadOnly(false);
    mercenaryEditor->RefreshGrid(T("Archers"));
    AddUnitDialog* chooser = mercenaryEditor->UnitChooser();

    // Rows 3 (Heavy Horse) then 1 (Pikes, already a mercenary).
    RunChooser(
        chooser,
        [&] {
            SendMenu(mercenaryEditor, MercenaryEditor::ID_ADD);
            return 0;
        },
        [&] {
            SelectRows(chooser, {3, 1});
            PressAdd(chooser);
        });
    Mercenary* horse = model->Find(T("Heavy Horse"));
    ASSERT_NE(nullptr, horse);
    EXPECT_EQ(120, horse->Id());
    EXPECT_EQ(wxS("merc cavalry"), horse->EduType());
    EXPECT_EQ(3u, model->Mercenaries().size());
    EXPECT_EQ((Texts{"Archers", "Heavy Horse", "Pikes"}), ComboItems(mercenaryEditor));
    EXPECT_EQ("Archers", Utf8(mercenaryEditor->ComboText()));
    EXPECT_EQ((std::vector<SentEvent>{Changed(EDITOR_MERCENARY_NAMES_CHANGED)}), parent->events);

    // Only units that already are mercenaries: nothing added, still told.
    RunChooser(
        chooser,
        [&] {
            SendMenu(mercenaryEditor, MercenaryEditor::ID_ADD);
            return 0;
        },
        [&] {
            SelectRows(chooser, {0});
            PressAdd(chooser);
        });
    EXPECT_EQ(3u, model->Mercenaries().size());
    EXPECT_EQ(2u, parent->events.size());

    // Rename.
    ShownTextEntry entry;
    wxTEST_DIALOG(SendMenu(mercenaryEditor, MercenaryEditor::ID_RENAME), ExpectTextEntry(&entry, wxS("Long Bows")));
    EXPECT_EQ("Rename Mercenary.", entry.caption);
    EXPECT_EQ("Enter new Mercenary name.", entry.message);
    EXPECT_EQ("Archers", entry.initial);
    EXPECT_NE(nullptr, model->Find(T("Long Bows"))); // blanks stay in mercenary names
    EXPECT_EQ((Texts{"Long Bows", "Heavy Horse", "Pikes"}), ComboItems(mercenaryEditor));
    EXPECT_EQ("Long Bows", Utf8(mercenaryEditor->ComboText()));
    EXPECT_EQ(Changed(EDITOR_MERCENARY_NAMES_CHANGED), parent->events.back());
    ShownMessage message;
    wxTEST_DIALOG(SendMenu(mercenaryEditor, MercenaryEditor::ID_RENAME), ExpectTextEntry(&entry, wxS("Pikes")),
                  ExpectMessage(&message));
    EXPECT_EQ((Texts{"Please choose diferent name or select mercenary."}), message.texts);

    // Delete.
    SendMenu(mercenaryEditor, MercenaryEditor::ID_DELETE);
    EXPECT_EQ(nullptr, model->Find(T("Long Bows")));
    EXPECT_EQ(nullptr, EntryOf("Long Bows", "North"));
    EXPECT_EQ(1u, pools->Find(T("North"))->Entries().size());
    EXPECT_EQ((Texts{"Heavy Horse", "Pikes"}), ComboItems(mercenaryEditor));
    EXPECT_EQ(0, mercenaryEditor->Grid()->GetNumberRows());
    message = ShownMessage();
    wxTEST_DIALOG(SendMenu(mercenaryEditor, MercenaryEditor::ID_DELETE), ExpectMessage(&message));
    EXPECT_EQ((Texts{"Couldn't delete Mercenary."}), message.texts);
}

TEST_F(EditorTest, DoubleClicksOnNamesOpenTheOtherSide)
{
    poolEditor->RefreshGrid(T("North"));
    DoubleClickCell(poolEditor, 1, 1);
    EXPECT_EQ(EntryOf("Pikes", "North"), pools->Find(T("North"))->SelectedEntry());
    DoubleClickCell(poolEditor, 1, 3); // not a name: nothing
    mercenaryEditor->RefreshGrid(T("Archers"));
    DoubleClickCell(mercenaryEditor, 0, 1); // the base row: nothing
    DoubleClickCell(mercenaryEditor, 3, 1);
    EXPECT_EQ((std::vector<SentEvent>{Combo(EDITOR_OPEN_MERCENARY, "Pikes"), Combo(EDITOR_OPEN_POOL, "South")}),
              parent->events);

    // An entry that is gone behind the grid's back: "Fatal Error", then the
    // event all the same.
    model->Find(T("Archers"))->DeleteEntry(EntryOf("Archers", "North")->Id());
    ShownMessage message;
    wxTEST_DIALOG(DoubleClickCell(mercenaryEditor, 2, 1), ExpectMessage(&message));
    EXPECT_EQ((Texts{"Fatal Error"}), message.texts);
    EXPECT_EQ("Message", message.caption);
    EXPECT_EQ(Combo(EDITOR_OPEN_POOL, "North"), parent->events.back());
}

TEST_F(EditorTest, EveryEventReachesTheParentWithItsIdTypeAndText)
{
    poolEditor->Show();
    mercenaryEditor->Show();
    poolEditor->SetReadOnly(false);
    mercenaryEditor->SetReadOnly(false);
    ChooseInCombo(poolEditor, "North");                      // 0
    ToggleShowRealData(poolEditor, true);                    // 0 again, the combo box's text
    ChooseInCombo(mercenaryEditor, "Archers");               // 1
    DoubleClickCell(mercenaryEditor, 2, 1);                  // 2
    DoubleClickCell(poolEditor, 0, 1);                       // 3
    TypeIntoCell(mercenaryEditor, 2, 2, wxS("5"));           // 4
    TypeIntoCell(poolEditor, 0, 2, wxS("6"));                // 5
    ShownTextEntry entry;
    wxTEST_DIALOG(SendMenu(mercenaryEditor, MercenaryEditor::ID_RENAME),
                  ExpectTextEntry(&entry, wxS("Bows")));     // 6
    wxTEST_DIALOG(SendMenu(poolEditor, MercenaryEditor::ID_ADD),
                  ExpectTextEntry(&entry, wxS("West")));     // 7
    EXPECT_EQ((std::vector<SentEvent>{
                  Combo(EDITOR_POOL_CHOSEN, "North"),
                  Combo(EDITOR_POOL_CHOSEN, "North"),
                  Combo(EDITOR_MERCENARY_CHOSEN, "Archers"),
                  Combo(EDITOR_OPEN_POOL, "North"),
                  Combo(EDITOR_OPEN_MERCENARY, "Archers"),
                  Combo(EDITOR_MERCENARY_VALUES_CHANGED),
                  Combo(EDITOR_POOL_VALUES_CHANGED),
                  Changed(EDITOR_MERCENARY_NAMES_CHANGED),
                  Changed(EDITOR_POOL_NAMES_CHANGED),
              }),
              parent->events);
    EXPECT_NE(EVT_EDITOR_CHANGED, wxEVT_COMBOBOX);
}

TEST_F(EditorTest, AHiddenEditorsNamesAreInItsComboBoxOnceShownOrLookedUp)
{
    // Shown: every name in byte order, no text, and no event to the parent.
    mercenaryEditor->Show();
    EXPECT_EQ((Texts{"Archers", "Pikes"}), ItemsAsShown(mercenaryEditor));
    EXPECT_EQ("", Utf8(mercenaryEditor->ComboText()));
    EXPECT_TRUE(parent->events.empty());

    // A name the main window showed while hidden is the selected item once
    // shown, and through Combo() at once.
    mercenaryEditor->Hide();
    mercenaryEditor->RefillCombo();
    mercenaryEditor->RefreshGrid(T("Pikes"));
    EXPECT_EQ(1, mercenaryEditor->Combo()->GetSelection());
    EXPECT_EQ("Pikes", Utf8(mercenaryEditor->ComboText()));
    poolEditor->RefreshGrid(T("Empty"));
    poolEditor->RefreshGrid(T("South"));
    poolEditor->Show();
    int selection = wxNOT_FOUND;
    EXPECT_EQ((Texts{"Empty", "North", "South"}), ItemsAsShown(poolEditor, &selection));
    EXPECT_EQ(2, selection);
    EXPECT_EQ("South", Utf8(poolEditor->ComboText()));
    EXPECT_TRUE(parent->events.empty());

    // Names changed while hidden are the ones listed when it is shown.
    poolEditor->Hide();
    poolEditor->SetReadOnly(false);
    SendMenu(poolEditor, MercenaryEditor::ID_DELETE);
    ASSERT_EQ(nullptr, pools->Find(T("South")));
    parent->events.clear();
    poolEditor->Show();
    EXPECT_EQ((Texts{"Empty", "North"}), ItemsAsShown(poolEditor, &selection));
    EXPECT_EQ(wxNOT_FOUND, selection);
    EXPECT_EQ("", Utf8(poolEditor->ComboText()));
    EXPECT_TRUE(parent->events.empty());

    // Hidden again and refilled: the names wait for the next showing.
    poolEditor->Hide();
    ASSERT_TRUE(pools->Add(T("West")));
    poolEditor->RefillCombo();
    poolEditor->Show();
    EXPECT_EQ((Texts{"Empty", "North", "West"}), ItemsAsShown(poolEditor));
}

// The main window makes its editors without controls. Built when first
// needed, such an editor must show what one built at once shows after the
// same calls, and act on the mercenary objects as that one does meanwhile.
TEST_F(EditorTest, AnEditorBuiltWhenNeededShowsWhatOneBuiltAtOnceShows)
{
    using Step = std::function<void(MercenaryEditor&, const wxString& name)>;
    const Step editable = [](MercenaryEditor& e, const wxString&) { e.SetReadOnly(false); };
    const Step readOnly = [](MercenaryEditor& e, const wxString&) { e.SetReadOnly(true); };
    const Step refreshShown = [](MercenaryEditor& e, const wxString&) { e.RefreshShown(); };
    const Step showObject = [](MercenaryEditor& e, const wxString& name) { e.RefreshGrid(name); };
    const Step showNobody = [](MercenaryEditor& e, const wxString&) { e.RefreshGrid(T("Nowhere")); };
    const Step refill = [](MercenaryEditor& e, const wxString&) { e.RefillCombo(); };
    struct Case {
        const char* what;
        int mode; // -1: none
        std::vector<Step> steps;
    };
    const int poolsMode = static_cast<int>(EditorMode::Pools);
    const int mercenaryMode = static_cast<int>(EditorMode::Mercenary);
    const Case cases[] = {
        {"pools, as made", poolsMode, {}},
        {"mercenaries, as made", mercenaryMode, {}},
        {"pools, as entering Edit Mode leaves them", poolsMode, {editable, refreshShown}},
        {"mercenaries, as entering Edit Mode leaves them", mercenaryMode, {editable, refreshShown}},
        {"pools, one shown, editable", poolsMode, {showObject, editable, refreshShown}},
        {"mercenaries, one shown, editable and read-only again", mercenaryMode,
         {showObject, editable, refreshShown, readOnly, refreshShown}},
        {"pools, one shown twice", poolsMode, {showObject, showObject}},
        {"mercenaries, one shown, then a name none has", mercenaryMode, {showObject, showNobody}},
        {"pools, one shown, then the names refilled", poolsMode, {showObject, refill}},
        {"mercenaries, one shown, refilled and shown again", mercenaryMode, {showObject, refill, refreshShown}},
        {"no mode, a name shown", -1, {editable, showObject}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString name = T(c.mode == mercenaryMode ? "Archers" : "North");
        MercenaryEditor* editors[2] = {};
        const MercenaryEditor::Controls controls[2] = {MercenaryEditor::Controls::AtOnce,
                                                       MercenaryEditor::Controls::WhenNeeded};
        for (int i = 0; i < 2; ++i) {
            editors[i] = new MercenaryEditor(parent, 1, wxS("Mottler"), wxDefaultPosition, wxDefaultSize,
                                             MercenaryEditor::kStyle, controls[i]);
            if (c.mode == poolsMode)
                editors[i]->SetPoolsMode(*pools, unitNames);
            else if (c.mode == mercenaryMode)
                editors[i]->SetMercenaryMode(*model, unitNames);
        }
        MercenaryEditor* atOnce = editors[0];
        MercenaryEditor* whenNeeded = editors[1];

        // The same calls, each from the same selections; what they select is
        // the same.
        Pool* selectedPool[2] = {};
        Mercenary* selectedMercenary[2] = {};
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(pools->Select(T("Empty")));
            ASSERT_TRUE(model->Select(T("Pikes")));
            for (const Step& step : c.steps)
                step(*editors[i], name);
            selectedPool[i] = pools->Selected();
            selectedMercenary[i] = model->Selected();
        }
        EXPECT_EQ(selectedPool[0], selectedPool[1]);
        EXPECT_EQ(selectedMercenary[0], selectedMercenary[1]);
        EXPECT_FALSE(whenNeeded->HasControls());
        EXPECT_TRUE(whenNeeded->GetChildren().empty());
        EXPECT_EQ(atOnce->GetTitle(), whenNeeded->GetTitle());
        EXPECT_EQ(atOnce->ComboText(), whenNeeded->ComboText());
        EXPECT_EQ(atOnce->IsReadOnly(), whenNeeded->IsReadOnly());
        EXPECT_EQ(atOnce->ShownPool(), whenNeeded->ShownPool());
        EXPECT_EQ(atOnce->ShownMercenary(), whenNeeded->ShownMercenary());

        // Built by asking for a part, the grid is the same, its current cell
        // included; shown, both look alike.
        wxGrid* grids[2] = {atOnce->Grid(), whenNeeded->Grid()};
        EXPECT_TRUE(whenNeeded->HasControls());
        ASSERT_EQ(grids[0]->GetNumberRows(), grids[1]->GetNumberRows());
        EXPECT_EQ(grids[0]->GetGridCursorRow(), grids[1]->GetGridCursorRow());
        EXPECT_EQ(grids[0]->GetGridCursorCol(), grids[1]->GetGridCursorCol());
        whenNeeded->Show();
        atOnce->Show();
        guitest::PumpEvents();
        int selections[2] = {};
        EXPECT_EQ(ItemsAsShown(atOnce, &selections[0]), ItemsAsShown(whenNeeded, &selections[1]));
        EXPECT_EQ(selections[0], selections[1]);
        EXPECT_EQ(atOnce->ComboText(), whenNeeded->ComboText());
        wxString boxLabels[2];
        for (int i = 0; i < 2; ++i) {
            auto* box = wxDynamicCast(wxWindow::FindWindowByName(wxS("groupBox"), editors[i]), wxStaticBox);
            ASSERT_NE(nullptr, box);
            boxLabels[i] = box->GetLabel();
        }
        EXPECT_EQ(boxLabels[0], boxLabels[1]);
        EXPECT_EQ(atOnce->Combo()->AttachedMenu() == atOnce->ObjectMenu(),
                  whenNeeded->Combo()->AttachedMenu() == whenNeeded->ObjectMenu());
        EXPECT_EQ(atOnce->Combo()->AttachedMenu() == nullptr, whenNeeded->Combo()->AttachedMenu() == nullptr);
        ASSERT_EQ(grids[0]->GetNumberRows(), grids[1]->GetNumberRows());
        for (int column = 0; column < kEditorColumns; ++column) {
            EXPECT_EQ(grids[0]->GetColLabelValue(column), grids[1]->GetColLabelValue(column)) << column;
            EXPECT_EQ(grids[0]->GetColSize(column), grids[1]->GetColSize(column)) << column;
        }
        for (int row = 0; row < grids[0]->GetNumberRows(); ++row) {
            EXPECT_EQ(RowTexts(atOnce, row), RowTexts(whenNeeded, row)) << row;
            for (int column = 0; column < kEditorColumns; ++column) {
                EXPECT_EQ(grids[0]->IsReadOnly(row, column), grids[1]->IsReadOnly(row, column)) << row;
                EXPECT_EQ(Background(atOnce, row, column), Background(whenNeeded, row, column)) << row;
            }
        }
        EXPECT_EQ(grids[0]->GetGridCursorRow(), grids[1]->GetGridCursorRow());
        EXPECT_EQ(grids[0]->GetGridCursorCol(), grids[1]->GetGridCursorCol());
        EXPECT_EQ(atOnce->GetSize(), whenNeeded->GetSize());
        EXPECT_EQ(atOnce->GetMinSize(), whenNeeded->GetMinSize());
        EXPECT_EQ(atOnce->GetPosition(), whenNeeded->GetPosition());
        // After that, the same refresh gives the same current cell.
        atOnce->RefreshGrid(name);
        whenNeeded->RefreshGrid(name);
        EXPECT_EQ(grids[0]->GetGridCursorRow(), grids[1]->GetGridCursorRow());
        EXPECT_EQ(grids[0]->GetGridCursorCol(), grids[1]->GetGridCursorCol());
        delete atOnce;
        delete whenNeeded;
    }

    // Placed where one built at once when it was made would be, even when
    // the main window has moved since; a part asked for builds the controls.
    parent->SetSize(300, 200, 900, 700);
    parent->Show();
    guitest::PumpEvents();
    auto* atOnce = new MercenaryEditor(parent, 1, wxS("Mottler"), wxDefaultPosition, wxDefaultSize,
                                       MercenaryEditor::kStyle, MercenaryEditor::Controls::AtOnce);
    auto* whenNeeded = new MercenaryEditor(parent, 1, wxS("Mottler"), wxDefaultPosition, wxDefaultSize,
                                           MercenaryEditor::kStyle, MercenaryEditor::Controls::WhenNeeded);
    const wxRect before = parent->GetScreenRect();
    parent->Move(before.GetPosition() + wxPoint(60, 40));
    ASSERT_TRUE(guitest::WaitUntil([&] { return parent->GetScreenRect() != before; }));
    EXPECT_FALSE(whenNeeded->HasControls());
    ASSERT_NE(nullptr, whenNeeded->Grid());
    EXPECT_TRUE(whenNeeded->HasControls());
    EXPECT_EQ(atOnce->GetPosition(), whenNeeded->GetPosition());
    EXPECT_EQ(atOnce->GetSize(), whenNeeded->GetSize());
    delete atOnce;
    delete whenNeeded;
}

TEST_F(EditorTest, RefreshKeepsTheCurrentCellOrTheLastRow)
{
    mercenaryEditor->Show();
    mercenaryEditor->RefreshGrid(T("Archers"));
    mercenaryEditor->Grid()->SetGridCursor(3, 5);
    mercenaryEditor->RefreshShown();
    EXPECT_EQ(3, mercenaryEditor->Grid()->GetGridCursorRow());
    EXPECT_EQ(5, mercenaryEditor->Grid()->GetGridCursorCol());
    mercenaryEditor->RefreshGrid(T("Pikes"));
    EXPECT_EQ(1, mercenaryEditor->Grid()->GetGridCursorRow());
    EXPECT_EQ(5, mercenaryEditor->Grid()->GetGridCursorCol());
}

// GTK: check with the real mouse that a right click on the read-only combo
// box reaches the control and opens the menu while editable (and that the
// toolkit's own menu of the entry inside does not open instead).
TEST_F(EditorTest, RightClickOnTheComboBoxOpensTheObjectMenuOnlyWhileEditable)
{
    // Right of the middle, where no window of the other test programs that
    // share the display reaches (they are centred and at most 918 wide): the
    // clicks must land on this window.
    poolEditor->SetPosition(wxPoint(1440, 600));
    poolEditor->Show();
    poolEditor->Raise();
    ASSERT_TRUE(guitest::WaitUntil([&] { return poolEditor->IsShownOnScreen(); }));
    guitest::PumpFor(300);

    // While a menu is open it holds the pointer: a click outside it closes
    // it. The timer fires inside the menu's own run, until it closed.
    const wxPoint away = poolEditor->GetScreenRect().GetBottomLeft() + wxPoint(20, -10);
    auto clickAway = [away] {
        wxUIActionSimulator mouse;
        mouse.MouseMove(away);
        mouse.MouseClick(wxMOUSE_BTN_LEFT);
    };
    wxTimer dismiss;
    dismiss.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { clickAway(); });
    int opened = 0;
    int closed = 0;
    poolEditor->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        if (event.GetMenu() == poolEditor->ObjectMenu()) {
            ++opened;
            dismiss.Start(400);
        }
        event.Skip();
    });
    poolEditor->Bind(wxEVT_MENU_CLOSE, [&](wxMenuEvent& event) {
        if (event.GetMenu() == poolEditor->ObjectMenu())
            ++closed;
        event.Skip();
    });
    const wxRect combo = poolEditor->Combo()->GetScreenRect();
    auto rightClick = [&] {
        wxUIActionSimulator mouse;
        mouse.MouseMove(wxPoint(combo.x + combo.width / 3, combo.y + combo.height / 2));
        guitest::PumpFor(100);
        mouse.MouseClick(wxMOUSE_BTN_RIGHT);
    };

    // Read-only: no menu at all. (A menu of GTK's own, of the entry inside
    // the combo box, would hold the pointer, and the next click would only
    // close it: the editable case below would fail.)
    rightClick();
    guitest::PumpFor(700);
    EXPECT_EQ(0, opened);

    poolEditor->SetReadOnly(false);
    EXPECT_EQ(poolEditor->ObjectMenu(), poolEditor->Combo()->AttachedMenu());
    rightClick();
    const bool wasClosed = guitest::WaitUntil([&] { return closed > 0; }, 20000);
    dismiss.Stop();
    EXPECT_TRUE(wasClosed);
    EXPECT_EQ(1, opened);
    if (!wasClosed) {
        clickAway(); // whatever menu is open
        guitest::PumpFor(300);
    }

    poolEditor->SetReadOnly(true);
    EXPECT_EQ(nullptr, poolEditor->Combo()->AttachedMenu());
}

// --- AddUnitDialog ------------------------------------------------------------------

TEST_F(EditorTest, UnitChooserListsUnitsAndHandsBackTheChosenIdsInListOrder)
{
    AddUnitDialog* chooser = mercenaryEditor->UnitChooser();
    wxListCtrl* list = chooser->UnitList();
    EXPECT_EQ(list, wxWindow::FindWindowByName(wxS("listCtrl"), chooser));
    EXPECT_EQ(AddUnitDialog::kListId, list->GetId());
    ASSERT_EQ(3, list->GetColumnCount());
    const char* headings[] = {"Edu", "Unit Name", "Unit Type"};
    const int widths[] = {50, 187, 174};
    for (int column = 0; column < 3; ++column) {
        wxListItem item;
        item.SetMask(wxLIST_MASK_TEXT);
        list->GetColumn(column, item);
        EXPECT_EQ(headings[column], Utf8(item.GetText()));
        EXPECT_EQ(widths[column], list->GetColumnWidth(column));
    }
    EXPECT_EQ(wxID_OK, chooser->AddButton()->GetId());
    EXPECT_EQ(wxS("Add"), chooser->AddButton()->GetLabel());

    std::vector<int32_t> ids = {99};
    const int answer = RunChooser(
        chooser, [&] { return chooser->ChooseUnits(unitNames, ids); },
        [&] {
            EXPECT_EQ(4, list->GetItemCount());
            EXPECT_EQ("120", Utf8(list->GetItemText(3, 0)));
            EXPECT_EQ("Heavy Horse", Utf8(list->GetItemText(3, 1)));
            EXPECT_EQ("merc cavalry", Utf8(list->GetItemText(3, 2)));
            SelectRows(chooser, {3, 1});
            PressAdd(chooser);
        });
    EXPECT_EQ(wxID_OK, answer);
    EXPECT_EQ(5100, answer);
    EXPECT_EQ((std::vector<int32_t>{42, 120}), ids);
    EXPECT_FALSE(chooser->IsShown());

    // The selection of an earlier run does not survive; "Add" without a
    // selection cancels.
    const int none = RunChooser(
        chooser, [&] { return chooser->ChooseUnits(unitNames, ids); },
        [&] {
            EXPECT_EQ(0, list->GetSelectedItemCount());
            PressAdd(chooser);
        });
    EXPECT_EQ(wxID_CANCEL, none);
    EXPECT_TRUE(ids.empty());

    // The close box after selecting rows cancels and hands back nothing.
    const int closedBox = RunChooser(
        chooser, [&] { return chooser->ChooseUnits(unitNames, ids); },
        [&] {
            SelectRows(chooser, {0, 2});
            wxCloseEvent close(wxEVT_CLOSE_WINDOW, chooser->GetId());
            close.SetEventObject(chooser);
            close.SetCanVeto(true);
            chooser->ProcessWindowEvent(close);
        });
    EXPECT_EQ(5101, closedBox);
    EXPECT_TRUE(ids.empty());

    // An empty unit list.
    UnitNameList none2;
    const int empty = RunChooser(
        chooser, [&] { return chooser->ChooseUnits(none2, ids); },
        [&] {
            EXPECT_EQ(0, list->GetItemCount());
            PressAdd(chooser);
        });
    EXPECT_EQ(wxID_CANCEL, empty);
    EXPECT_TRUE(ids.empty());
}

} // namespace
