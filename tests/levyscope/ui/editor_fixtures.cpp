/*
 * Sets up the mercenary editor tests. SetUp builds a small model: four provinces, four unit names,
 * three pools and two mercenaries with pool entries. It opens one editor in mercenary mode and one
 * in pools mode under a frame that records the events they send upward. The helpers drive the
 * grid, combo box, check box and menus through event processing and read back cells and colours.
 * SetUp and TearDown both clear the shared entry clipboard so no test sees another's copy. The
 * OnInvoked hooks record what a text entry or message dialog showed and return a preset answer.
 */
#include "editor_fixtures.h"

#include <gtest/gtest.h>
#include <ostream>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "gui_test.h"
#include "levyscope/mercenary/entry_clipboard.h"
#include "levyscope/ui/editor_combo_box.h"
#include "levyscope/ui/editor_events.h"

namespace editortest {

std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

wxString T(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

std::ostream& operator<<(std::ostream& out, const SentEvent& event)
{
    // Event types other than the combo and changed events print as "?".
    return out << "{" << (event.type == wxEVT_COMBOBOX ? "combo" : event.type == EVT_EDITOR_CHANGED ? "changed" : "?")
               << ", " << event.id << ", \"" << event.text << "\"}";
}

RecordingParent::RecordingParent() : wxFrame(nullptr, wxID_ANY, wxS("parent"))
{
    // Each event is stored as its type, id and UTF-8 string, in arrival order.
    auto record = [this](wxCommandEvent& event) {
        events.push_back({event.GetEventType(), event.GetId(), Utf8(event.GetString())});
    };
    // Only ids within these two ranges are recorded; events with other ids pass unseen.
    Bind(wxEVT_COMBOBOX, record, EDITOR_POOL_CHOSEN, EDITOR_POOL_VALUES_CHANGED);
    Bind(EVT_EDITOR_CHANGED, record, EDITOR_MERCENARY_NAMES_CHANGED, EDITOR_POOL_NAMES_CHANGED);
}

void EditorTest::SetUp()
{
    // The entry clipboard is a single instance shared by all tests, so leftovers from an earlier
    // test are cleared first.
    EntryClipboard::Instance().Clear();
    for (const char* name : {"Alpha", "Beta", "Gamma", "Delta"})
        provinces.Add(T(name), Colour(static_cast<uint8_t>(provinces.Count() + 1), 0, 0));
    unitNames.Add(UnitName{41, T("Archers"), T("merc archers")});
    unitNames.Add(UnitName{42, T("Pikes"), T("merc pikes")});
    unitNames.Add(UnitName{43, T("Slingers"), T("merc slingers")});
    unitNames.Add(UnitName{120, T("Heavy Horse"), T("merc cavalry")});

    // The pool list moves into the model, and the raw pointer stays usable only as long as model
    // owns it.
    auto owned = std::make_unique<PoolList>(provinces);
    pools = owned.get();
    pools->SetUnitNames(unitNames);
    model = std::make_unique<MercenaryList>(std::move(owned));
    model->SetUnitNames(unitNames);
    // "Empty" gets no regions below. If a pool can't be added, SetUp stops here.
    for (const char* name : {"North", "South", "Empty"})
        ASSERT_TRUE(pools->Add(T(name)));
    pools->Find(T("North"))->AddRegion(1);
    pools->Find(T("North"))->AddRegion(2);
    pools->Find(T("South"))->AddRegion(3);

    // The raw pointer is taken before the unique_ptr is handed to the model, so it can still be
    // used to add entries.
    auto add = [this](const char* name, int32_t id, const MercValues& base) {
        auto m = std::make_unique<Mercenary>();
        m->SetName(T(name));
        m->SetId(id);
        m->SetUniversalValues(base);
        Mercenary* raw = m.get();
        EXPECT_TRUE(model->Add(m));
        return raw;
    };
    // AddEntry makes the mercenary's entry for the named pool, and the relative values are then
    // set on that entry.
    auto offer = [this](Mercenary* m, const char* pool, const MercValues& relative) {
        m->SetEntryValues(m->AddEntry(pools->Find(T(pool))), relative);
    };
    // Archers is offered in North, South and Empty, and Pikes only in North, so North holds two
    // entries.
    Mercenary* archers = add("Archers", 41, {2, 100, 1.5f, 2.0f, 10, 3});
    Mercenary* pikes = add("Pikes", 42, {0, 50, 0.25f, 0.5f, 4, 1});
    offer(archers, "North", {1, -20, -0.5f, 0.25f, 2, 0});
    offer(pikes, "North", {-1, 5, 0.0f, 1.0f, -1, 2});
    offer(archers, "South", {0, 0, 0.0f, 0.0f, 0, 0});
    offer(archers, "Empty", {0, 10, 0.0f, 0.0f, 0, 0});

    // Both editors are children of this frame, so destroying the frame destroys them.
    parent = new RecordingParent;
    mercenaryEditor = new MercenaryEditor(parent, 1, wxS("Mottler"), wxDefaultPosition, wxDefaultSize,
                                          MercenaryEditor::kStyle);
    mercenaryEditor->SetMercenaryMode(*model, unitNames);
    poolEditor = new MercenaryEditor(parent, 1, wxS("Mottler"), wxDefaultPosition, wxDefaultSize,
                                     MercenaryEditor::kStyle);
    poolEditor->SetPoolsMode(*pools, unitNames);
    guitest::PumpEvents();
}

void EditorTest::TearDown()
{
    // The editors go before the model they show, as in the main window.
    if (parent)
        parent->Destroy();
    // Pumping lets the frame's delayed deletion finish before the model the editors show is
    // released.
    guitest::PumpEvents();
    model.reset();
    EntryClipboard::Instance().Clear();
}

// This returns nullptr when the mercenary is unknown or has no entry whose pool name matches.
PoolEntry* EditorTest::EntryOf(const char* mercenary, const char* pool) const
{
    Mercenary* m = model->Find(T(mercenary));
    if (!m)
        return nullptr;
    for (PoolEntry* entry : m->Entries()) {
        if (entry->PoolName() == T(pool))
            return entry;
    }
    return nullptr;
}

std::vector<std::string> EditorTest::RowTexts(MercenaryEditor* editor, int row) const
{
    std::vector<std::string> texts;
    // A row is read across every grid column, so the result's size follows the editor's current
    // column count.
    for (int column = 0; column < editor->Grid()->GetNumberCols(); ++column)
        texts.push_back(Utf8(editor->Grid()->GetCellValue(row, column)));
    return texts;
}

std::vector<std::string> EditorTest::ColumnTexts(MercenaryEditor* editor, int column) const
{
    std::vector<std::string> texts;
    for (int row = 0; row < editor->Grid()->GetNumberRows(); ++row)
        texts.push_back(Utf8(editor->Grid()->GetCellValue(row, column)));
    return texts;
}

wxColour EditorTest::Background(MercenaryEditor* editor, int row, int column) const
{
    return editor->Grid()->GetCellBackgroundColour(row, column);
}

// The menu command goes straight to the editor, as a choice from its context menu would.
void EditorTest::SendMenu(MercenaryEditor* editor, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(editor);
    editor->ProcessWindowEvent(event);
    guitest::PumpEvents();
}

// A missing name fails the test and returns. The selection is set before the command is sent, so
// the handler reads the same choice.
void EditorTest::ChooseInCombo(MercenaryEditor* editor, const char* name)
{
    const int index = editor->Combo()->FindString(T(name), true);
    ASSERT_NE(wxNOT_FOUND, index) << name;
    editor->Combo()->SetSelection(index);
    guitest::SendCommand(editor->Combo(), wxEVT_COMBOBOX, index, T(name));
}

void EditorTest::ToggleShowRealData(MercenaryEditor* editor, bool on)
{
    // SetValue sends no event, so the check box command is sent by hand, with 1 or 0 as its
    // integer.
    editor->ShowRealDataBox()->SetValue(on);
    guitest::SendCommand(editor->ShowRealDataBox(), wxEVT_CHECKBOX, on ? 1 : 0);
}

namespace {

// A left click sent to one of the grid's label windows, as its mouse
// handling receives it.
void ClickLabelWindow(wxWindow* labels, const wxPoint& position)
{
    // A press and then a release, with the left button down only on the press.
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent event(type);
        event.SetPosition(position);
        event.SetLeftDown(type == wxEVT_LEFT_DOWN);
        event.SetEventObject(labels);
        labels->ProcessWindowEvent(event);
    }
    guitest::PumpEvents();
}

} // namespace

// x is the column's middle converted to scrolled coordinates, so the click lands on the right
// label even when the grid is scrolled; y is the middle of the label row.
void EditorTest::ClickColumnLabel(MercenaryEditor* editor, int column)
{
    wxGrid* grid = editor->Grid();
    const wxRect cell = grid->CellToRect(0, column);
    int x = 0;
    int y = 0;
    grid->CalcScrolledPosition(cell.x + cell.width / 2, 0, &x, &y);
    ClickLabelWindow(grid->GetGridColLabelWindow(), wxPoint(x, grid->GetColLabelSize() / 2));
}

wxPoint EditorTest::RowLabelPoint(MercenaryEditor* editor, int row) const
{
    wxGrid* grid = editor->Grid();
    const wxRect cell = grid->CellToRect(row, 0);
    int x = 0;
    int y = 0;
    // y is the row's middle converted to scrolled coordinates, and x is the middle of the
    // row-label column.
    grid->CalcScrolledPosition(0, cell.y + cell.height / 2, &x, &y);
    return wxPoint(grid->GetRowLabelSize() / 2, y);
}

void EditorTest::ClickRowLabel(MercenaryEditor* editor, int row)
{
    ClickLabelWindow(editor->Grid()->GetGridRowLabelWindow(), RowLabelPoint(editor, row));
}

void EditorTest::DoubleClickCell(MercenaryEditor* editor, int row, int column)
{
    // The double click is sent to the grid as a grid event, not as mouse input.
    wxGridEvent event(editor->Grid()->GetId(), wxEVT_GRID_CELL_LEFT_DCLICK, editor->Grid(), row, column);
    editor->Grid()->ProcessWindowEvent(event);
    guitest::PumpEvents();
}

void EditorTest::TypeIntoCell(MercenaryEditor* editor, int row, int column, const wxString& text)
{
    TypeIntoGridCell(editor, row, column, text);
}

void TypeIntoGridCell(MercenaryEditor* editor, int row, int column, const wxString& text)
{
    StartTypingIntoGridCell(editor, row, column, text);
    // Closing the edit control hands the typed text to the grid as a finished edit.
    editor->Grid()->DisableCellEditControl();
    guitest::PumpEvents();
}

// The edit control is left open, so a test can check state in the middle of an edit.
void StartTypingIntoGridCell(MercenaryEditor* editor, int row, int column, const wxString& text)
{
    wxGrid* grid = editor->Grid();
    grid->SetGridCursor(row, column);
    // A cell that cannot be edited fails the test here.
    ASSERT_TRUE(grid->CanEnableCellControl()) << row << "," << column;
    grid->EnableCellEditControl();
    ASSERT_TRUE(grid->IsCellEditControlEnabled());
    wxGridCellEditor* cellEditor = grid->GetCellEditor(row, column);
    auto* entry = dynamic_cast<wxTextCtrl*>(cellEditor->GetControl());
    // GetCellEditor returns a counted reference, and DecRef gives it back; the control itself
    // stays with the grid.
    cellEditor->DecRef();
    // Cells whose editor is not a text control fail here.
    ASSERT_NE(nullptr, entry);
    entry->SetValue(text);
}

int ExpectTextEntry::OnInvoked(wxTextEntryDialog* dialog) const
{
    // The count rises with every showing, while caption and initial value hold the latest one.
    ++shown_->count;
    shown_->caption = Utf8(dialog->GetTitle());
    shown_->initial = Utf8(dialog->GetValue());
    // The message is rebuilt from all the dialog's static texts, so only the last showing's text
    // remains.
    shown_->message.clear();
    for (wxWindow* child : dialog->GetChildren()) {
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            shown_->message += Utf8(text->GetLabel());
    }
    // The preset answer is put into the dialog before the preset button is returned.
    dialog->SetValue(answer_);
    return button_;
}

int ExpectMessage::OnInvoked(wxMessageDialog* dialog) const
{
    ++shown_->count;
    // Messages pile up across showings, while caption and style keep only the last dialog's.
    shown_->texts.push_back(Utf8(dialog->GetMessage()));
    shown_->caption = Utf8(dialog->GetCaption());
    shown_->style = dialog->GetMessageDialogStyle();
    return answer_;
}

} // namespace editortest
