// The mercenary editor's controls, modes, showing and sorting, the enabled
// states of its menu items, and its combo box and "ShowRealData" switch.
#include "levyscope/ui/mercenary_editor.h"

#include <algorithm>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "levyscope/db/text.h"
#include "levyscope/mercenary/entry_clipboard.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/pool_list.h"
#include "levyscope/ui/add_unit_dialog.h"
#include "levyscope/ui/editor_combo_box.h"
#include "levyscope/ui/editor_events.h"
#include "levyscope/ui/mercenary_grid_table.h"

wxBEGIN_EVENT_TABLE(MercenaryEditor, wxDialog)
    EVT_GRID_CELL_RIGHT_CLICK(MercenaryEditor::OnCellRightClick)
    EVT_GRID_CELL_LEFT_DCLICK(MercenaryEditor::OnCellDoubleClick)
    EVT_GRID_LABEL_LEFT_CLICK(MercenaryEditor::OnLabelLeftClick)
    EVT_CLOSE(MercenaryEditor::OnClose)
    EVT_MENU(MercenaryEditor::ID_COPY_POOLS, MercenaryEditor::OnCopyPools)
    EVT_UPDATE_UI(MercenaryEditor::ID_COPY_POOLS, MercenaryEditor::OnUpdateCopyPools)
    EVT_MENU(MercenaryEditor::ID_PASTE_POOLS, MercenaryEditor::OnPastePools)
    EVT_UPDATE_UI(MercenaryEditor::ID_PASTE_POOLS, MercenaryEditor::OnUpdatePastePools)
    EVT_MENU(MercenaryEditor::ID_COPY_CELLS, MercenaryEditor::OnCopyCells)
    EVT_UPDATE_UI(MercenaryEditor::ID_COPY_CELLS, MercenaryEditor::OnUpdateCopyCells)
    EVT_MENU(MercenaryEditor::ID_PASTE_CELLS, MercenaryEditor::OnPasteCells)
    EVT_UPDATE_UI(MercenaryEditor::ID_PASTE_CELLS, MercenaryEditor::OnUpdatePasteCells)
    EVT_MENU(MercenaryEditor::ID_DELETE_ENTRIES, MercenaryEditor::OnDeleteEntries)
    EVT_UPDATE_UI(MercenaryEditor::ID_DELETE_ENTRIES, MercenaryEditor::OnUpdateDeleteEntries)
    EVT_MENU(MercenaryEditor::ID_REFRESH, MercenaryEditor::OnRefresh)
    EVT_MENU(MercenaryEditor::ID_ADD, MercenaryEditor::OnAdd)
    EVT_MENU(MercenaryEditor::ID_RENAME, MercenaryEditor::OnRename)
    EVT_MENU(MercenaryEditor::ID_DELETE, MercenaryEditor::OnDelete)
    EVT_CHECKBOX(MercenaryEditor::ID_SHOW_REAL_DATA, MercenaryEditor::OnShowRealData)
    EVT_GRID_LABEL_RIGHT_CLICK(MercenaryEditor::OnLabelRightClick)
    EVT_GRID_CELL_CHANGED(MercenaryEditor::OnCellChange)
    EVT_GRID_SELECT_CELL(MercenaryEditor::OnSelectCell)
    EVT_COMBOBOX(MercenaryEditor::ID_COMBO, MercenaryEditor::OnComboSelected)
wxEND_EVENT_TABLE()

namespace {

struct ColumnLayout {
    const wxChar* label; // none: the label comes with the mode
    int width;           // 0: the default width
};

// Column 1's label is set by the mode; column 6 keeps the default width.
constexpr ColumnLayout kColumns[kEditorColumns] = {
    {wxS("ID"), 30},          {nullptr, 60},           {wxS("Experiance"), 80}, {wxS("Cost"), 50},
    {wxS("Replenish Low"), 100}, {wxS("Replenish High"), 100}, {wxS("Max"), 0},  {wxS("Initial"), 60},
};

// The layout's pixel sizes, grown where the desktop theme needs more room for
// the control (GTK draws a combo box and a check box taller than 21 and 17
// pixels); the sizers keep the grown size as the smallest.
void AtLeastItsBestSize(wxWindow& control)
{
    wxSize size = control.GetSize();
    size.IncTo(control.GetBestSize());
    control.SetInitialSize(size);
}

} // namespace

MercenaryEditor::MercenaryEditor(wxWindow* parent, wxWindowID id, const wxString& title,
                                 const wxPoint& position, const wxSize& size, long style, Controls controls)
    : wxDialog(parent, id, title, position, size, style, wxS("dialog"))
{
    SetTitle(wxS("Mottler"));
    // The table holds the column labels and the rows with or without the
    // grid.
    table_ = new MercenaryGridTable;
    for (int column = 0; column < kEditorColumns; ++column) {
        if (kColumns[column].label)
            table_->SetColLabelValue(column, kColumns[column].label);
    }
    // Made with one (empty) row, as the toolkit's CreateGrid(1, 8) would.
    table_->SetRows(std::vector<EditorRow>(1));
    readOnly_ = true;
    sort_ = EditorSortState();
    Bind(wxEVT_SHOW, &MercenaryEditor::OnShow, this);

    if (controls == Controls::AtOnce) {
        EnsureControls();
    } else if (parent) {
        centreOnRectWhenMade_ = true;
        parentRectWhenMade_ = parent->GetScreenRect();
    }
}

MercenaryEditor::~MercenaryEditor()
{
    // The menus are the editor's; the combo box only points at one.
    if (combo_)
        combo_->SetPopupMenu(nullptr);
    delete cellMenu_;
    delete objectMenu_;
    if (!grid_)
        delete table_;
}

void MercenaryEditor::EnsureControls()
{
    if (grid_)
        return;

    outerSizer_ = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(outerSizer_);

    panel_ = new wxPanel(this, ID_PANEL, wxPoint(0, 0), wxSize(585, 363), wxTAB_TRAVERSAL | wxNO_BORDER,
                         wxS("panel"));
    outerSizer_->Add(panel_, 1, wxEXPAND | wxALL, 0);
    innerSizer_ = new wxBoxSizer(wxVERTICAL);
    panel_->SetSizer(innerSizer_);

    auto* box = new wxStaticBox(panel_, wxID_ANY, wxS("Universal"), wxDefaultPosition, wxDefaultSize, 0,
                                wxS("groupBox"));
    universalBox_ = new wxStaticBoxSizer(box, wxHORIZONTAL);
    innerSizer_->Add(universalBox_, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);

    combo_ = new EditorComboBox(box, ID_COMBO, wxString(), wxPoint(10, 20), wxSize(200, 21), 0, nullptr,
                                wxCB_READONLY, wxDefaultValidator, wxS("ComboControl"));
    AtLeastItsBestSize(*combo_);
    universalBox_->Add(combo_, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    grid_ = new wxGrid(panel_, ID_GRID, wxPoint(5, 56), wxSize(566, 224), wxWANTS_CHARS, wxS("grid"));
    grid_->SetDefaultColSize(50, false);
    grid_->SetDefaultRowSize(25, false);
    grid_->SetRowLabelSize(25);
    grid_->SetColLabelSize(20);
    // The rows held so far arrive once the grid has the table, as every later
    // change does (the grid's current cell follows them the same way).
    std::vector<EditorRow> rows = table_->TakeRows();
    grid_->SetTable(table_, true, wxGrid::wxGridSelectCells);
    table_->SetRows(std::move(rows));
    innerSizer_->Add(grid_, 8, wxEXPAND | wxALL, 5);

    showRealData_ = new wxCheckBox(panel_, ID_SHOW_REAL_DATA, wxS("ShowRealData"), wxPoint(242, 290),
                                   wxSize(92, 17), 0, wxDefaultValidator, wxS("ShowRealData"));
    AtLeastItsBestSize(*showRealData_);
    innerSizer_->Add(showRealData_, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    objectMenu_ = new wxMenu;
    objectMenu_->Append(ID_ADD, wxS("Add"));
    objectMenu_->Append(ID_RENAME, wxS("Rename"));
    objectMenu_->Append(ID_DELETE, wxS("Delete"));

    cellMenu_ = new wxMenu;
    cellMenu_->Append(ID_COPY_POOLS, wxS("Copy Pools"));
    cellMenu_->Append(ID_PASTE_POOLS, wxS("Paste Pools"));
    cellMenu_->AppendSeparator();
    cellMenu_->Append(ID_COPY_CELLS, wxS("Copy Cells"));
    cellMenu_->Append(ID_PASTE_CELLS, wxS("Paste Cells"));
    cellMenu_->AppendSeparator();
    cellMenu_->Append(ID_DELETE_ENTRIES, wxS("Delete Pool"));
    cellMenu_->AppendSeparator();
    cellMenu_->Append(ID_REFRESH, wxS("Refresh"));

    // Fits the window and makes that size its smallest, from one computation
    // of the sizer's size (a Fit first would compute it once more).
    outerSizer_->SetSizeHints(this);
    if (centreOnRectWhenMade_)
        CentreAsWhenMade();
    else
        Centre(wxBOTH);

    for (int column = 0; column < kEditorColumns; ++column) {
        if (kColumns[column].width)
            grid_->SetColSize(column, kColumns[column].width);
    }
    grid_->Bind(wxEVT_KEY_UP, [](wxKeyEvent& event) { event.Skip(); });

    // What was set meanwhile, in the order it would have reached the
    // controls (the layout above is the one of the "Universal" label).
    if (!boxLabel_.empty())
        box->SetLabel(boxLabel_);
    if (!comboText_.empty())
        combo_->ChangeValue(comboText_);
    comboText_.clear();
    combo_->SetPopupMenu(readOnly_ ? nullptr : objectMenu_);
}

void MercenaryEditor::CentreAsWhenMade()
{
    // Centred on the main window where it was then, even when it has moved
    // since; on the screen, as the toolkit's centring keeps it.
    wxWindow* parent = GetParent();
    if (parent->GetScreenRect() == parentRectWhenMade_) {
        Centre(wxBOTH);
        return;
    }
    wxRect rect = GetRect().CentreIn(parentRectWhenMade_, wxBOTH);
    const int display = wxDisplay::GetFromWindow(parent);
    const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    if (!screen.Contains(rect.GetTopLeft())) {
        rect.x = std::max(rect.x, screen.x);
        rect.y = std::max(rect.y, screen.y);
    }
    Move(rect.GetTopLeft());
}

bool MercenaryEditor::Show(bool show)
{
    if (show)
        EnsureControls();
    return wxDialog::Show(show);
}

wxGrid* MercenaryEditor::Grid()
{
    EnsureControls();
    return grid_;
}

MercenaryGridTable* MercenaryEditor::Table()
{
    EnsureControls();
    return table_;
}

wxCheckBox* MercenaryEditor::ShowRealDataBox()
{
    EnsureControls();
    return showRealData_;
}

wxMenu* MercenaryEditor::CellMenu()
{
    EnsureControls();
    return cellMenu_;
}

wxMenu* MercenaryEditor::ObjectMenu()
{
    EnsureControls();
    return objectMenu_;
}

AddUnitDialog* MercenaryEditor::UnitChooser()
{
    // Not made with the editor: building it costs a third of the editor's
    // own controls, paid for both editors at every rebuild of the mercenary
    // data, while most editors never run it. Made here it is centred on the
    // editor where the editor is now.
    if (!unitChooser_) {
        EnsureControls();
        unitChooser_ = new AddUnitDialog(this, 1, wxS("Select Unit"), wxDefaultPosition, wxDefaultSize,
                                         wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER);
    }
    return unitChooser_;
}

void MercenaryEditor::SetModeLabels(const wxString& title, const wxString& box, const wxString& nameColumn)
{
    SetTitle(title);
    if (!grid_) {
        boxLabel_ = box;
        table_->SetColLabelValue(kNameColumn, nameColumn);
        return;
    }
    universalBox_->GetStaticBox()->SetLabel(box);
    grid_->SetColLabelValue(kNameColumn, nameColumn);
}

void MercenaryEditor::SetPoolsMode(PoolList& pools, const UnitNameList& unitNames)
{
    poolList_ = &pools;
    mercenaryList_ = nullptr;
    unitNames_ = &unitNames;
    mode_ = EditorMode::Pools;
    SetModeLabels(wxS("Pools Details"), wxS("Pools"), wxS("Merc Name"));
    RefillCombo();
}

void MercenaryEditor::SetMercenaryMode(MercenaryList& mercenaries, const UnitNameList& unitNames)
{
    mercenaryList_ = &mercenaries;
    poolList_ = nullptr;
    unitNames_ = &unitNames;
    mode_ = EditorMode::Mercenary;
    SetModeLabels(wxS("Mercenary Details"), wxS("Mercenaries"), wxS("Pool Name"));
    RefillCombo();
}

void MercenaryEditor::SetReadOnly(bool readOnly)
{
    // The switch comes from leaving Edit Mode, which then offers to export:
    // a value typed but not yet entered belongs to what is exported.
    if (readOnly)
        StoreOpenEdit();
    readOnly_ = readOnly;
    if (combo_)
        combo_->SetPopupMenu(readOnly ? nullptr : objectMenu_);
}

void MercenaryEditor::StoreOpenEdit()
{
    if (grid_ && grid_->IsCellEditControlEnabled())
        grid_->DisableCellEditControl();
}

// --- The combo box ------------------------------------------------------------

EditorComboBox* MercenaryEditor::Combo()
{
    EnsureControls();
    AppendWaitingNames();
    return combo_;
}

wxString MercenaryEditor::ComboText() const
{
    return combo_ ? combo_->GetValue() : comboText_;
}

void MercenaryEditor::ShowComboText(const wxString& text)
{
    // A read-only combo box on GTK ignores SetValue with a text that is not
    // one of its items (and with an empty one), and keeps showing an item's
    // old text after the item is renamed; ChangeValue shows any text (and
    // leaves no item selected).
    if (!combo_) {
        comboText_ = text;
        return;
    }
    combo_->ChangeValue(text);
    if (!namesWaiting_)
        SelectItemOfText();
}

void MercenaryEditor::SelectItemOfText()
{
    const wxString text = combo_->GetValue();
    const int index = text.empty() ? wxNOT_FOUND : combo_->FindString(text, true);
    if (index != wxNOT_FOUND)
        combo_->SetSelection(index);
}

namespace {

// Byte-wise and case-sensitive: the names as their bytes.
wxArrayString SortedByBytes(const wxArrayString& names)
{
    std::vector<std::pair<std::string, size_t>> keyed;
    keyed.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i)
        keyed.emplace_back(TextToBytes(names[i]), i);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    wxArrayString sorted;
    sorted.reserve(names.size());
    for (const auto& key : keyed)
        sorted.push_back(names[key.second]);
    return sorted;
}

} // namespace

void MercenaryEditor::FillComboSorted(wxArrayString names)
{
    if (combo_)
        combo_->Clear();
    waitingNames_.clear();
    namesWaiting_ = false;
    if (!IsShown()) {
        waitingNames_.swap(names);  // sorted when they go in
        namesWaiting_ = true;
    } else if (!names.empty()) {
        combo_->Append(SortedByBytes(names));
    }
}

void MercenaryEditor::AppendWaitingNames()
{
    if (!namesWaiting_ || !combo_)
        return;
    namesWaiting_ = false;
    wxArrayString names;
    names.swap(waitingNames_);
    if (!names.empty())
        combo_->Append(SortedByBytes(names));
    // The item of the text shown meanwhile is selected, as it would have
    // been had the names been there.
    SelectItemOfText();
}

void MercenaryEditor::OnShow(wxShowEvent& event)
{
    // Before the window is drawn or can take a click.
    if (event.IsShown())
        AppendWaitingNames();
    event.Skip();
}

void MercenaryEditor::RefillCombo()
{
    if (!HasMode())
        return;
    if (combo_)
        combo_->Freeze();
    FillComboSorted(mode_ == EditorMode::Pools ? poolList_->Names() : mercenaryList_->Names());
    ShowComboText(wxString());
    if (combo_)
        combo_->Thaw();
}

// --- Showing ---------------------------------------------------------------------

Pool* MercenaryEditor::ShownPool() const
{
    if (!poolList_ || !shownPool_)
        return nullptr;
    for (const auto& pool : poolList_->Pools()) {
        if (pool.get() == shownPool_)
            return shownPool_;
    }
    return nullptr;
}

Mercenary* MercenaryEditor::ShownMercenary() const
{
    if (!mercenaryList_ || !shownMercenary_)
        return nullptr;
    for (const auto& mercenary : mercenaryList_->Mercenaries()) {
        if (mercenary.get() == shownMercenary_)
            return shownMercenary_;
    }
    return nullptr;
}

bool MercenaryEditor::SelectShown()
{
    if (mode_ == EditorMode::Pools) {
        Pool* pool = ShownPool();
        return pool && poolList_->SelectPool(pool);
    }
    Mercenary* mercenary = ShownMercenary();
    return mercenary && mercenaryList_->SelectMercenary(mercenary);
}

bool MercenaryEditor::ShowsRealData() const
{
    return showRealData_ && showRealData_->GetValue();
}

void MercenaryEditor::RefreshGrid(const wxString& name)
{
    // Without controls the rows wait in the table, the text in comboText_.
    const bool controls = grid_ != nullptr;
    // A cell being edited is stored first, into the row it was typed in.
    StoreOpenEdit();

    const int currentRow = controls ? grid_->GetGridCursorRow() : -1;
    const int currentColumn = controls ? grid_->GetGridCursorCol() : -1;
    if (controls) {
        grid_->Freeze();
        grid_->BeginBatch();
    }
    table_->RemoveAllRows();
    shownPool_ = nullptr;
    shownMercenary_ = nullptr;
    ShowComboText(name);

    std::vector<EditorRow> rows;
    const bool showReal = ShowsRealData();
    if (mode_ == EditorMode::Pools && poolList_) {
        if (poolList_->Select(name)) {
            shownPool_ = poolList_->Find(name);
            SortEntries(shownPool_->Entries(), mode_, sort_.Column(), sort_.Ascending());
            rows = PoolRows(*shownPool_, showReal, readOnly_);
        }
    } else if (mode_ == EditorMode::Mercenary && mercenaryList_) {
        if (mercenaryList_->Select(name)) {
            shownMercenary_ = mercenaryList_->Find(name);
            SortEntries(shownMercenary_->Entries(), mode_, sort_.Column(), sort_.Ascending());
            rows = MercenaryRows(*shownMercenary_, showReal, readOnly_);
        }
    }
    table_->SetRows(std::move(rows));
    if (!controls)
        return;

    // The remembered current cell, or the last row when there are fewer.
    if (table_->RowCount() > 0 && currentRow >= 0 && currentColumn >= 0)
        grid_->SetGridCursor(std::min(currentRow, table_->RowCount() - 1), currentColumn);
    grid_->EndBatch();
    grid_->Thaw();
}

void MercenaryEditor::RefreshShown()
{
    RefreshGrid(ComboText());
}

// --- Selections ---------------------------------------------------------------

std::vector<int> MercenaryEditor::SelectedRows() const
{
    const wxArrayInt rows = grid_->GetSelectedRows();
    return std::vector<int>(rows.begin(), rows.end());
}

std::vector<GridCellPos> MercenaryEditor::SelectedCells() const
{
    const wxGridCellCoordsArray cells = grid_->GetSelectedCells();
    std::vector<GridCellPos> positions;
    positions.reserve(cells.size());
    for (size_t i = 0; i < cells.size(); ++i)
        positions.push_back({cells[i].GetRow(), cells[i].GetCol()});
    return positions;
}

// --- Mouse on the grid ------------------------------------------------------------

void MercenaryEditor::OnCellRightClick(wxGridEvent&)
{
    // The toolkit brings the items of a popup menu up to date when it opens
    // only in a frame, never in a dialog such as this one: they are asked
    // for here, before the menu shows. At the mouse position.
    cellMenu_->UpdateUI(GetEventHandler());
    grid_->PopupMenu(cellMenu_);
}

void MercenaryEditor::OnLabelRightClick(wxGridEvent& event)
{
    OnCellRightClick(event);
}

void MercenaryEditor::OnLabelLeftClick(wxGridEvent& event)
{
    const int row = event.GetRow();
    const int column = event.GetCol();
    if (column >= 0 && row < 0) {
        // A column label sorts; the toolkit's column selection does not happen.
        sort_.ClickColumn(column);
        RefreshShown();
        return;
    }
    if (row >= 0 && column < 0 && row < table_->RowCount() && table_->Row(row).kind != RowKind::Entry)
        return; // the "Base Data" row and the sums row cannot be selected
    event.Skip();
}

void MercenaryEditor::OnSelectCell(wxGridEvent& event)
{
    event.Skip();
}

void MercenaryEditor::OnClose(wxCloseEvent& event)
{
    // Never destroyed by the user: the main window owns the editor.
    if (event.CanVeto())
        event.Veto();
    Hide();
}

void MercenaryEditor::OnRefresh(wxCommandEvent&)
{
    RefreshShown();
}

// --- Menu items' states ------------------------------------------------------------

bool MercenaryEditor::CanCopyPools() const
{
    return !readOnly_ && grid_ && !SelectedRows().empty();
}

bool MercenaryEditor::CanPastePools() const
{
    return !readOnly_ && EntryClipboard::Instance().Count() > 0;
}

bool MercenaryEditor::CanPasteCells() const
{
    // While editable with nothing copied or no cell selected there is
    // nothing to paste: disabled then, like the other items.
    return !readOnly_ && grid_ && !copiedCells_.empty() && !copiedTexts_.empty() && !SelectedCells().empty();
}

bool MercenaryEditor::CanDeleteEntries() const
{
    return !readOnly_ && grid_ && !SelectedRows().empty();
}

void MercenaryEditor::OnUpdateCopyPools(wxUpdateUIEvent& event)
{
    event.Enable(CanCopyPools());
}

void MercenaryEditor::OnUpdatePastePools(wxUpdateUIEvent& event)
{
    event.Enable(CanPastePools());
}

void MercenaryEditor::OnUpdateCopyCells(wxUpdateUIEvent& event)
{
    event.Enable(!SelectedCells().empty());
}

void MercenaryEditor::OnUpdatePasteCells(wxUpdateUIEvent& event)
{
    event.Enable(CanPasteCells());
}

void MercenaryEditor::OnUpdateDeleteEntries(wxUpdateUIEvent& event)
{
    event.Enable(CanDeleteEntries());
}

// --- Combo box and switch ------------------------------------------------------------

int MercenaryEditor::ChosenEventId() const
{
    return mode_ == EditorMode::Pools ? EDITOR_POOL_CHOSEN : EDITOR_MERCENARY_CHOSEN;
}

void MercenaryEditor::OnComboSelected(wxCommandEvent& event)
{
    const wxString name = event.GetString();
    RefreshGrid(name);
    Notify(wxEVT_COMBOBOX, ChosenEventId(), name);
}

void MercenaryEditor::OnShowRealData(wxCommandEvent&)
{
    const wxString name = ComboText();
    RefreshGrid(name);
    Notify(wxEVT_COMBOBOX, ChosenEventId(), name);
}
