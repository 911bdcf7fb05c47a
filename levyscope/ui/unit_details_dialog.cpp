/*
 * For one unit name, lists every faction that has that unit, with its MIC complex, level and
 * recruitable count. The unit combo is filled once, on the first ShowDialog, with every distinct
 * unit name in the catalog. Selecting or deselecting rows restarts a one-shot timer. When it
 * fires, the owner follows a single chosen faction and the catalog marks coverage for all chosen
 * ones. SetOwner must come first, since without a catalog ShowDialog and FillRows build nothing;
 * calls from the main window such as SetUnit stop the timer so they are not echoed back.
 */
#include "levyscope/ui/unit_details_dialog.h"

#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/statbox.h>

#include "levyscope/data/byte_order.h"
#include "levyscope/data/unit_catalog.h"
#include "levyscope/data/unit_record.h"
#include "levyscope/ui/dialog_support.h"
#include "levyscope/ui/province_data_dialog.h"

namespace {

// Compared with the list key-down code, as in ProvinceDataDialog.
constexpr int kCopyKey = 'C';
// The first name gathered; it is sorted in with the unit names.
const wxString kNoUnit = wxS("None");

} // namespace

wxBEGIN_EVENT_TABLE(UnitDetailsDialog, wxDialog)
    EVT_TIMER(UnitDetailsDialog::kTimerId, UnitDetailsDialog::OnTimer)
    EVT_CLOSE(UnitDetailsDialog::OnClose)
    EVT_LIST_ITEM_SELECTED(UnitDetailsDialog::ID_FACTION_LIST, UnitDetailsDialog::OnItemSelected)
    EVT_LIST_ITEM_DESELECTED(UnitDetailsDialog::ID_FACTION_LIST, UnitDetailsDialog::OnItemDeselected)
    EVT_LIST_KEY_DOWN(UnitDetailsDialog::ID_FACTION_LIST, UnitDetailsDialog::OnListKeyDown)
    EVT_LIST_COL_CLICK(UnitDetailsDialog::ID_FACTION_LIST, UnitDetailsDialog::OnColumnClick)
    EVT_COMBOBOX(UnitDetailsDialog::ID_UNIT_COMBO, UnitDetailsDialog::OnUnitSelected)
wxEND_EVENT_TABLE()

UnitDetailsDialog::UnitDetailsDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                     const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style), timer_(this, kTimerId)
{
    CreateControls();
}

UnitDetailsDialog::~UnitDetailsDialog()
{
    // Stopped so no timer event reaches the dialog while it is being destroyed.
    timer_.Stop();
    // The rows point into the catalog's records; let them go first.
    if (factionList_)
        factionList_->DeleteAllItems();
}

void UnitDetailsDialog::CreateControls()
{
    panel_ = new wxPanel(this, ID_PANEL, wxPoint(0, 0), wxSize(346, 377), wxTAB_TRAVERSAL | wxNO_BORDER,
                         wxS("panel"));
    unitBox_ = new wxStaticBox(panel_, ID_UNIT_BOX, wxS("Select Unit"), wxPoint(15, 10), wxSize(317, 46), 0,
                               wxS("groupBox"));
    factionBox_ = new wxStaticBox(panel_, ID_FACTION_BOX, wxS("Faction Data"), wxPoint(15, 62),
                                  wxSize(316, 301), 0, wxS("groupBox"));
    unitCombo_ = new wxComboBox(panel_, ID_UNIT_COMBO, wxString(), wxPoint(24, 26), wxSize(298, 21), 0,
                                nullptr, wxCB_SORT | wxCB_READONLY, wxDefaultValidator,
                                wxS("SelectUnitCombo"));
    factionList_ = new wxListCtrl(panel_, ID_FACTION_LIST, wxPoint(25, 79), wxSize(297, 277), wxLC_REPORT,
                                  wxDefaultValidator, wxS("listCtrl"));

    SetTitle(wxS("Unit Details"));
    SetSize(8, 8, 354, 411);
    Centre(wxBOTH);
}

// Neither pointer is owned; either may be null, and a null catalog leaves the list without columns
// or rows.
void UnitDetailsDialog::SetOwner(UnitDetailsOwner* owner, UnitCatalog* catalog)
{
    owner_ = owner;
    catalog_ = catalog;
}

void UnitDetailsDialog::ShowDialog()
{
    // The columns mark the first show: the unit box cannot, since a unit
    // added in the main window before then already put its name there.
    if (factionList_->GetColumnCount() == 0 && catalog_) {
        factionList_->DeleteAllItems();
        factionList_->DeleteAllColumns();
        // Names appended before the first show are dropped here, so the combo holds only what is
        // gathered below.
        unitCombo_->Clear();

        // Columns go in at position 0, so they are inserted last to first.
        factionList_->InsertColumn(0, wxS("Province"), wxLIST_FORMAT_LEFT, 70);
        factionList_->InsertColumn(0, wxS("Level"), wxLIST_FORMAT_LEFT, 50);
        factionList_->InsertColumn(0, wxS("Mic"), wxLIST_FORMAT_LEFT, 50);
        factionList_->InsertColumn(0, wxS("Faction"), wxLIST_FORMAT_LEFT, 130);

        // Every distinct name once, in byte order: sorting first lets equal
        // names meet, where a search through the names gathered so far would
        // cost a pass per unit over thousands of units.
        wxArrayString names;
        // For example, B, A, B and None sort in byte order to A, B, B, None, and the loop below
        // keeps A, B, None.
        names.push_back(kNoUnit);
        for (const wxString& faction : catalog_->FactionNames()) {
            for (const wxString& unit : catalog_->UnitNamesOfFaction(faction))
                names.push_back(unit);
        }
        wxArrayString sorted = SortedInByteOrder(names);
        wxArrayString distinct;
        distinct.reserve(sorted.size());
        for (const wxString& name : sorted) {
            // Sorting put equal names next to each other, so comparing with the last kept name
            // removes every duplicate.
            if (distinct.empty() || distinct.back() != name)
                distinct.push_back(name);
        }
        // Freezing saves a redraw for each of the many appended names.
        unitCombo_->Freeze();
        unitCombo_->Append(distinct);
        unitCombo_->Thaw();
    }
    // Shown modeless; the main window keeps working while it is open.
    Show(true);
}

void UnitDetailsDialog::FillRows(const wxString& unitName)
{
    // Rows are cleared first, so an early return still leaves no rows from the previous unit.
    factionList_->DeleteAllItems();
    // Before the first show the list has no columns to hold rows; that show
    // would drop them anyway.
    if (!catalog_ || factionList_->GetColumnCount() == 0)
        return;
    // Each row goes to the top, so the rows end in descending name order.
    factionList_->Freeze();
    for (const wxString& faction : SortedInByteOrder(catalog_->FactionNames())) {
        UnitRecord* record = catalog_->FindUnit(faction, unitName);
        // Factions without a unit of that name get no row.
        if (!record)
            continue;
        const long row = factionList_->InsertItem(0, faction);
        factionList_->SetItem(row, 1, record->MicComplexText());
        factionList_->SetItem(row, 2, record->MicLevelText());
        // The count is cast to int to match the %d format.
        factionList_->SetItem(row, 3, wxString::Format(wxS("%d"), static_cast<int>(record->RecruitableCount())));
        // The record address lets the shared sort and copy rules read the row. The destructor
        // clears the rows before the dialog lets go of the catalog.
        factionList_->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(record));
    }
    factionList_->Thaw();
}

void UnitDetailsDialog::SetUnit(const wxString& unitName, const wxString& factionName)
{
    ShowEntry(*unitCombo_, unitName);
    FillRows(unitName);
    // The first row whose faction text matches is selected and focused; the others stay
    // unselected.
    for (long row = 0; row < factionList_->GetItemCount(); ++row) {
        if (factionList_->GetItemText(row, 0) == factionName) {
            factionList_->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                       wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
            break;
        }
    }
    // Following the main window's choice is no request to redraw the map.
    timer_.Stop();
}

void UnitDetailsDialog::SelectNewUnit(const UnitRecord& record)
{
    // The new name is appended without regard to the combo's sorted order, then shown as the
    // current entry.
    unitCombo_->Append(record.Name());
    ShowEntry(*unitCombo_, record.Name());
    FillRows(record.Name());
}

void UnitDetailsDialog::AfterPropagate()
{
    // Reloads the rows for the shown unit, so factions that just received it appear; the row
    // selection is lost.
    FillRows(unitCombo_->GetValue());
}

void UnitDetailsDialog::AfterUnitChanged(const wxString& unitName)
{
    // Changes to any other unit leave the list alone.
    if (unitCombo_->GetValue() == unitName)
        FillRows(unitName);
}

void UnitDetailsDialog::RestartTimer()
{
    // Each selection change pushes the timer back, so changing the selection several times within
    // selectionDelay_ leads to one ShowSelectionOnMap after the last change.
    if (timer_.IsRunning())
        timer_.Stop();
    timer_.StartOnce(selectionDelay_);
}

void UnitDetailsDialog::ShowSelectionOnMap()
{
    wxArrayString names;
    // The selected rows are gathered top to bottom, by faction name.
    for (long row = factionList_->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = factionList_->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        names.push_back(factionList_->GetItemText(row, 0));
    const wxString unit = unitCombo_->GetValue();
    // The main window follows only a single selected faction.
    if (names.size() == 1 && owner_)
        owner_->FollowUnitDetails(names[0], unit);
    // The catalog is told of every selected faction, even when none are selected.
    if (catalog_)
        catalog_->MarkCoverage(names, unit);
}

void UnitDetailsDialog::OnTimer(wxTimerEvent&)
{
    ShowSelectionOnMap();
}

void UnitDetailsDialog::OnClose(wxCloseEvent&)
{
    HideReusableDialog(*this);
}

void UnitDetailsDialog::OnItemSelected(wxListEvent&)
{
    // Selection and deselection both restart the delay, so the map follows the final selection.
    RestartTimer();
}

void UnitDetailsDialog::OnItemDeselected(wxListEvent&)
{
    RestartTimer();
}

void UnitDetailsDialog::OnListKeyDown(wxListEvent& event)
{
    if (event.GetKeyCode() == kCopyKey)
        ProvinceDataDialog::CopySelection(*factionList_);
}

void UnitDetailsDialog::OnColumnClick(wxListEvent& event)
{
    sortState_.Click(event.GetColumn());
    // Sorted by the same rules as the province list, with this dialog's own sort state.
    ProvinceDataDialog::SortRows(*factionList_, sortState_);
}

void UnitDetailsDialog::OnUnitSelected(wxCommandEvent& event)
{
    // The event string is the text of the chosen entry.
    FillRows(event.GetString());
}
