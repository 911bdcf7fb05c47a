// The mercenary editor's editing commands and the events they
// send to the main window. The arithmetic, the copy slots and the cell copies
// are decided in levyscope/mercenary; here they reach the grid, the model and
// the dialogs.
#include "levyscope/ui/mercenary_editor.h"

#include <memory>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include "levyscope/mercenary/entry_clipboard.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/pool_list.h"
#include "levyscope/mercenary/unit_names.h"
#include "levyscope/ui/add_unit_dialog.h"
#include "levyscope/ui/editor_combo_box.h"
#include "levyscope/ui/editor_events.h"
#include "levyscope/ui/mercenary_grid_table.h"

namespace {

// The editor's message, and on a line of its own the reason when one is
// known.
void ShowError(const wxString& text, const wxString& reason = wxString())
{
    // Example: AddPool's refused name shows "Couldn't add Pool. Try different pool name." with the
    // reason from PoolList::Add on a second line. An empty reason leaves the first line alone, as
    // OnDelete's errors always do.
    wxMessageBox(reason.empty() ? text : text + wxS("\n") + reason, wxS("Error!"), wxOK | wxICON_ERROR, nullptr);
}

// A text-entry dialog of the editor: OK and Cancel, centred, starting with
// the combo box's text. False on Cancel.
bool AskName(wxWindow* parent, const wxString& caption, const wxString& message, const wxString& initial,
             wxString& answer)
{
    wxTextEntryDialog dialog(parent, message, caption, initial, wxOK | wxCANCEL | wxCENTRE);
    // Cancel, or closing the dialog any other way, returns false and leaves `answer` as it was.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    answer = dialog.GetValue();
    return true;
}

} // namespace

// The id says what changed and the string can carry a name, as EDITOR_OPEN_POOL does. ProcessEvent
// runs the parent's handlers before returning. An editor without a parent sends nothing.
void MercenaryEditor::Notify(wxEventType type, int id, const wxString& text)
{
    wxWindow* parent = GetParent();
    if (!parent)
        return;
    wxCommandEvent event(type, id);
    event.SetEventObject(this);
    event.SetString(text);
    parent->GetEventHandler()->ProcessEvent(event);
}

int MercenaryEditor::ValuesChangedEventId() const
{
    // Pools mode reports pool changes; mercenary mode reports mercenary changes.
    // NamesChangedEventId below picks its id the same way.
    return mode_ == EditorMode::Pools ? EDITOR_POOL_VALUES_CHANGED : EDITOR_MERCENARY_VALUES_CHANGED;
}

int MercenaryEditor::NamesChangedEventId() const
{
    return mode_ == EditorMode::Pools ? EDITOR_POOL_NAMES_CHANGED : EDITOR_MERCENARY_NAMES_CHANGED;
}

// --- Cell edits -------------------------------------------------------------------

void MercenaryEditor::ApplyCell(int row, int column)
{
    // table_ and grid_ are used below, so an editor made without controls builds them first.
    EnsureControls();
    if (readOnly_ || !HasMode() || row < 0 || row >= table_->RowCount())
        return;
    // The entry of the row, in the object the grid shows.
    if (!SelectShown())
        return;
    // The row kind decides which values are read and later written. In pools mode every row is an
    // entry of the shown pool. In mercenary mode the Base row stands for the mercenary's universal
    // values, and any other row is one of its entries.
    const RowKind kind = table_->Row(row).kind;
    MercValues current;
    MercValues base;
    if (mode_ == EditorMode::Pools) {
        // The id column's text names the entry. Text that yields no id, or an id the selected
        // object lacks, stores nothing.
        const auto id = EntryIdOfText(table_->GetValue(row, kIdColumn));
        if (!id || !poolList_->SelectEntryOfSelected(*id))
            return;
        if (!poolList_->SelectedEntryValues(current) || !poolList_->SelectedEntryUniversalValues(base))
            return;
    } else if (kind == RowKind::Base) {
        // For the Base row the universal values are both the values being edited and the base they
        // are compared with.
        current = base = mercenaryList_->SelectedUniversalValues();
    } else {
        const auto id = EntryIdOfText(table_->GetValue(row, kIdColumn));
        if (!id || !mercenaryList_->SelectEntryOfSelected(*id))
            return;
        current = mercenaryList_->SelectedEntryValues();
        base = mercenaryList_->SelectedUniversalValues();
    }

    // ApplyCellEdit reads the cell's text against the current and base values, taking into account
    // whether real data is shown. It returns the new values, and may also return a rewritten cell
    // text and a shade.
    const CellEditResult edit = ApplyCellEdit(mode_, kind, column, table_->GetValue(row, column), current,
                                              base, ShowsRealData());
    // Nothing changed, so neither the grid nor the model is written.
    if (!edit.changesValue)
        return;
    if (edit.rewrittenText)
        grid_->SetCellValue(row, column, *edit.rewrittenText);
    if (edit.shade) {
        // The shade is kept in the table. The attribute and the block are refreshed so that the
        // grid repaints that one cell.
        table_->SetShade(row, column, *edit.shade);
        grid_->RefreshAttr(row, column);
        grid_->RefreshBlock(row, column, row, column);
    }
    // The values go back to the same place they were read from: the pool entry, the universal
    // values or the mercenary entry.
    if (mode_ == EditorMode::Pools)
        poolList_->SetSelectedEntryValues(edit.values);
    else if (kind == RowKind::Base)
        mercenaryList_->SetSelectedUniversalValues(edit.values);
    else
        mercenaryList_->SetSelectedEntryValues(edit.values);
}

void MercenaryEditor::OnCellChange(wxGridEvent& event)
{
    // The cells follow a switch to read-only at the next refresh, which ends
    // an open edit first: an edit ended while read-only is not stored, and
    // the vetoed change puts the cell's old text back.
    if (readOnly_) {
        event.Veto();
        return;
    }
    // The parent is told even when ApplyCell stored nothing, for example because the text left the
    // values as they were.
    ApplyCell(event.GetRow(), event.GetCol());
    Notify(wxEVT_COMBOBOX, ValuesChangedEventId());
}

void MercenaryEditor::OnCellDoubleClick(wxGridEvent& event)
{
    const int row = event.GetRow();
    const int column = event.GetCol();
    // Cells outside the table, and any cell that is not the name of an entry row, pass the event
    // on to the grid unchanged.
    if (!HasMode() || row < 0 || row >= table_->RowCount()) {
        event.Skip();
        return;
    }
    const auto id = EntryIdOfText(table_->GetValue(row, kIdColumn));
    if (!id || column != kNameColumn || table_->Row(row).kind != RowKind::Entry) {
        event.Skip();
        return;
    }
    const wxString name = table_->GetValue(row, column);
    // If the entry cannot be selected, a message is shown, but the open event is still sent with
    // the row's name. A pool row names a mercenary, and a mercenary row names a pool, so the
    // parent opens the other editor.
    bool selected = SelectShown();
    if (mode_ == EditorMode::Pools) {
        selected = selected && poolList_->SelectEntryOfSelected(*id);
        if (!selected)
            wxMessageBox(wxS("Fatal Error"), wxS("Message"), wxOK, nullptr);
        Notify(wxEVT_COMBOBOX, EDITOR_OPEN_MERCENARY, name);
    } else {
        selected = selected && mercenaryList_->SelectEntryOfSelected(*id);
        if (!selected)
            wxMessageBox(wxS("Fatal Error"), wxS("Message"), wxOK, nullptr);
        Notify(wxEVT_COMBOBOX, EDITOR_OPEN_POOL, name);
    }
}

// --- Copy and paste of pool entries --------------------------------------------------

void MercenaryEditor::OnCopyPools(wxCommandEvent&)
{
    if (!CanCopyPools())
        return;
    const std::vector<int> rows = SelectedRows();
    std::vector<std::optional<int32_t>> ids;
    ids.reserve(rows.size());
    // Each selected row keeps one slot, and it is empty when the row is past the table or has no
    // id. For example, rows {2, 5} with only 2 holding an id give {id, nullopt}.
    for (int row : rows)
        ids.push_back(row < table_->RowCount() ? EntryIdOfText(table_->GetValue(row, kIdColumn))
                                               : std::nullopt);
    EntryClipboard& clipboard = EntryClipboard::Instance();
    // The entries are taken from the object the grid shows. With no shown object, the clipboard
    // still gets as many empty slots as rows were selected.
    if (Pool* pool = mode_ == EditorMode::Pools ? ShownPool() : nullptr)
        clipboard.Fill(pool->Entries(), ids);
    else if (Mercenary* mercenary = mode_ == EditorMode::Mercenary ? ShownMercenary() : nullptr)
        clipboard.Fill(mercenary->Entries(), ids);
    else
        clipboard.FillEmpty(rows.size());
}

void MercenaryEditor::OnPastePools(wxCommandEvent&)
{
    EntryClipboard& clipboard = EntryClipboard::Instance();
    if (!CanPastePools() || !HasMode())
        return;
    wxString name;
    if (mode_ == EditorMode::Pools) {
        Pool* pool = ShownPool();
        if (!pool)
            return;
        // The clipboard writes into the shown object, and the grid is rebuilt by its name so that
        // the pasted entries appear.
        clipboard.PasteIntoPool(*pool);
        name = pool->Name();
    } else {
        Mercenary* mercenary = ShownMercenary();
        if (!mercenary)
            return;
        clipboard.PasteIntoMercenary(*mercenary);
        name = mercenary->Name();
    }
    RefreshGrid(name);
}

// --- Copy and paste of cells -----------------------------------------------------------

void MercenaryEditor::OnCopyCells(wxCommandEvent&)
{
    const std::vector<GridCellPos> cells = SelectedCells();
    // Cleared empties the copied positions only. Invalid keeps the earlier copy. Copied replaces
    // both positions and texts.
    switch (DecideCopyCells(cells)) {
    case CopyCellsOutcome::Cleared:
        copiedCells_.clear();
        break;
    case CopyCellsOutcome::Invalid:
        ShowError(wxS("Invalid Selection."));
        break;
    case CopyCellsOutcome::Copied:
        copiedCells_ = cells;
        copiedTexts_.clear();
        for (const GridCellPos& cell : cells)
            copiedTexts_.push_back(grid_->GetCellValue(cell.row, cell.column));
        break;
    }
}

void MercenaryEditor::OnPasteCells(wxCommandEvent&)
{
    if (!CanPasteCells())
        return;
    for (const CellWrite& write : PasteCellWrites(SelectedCells(), copiedCells_, copiedTexts_)) {
        if (write.cell.row >= table_->RowCount())
            continue;
        // The text goes into the grid first, because ApplyCell reads the value from the table.
        // Each pasted cell is then stored as a manual edit would be.
        grid_->SetCellValue(write.cell.row, write.cell.column, write.text);
        ApplyCell(write.cell.row, write.cell.column);
    }
}

// --- Removing entries ---------------------------------------------------------------------

void MercenaryEditor::OnDeleteEntries(wxCommandEvent&)
{
    if (!HasMode() || !CanDeleteEntries())
        return;
    // If the shown object is gone, nothing is removed, yet the grid is still refreshed and the
    // parent told. Row indices stay valid through the loop because the table is not rebuilt until
    // after it.
    if (SelectShown()) {
        for (int row : SelectedRows()) {
            // The Base row and rows past the table are skipped, so only listed entries with a
            // readable id are removed.
            if (row >= table_->RowCount() || table_->Row(row).kind != RowKind::Entry)
                continue;
            const auto id = EntryIdOfText(table_->GetValue(row, kIdColumn));
            if (!id)
                continue;
            if (mode_ == EditorMode::Pools)
                poolList_->RemoveEntryFromSelected(*id);
            else
                mercenaryList_->DeleteEntryOfSelected(*id);
        }
    }
    RefreshShown();
    Notify(wxEVT_COMBOBOX, ValuesChangedEventId());
}

// --- Add, Rename, Delete ------------------------------------------------------------------

// The combo box offers "Add", "Rename" and "Delete" only while editable; a
// command that arrives otherwise while read-only does nothing.

void MercenaryEditor::OnAdd(wxCommandEvent&)
{
    if (readOnly_)
        return;
    if (mode_ == EditorMode::Pools && poolList_)
        AddPool();
    else if (mode_ == EditorMode::Mercenary && mercenaryList_)
        AddMercenaries();
}

void MercenaryEditor::AddPool()
{
    wxString input;
    // The dialog starts with the combo box's text. If the derived name equals that text, for
    // instance when OK is pressed without typing, no pool is added.
    if (!AskName(this, wxS("Create New Pool."), wxS("Enter new Pool name."), ComboText(), input))
        return;
    const wxString name = PoolNameFromInput(input);
    if (name == ComboText())
        return;
    // PoolList::Add refuses a name that table `Pools` could not hold, and
    // says why.
    wxString problem;
    if (!poolList_->Add(name, &problem)) {
        ShowError(wxS("Couldn't add Pool. Try different pool name."), problem);
        return;
    }
    // All names are listed again with the new pool among them. The combo box's text becomes empty
    // and the grid keeps what it showed.
    RefillCombo();
    Notify(EVT_EDITOR_CHANGED, EDITOR_POOL_NAMES_CHANGED);
}

void MercenaryEditor::AddMercenaries()
{
    // Without unit names there is nothing for the Select Unit dialog to offer.
    if (!unitNames_)
        return;
    std::vector<int32_t> ids;
    if (UnitChooser()->ChooseUnits(*unitNames_, ids) != wxID_OK)
        return;
    for (int32_t id : ids) {
        // A new mercenary is made for each chosen unit and takes the unit's id, name and type.
        const UnitName unit = unitNames_->FindById(id);
        auto mercenary = std::make_unique<Mercenary>();
        mercenary->SetId(unit.id);
        mercenary->SetName(unit.name);
        mercenary->SetEduType(unit.eduType);
        mercenaryList_->Add(mercenary); // a refused one goes with `mercenary`
    }
    // The text is saved before the list is refilled and shown again afterwards, so the grid and
    // combo box keep showing the same mercenary. Freeze and Thaw keep the refill from being drawn
    // item by item.
    const wxString text = ComboText();
    combo_->Freeze();
    FillComboSorted(mercenaryList_->Names());
    ShowComboText(text);
    combo_->Thaw();
    Notify(EVT_EDITOR_CHANGED, EDITOR_MERCENARY_NAMES_CHANGED);
}

void MercenaryEditor::OnRename(wxCommandEvent&)
{
    if (readOnly_ || !HasMode())
        return;
    const wxString old = ComboText();
    // The waiting names go in first so that FindString, which ignores case here, can find the old
    // name. An empty or unlisted text renames nothing.
    AppendWaitingNames();
    const int position = combo_->FindString(old, false);
    if (position == wxNOT_FOUND)
        return;
    const bool pools = mode_ == EditorMode::Pools;
    wxString input;
    if (!AskName(this, pools ? wxS("Rename Pool.") : wxS("Rename Mercenary."),
                 pools ? wxS("Enter new Pool name.") : wxS("Enter new Mercenary name."), old, input))
        return;
    // Only a pool name goes through PoolNameFromInput; a mercenary name is taken as typed.
    const wxString name = pools ? PoolNameFromInput(input) : input;
    if (name == old)
        return;
    // The shown object is renamed; PoolList::RenameSelected refuses a name
    // that table `Pools` could not hold, and says why.
    wxString problem;
    // When the shown object is no longer listed, the rename is never tried and `problem` stays
    // empty. A mercenary rename gives no reason either way.
    const bool renamed = SelectShown() && (pools ? poolList_->RenameSelected(name, &problem)
                                                 : mercenaryList_->RenameSelected(name));
    if (!renamed) {
        ShowError(pools ? wxS("Please choose diferent name or select pool.")
                        : wxS("Please choose diferent name or select mercenary."),
                  problem);
        return;
    }
    // The found item is rewritten in place, so the list is not sorted again until the next refill.
    combo_->SetString(static_cast<unsigned>(position), name);
    ShowComboText(name);
    Notify(EVT_EDITOR_CHANGED, NamesChangedEventId());
}

void MercenaryEditor::OnDelete(wxCommandEvent&)
{
    if (readOnly_ || !HasMode())
        return;
    EntryClipboard& clipboard = EntryClipboard::Instance();
    // The question is asked only when the clipboard holds copies. Answering No deletes nothing.
    if (clipboard.Count() != 0 &&
        wxMessageBox(wxS("Deleting this object may clear Clipboard data. Continue?"), wxS("Warning!"),
                     wxYES_NO, nullptr) != wxYES)
        return;
    const bool pools = mode_ == EditorMode::Pools;
    bool deleted = false;
    if (pools) {
        Pool* pool = ShownPool();
        // The clipboard drops its copies of the shown object before the list deletes it.
        clipboard.RemoveCopiesOf(pool);
        // The shown object is selected by pointer and then deleted. A failure at any step shows
        // the error and leaves the grid as it was.
        deleted = pool && poolList_->SelectPool(pool) && poolList_->DeleteSelected();
    } else {
        Mercenary* mercenary = ShownMercenary();
        clipboard.RemoveCopiesOf(mercenary);
        deleted = mercenary && mercenaryList_->SelectMercenary(mercenary) && mercenaryList_->DeleteSelected();
    }
    if (!deleted) {
        ShowError(pools ? wxS("Couldn't delete Pool.") : wxS("Couldn't delete Mercenary."));
        return;
    }
    // The pointers are cleared because the object is gone. The rows are removed under Freeze, and
    // RefillCombo drops the deleted name and empties the text.
    shownPool_ = nullptr;
    shownMercenary_ = nullptr;
    grid_->Freeze();
    table_->RemoveAllRows();
    grid_->Thaw();
    RefillCombo();
    Notify(EVT_EDITOR_CHANGED, NamesChangedEventId());
}
