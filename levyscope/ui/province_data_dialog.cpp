/*
 * Shows the units of one province in a report list, with an optional card picture beside it.
 * SetProvince takes ownership of the records. Refill rebuilds columns and rows, storing each
 * record's address as the row's item data. CompareItems, SortRows and CopySelection read those
 * addresses, so the rows must be removed before the records they point at. Selecting a row loads
 * that unit's card into the scrolled panel. The close box and the Close button both go to
 * HideReusableDialog instead of destroying the dialog.
 */
#include "levyscope/ui/province_data_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/log.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "levyscope/ui/dialog_support.h"
#include "levyscope/ui/dialog_icons.h"
#include "levyscope/ui/image_panel.h"
#include "levyscope/ui/unit_card.h"

namespace {

// Checked against the key code of list key-down events, where a letter key reports its upper-case
// character.
constexpr int kCopyKey = 'C';

// The address that Refill or UnitDetailsDialog::FillRows stored as item data; null for a row given
// none.
const UnitRecord* RecordOfRow(const wxListCtrl& list, long row)
{
    return reinterpret_cast<const UnitRecord*>(list.GetItemData(row));
}

} // namespace

wxBEGIN_EVENT_TABLE(ProvinceDataDialog, wxDialog)
    EVT_LIST_ITEM_SELECTED(ProvinceDataDialog::ID_UNIT_LIST, ProvinceDataDialog::OnItemSelected)
    EVT_CLOSE(ProvinceDataDialog::OnClose)
    EVT_LIST_KEY_DOWN(ProvinceDataDialog::ID_UNIT_LIST, ProvinceDataDialog::OnListKeyDown)
    EVT_LIST_COL_CLICK(ProvinceDataDialog::ID_UNIT_LIST, ProvinceDataDialog::OnColumnClick)
    EVT_CHECKBOX(ProvinceDataDialog::ID_SHOW_CARD, ProvinceDataDialog::OnShowCard)
    EVT_CHECKBOX(ProvinceDataDialog::ID_DETAILED_INFO, ProvinceDataDialog::OnDetailedInfo)
    EVT_BUTTON(ProvinceDataDialog::ID_CLOSE, ProvinceDataDialog::OnCloseButton)
wxEND_EVENT_TABLE()

ProvinceDataDialog::ProvinceDataDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                       const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    CreateControls();
}

ProvinceDataDialog::~ProvinceDataDialog()
{
    // The rows point into the records; let them go first.
    if (unitList_)
        unitList_->DeleteAllItems();
}

void ProvinceDataDialog::CreateControls()
{
    // The card area lies right of the narrow dialog and comes into view when
    // "Show Card" widens it.
    cardBox_ = new wxStaticBox(this, ID_CARD_BOX, wxS("Unit Card"), wxPoint(341, 47), wxSize(483, 364), 0,
                               wxS("groupBox"));
    // Report mode is needed for the columns Refill inserts.
    unitList_ = new wxListCtrl(this, ID_UNIT_LIST, wxPoint(21, 84), wxSize(292, 267), wxLC_REPORT,
                               wxDefaultValidator, wxS("listCtrl"));
    showCard_ = new wxCheckBox(this, ID_SHOW_CARD, wxS("Show Card"), wxPoint(143, 362), wxSize(90, 20), 0,
                               wxDefaultValidator, wxS("ShowCard"));
    GrowToFitText(*showCard_);
    detailedInfo_ = new wxCheckBox(this, ID_DETAILED_INFO, wxS("Detailed Info"), wxPoint(33, 361),
                                   wxSize(90, 20), 0, wxDefaultValidator, wxS("DetailedInfo"));
    GrowToFitText(*detailedInfo_);
    provinceName_ = new wxTextCtrl(this, ID_PROVINCE_NAME, wxString(), wxPoint(27, 26), wxSize(282, 21),
                                   wxTE_READONLY, wxDefaultValidator, wxS("ProvinceName"));
    closeButton_ = new wxButton(this, ID_CLOSE, wxS("Close"), wxPoint(120, 401), wxSize(94, 33), 0,
                                wxDefaultValidator, wxS("Close"));
    listBox_ = new wxStaticBox(this, ID_LIST_BOX, wxS("Unit List"), wxPoint(13, 65), wxSize(308, 326), 0,
                               wxS("groupBox"));
    nameBox_ = new wxStaticBox(this, ID_NAME_BOX, wxS("Province Name"), wxPoint(11, 8), wxSize(313, 50), 0,
                               wxS("groupBox"));
    cardPanel_ = new ImagePanel(this, wxID_ANY, wxPoint(350, 70), wxSize(467, 333), wxHSCROLL | wxVSCROLL,
                                wxS("scrolledWindow"));

    SetTitle(wxS("Province Data"));
    SetIcon(ProvinceDataIcon());
    // The narrow width ends before the card box at x 341 and the panel at x 350, so both are
    // hidden. The wide width of 840 reaches past the box's right edge at 824.
    SetSize(8, 8, kNarrowWidth, kHeight);
    Centre(wxBOTH);
}

void ProvinceDataDialog::SetProvince(const wxString& title, std::unique_ptr<UnitSequence> units)
{
    // Rows refer to the held records by address: they must be gone before the
    // records are, also when no new records come to rebuild them.
    unitList_->DeleteAllItems();
    units_ = std::move(units);
    provinceName_->SetValue(title);
    Refill();
}

void ProvinceDataDialog::Refill()
{
    // With no records the list stays as SetProvince left it: no rows, old columns.
    if (!units_)
        return;
    // Freezing saves a redraw for each inserted row.
    unitList_->Freeze();
    unitList_->DeleteAllItems();
    // Columns are rebuilt because the detailed view has three and the plain one has one.
    unitList_->DeleteAllColumns();

    // Columns go in at position 0, so they are inserted last to first.
    const bool detailed = detailedInfo_->GetValue();
    if (detailed) {
        unitList_->InsertColumn(0, wxS("Level"), wxLIST_FORMAT_LEFT, 70);
        unitList_->InsertColumn(0, wxS("Complex"), wxLIST_FORMAT_LEFT, 70);
        unitList_->InsertColumn(0, wxS("Unit Name"), wxLIST_FORMAT_LEFT, 140);
    } else {
        unitList_->InsertColumn(0, wxS("Unit Name"), wxLIST_FORMAT_LEFT, 210);
    }

    for (UnitRecord& unit : *units_) {
        // Inserting at 0 reverses the records: A, B, C become rows C, B, A until a sort reorders
        // them.
        const long row = unitList_->InsertItem(0, unit.Name());
        // The address of an element of *units_. It stays valid only while that vector is held and
        // not resized, which SetProvince ensures by clearing the rows first.
        unitList_->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(&unit));
        if (detailed) {
            unitList_->SetItem(row, 1, unit.MicComplexText());
            unitList_->SetItem(row, 2, unit.MicLevelText());
        }
    }
    // Reapplies the last column click, so toggling "Detailed Info" keeps the chosen order.
    SortRows(*unitList_, sortState_);
    unitList_->Thaw();
}

// Both item data values are UnitRecord addresses stored with SetItemPtrData; the order itself
// comes from CompareUnitRows.
int wxCALLBACK ProvinceDataDialog::CompareItems(wxIntPtr a, wxIntPtr b, wxIntPtr sortState)
{
    const auto* first = reinterpret_cast<const UnitRecord*>(a);
    const auto* second = reinterpret_cast<const UnitRecord*>(b);
    return CompareUnitRows(*first, *second, *reinterpret_cast<const UnitSortState*>(sortState));
}

void ProvinceDataDialog::SortRows(wxListCtrl& list, const UnitSortState& state)
{
    // Before the first column click every pair compares equal; leaving the
    // rows alone then keeps their insertion order instead of whatever order
    // an unstable sort would leave.
    if (state.column < kSortByName || state.column > kSortByProvinces)
        return;
    // The state is only read during this call, so passing the caller's reference by address is
    // enough.
    list.SortItems(&ProvinceDataDialog::CompareItems, reinterpret_cast<wxIntPtr>(&state));
}

bool ProvinceDataDialog::CopySelection(wxListCtrl& list)
{
    std::vector<CopiedRow> rows;
    // Walking from -1 with GetNextItem visits the selected rows in index order, which is top to
    // bottom.
    for (long row = list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = list.GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
        // Rows without a record are left out of the copied text.
        if (const UnitRecord* unit = RecordOfRow(list, row))
            rows.push_back({list.GetItemText(row, 0), unit});
    }
    const wxString text = UnitRowsCopyText(rows);
    // An empty text leaves the clipboard unopened and untouched.
    if (text.empty())
        return false;
    if (!wxTheClipboard->Open())
        return false;
    // The clipboard owns the data object once it is handed over. Close runs whether or not SetData
    // succeeded.
    const bool taken = wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
    return taken;
}

void ProvinceDataDialog::OnItemSelected(wxListEvent& event)
{
    const long row = event.GetIndex();
    // Guards against an index that no longer names a row.
    if (row < 0 || row >= unitList_->GetItemCount())
        return;
    const UnitRecord* unit = RecordOfRow(*unitList_, row);
    if (!unit)
        return;
    // A missing card is normal (not every unit has a picture): no message.
    wxLogNull quiet;
    wxImage card;
    // On failure the panel keeps the card it showed before.
    if (LoadUnitCard(unit->Edu(), card))
        cardPanel_->SetImage(card);
}

void ProvinceDataDialog::OnClose(wxCloseEvent&)
{
    // The event is not skipped, so the default close handling does not run; the dialog and its
    // records stay for the next show.
    HideReusableDialog(*this);
}

void ProvinceDataDialog::OnListKeyDown(wxListEvent& event)
{
    // Other keys get no handling here.
    if (event.GetKeyCode() == kCopyKey)
        CopySelection(*unitList_);
}

void ProvinceDataDialog::OnColumnClick(wxListEvent& event)
{
    // Click updates the sort column and direction from the clicked column before the rows are
    // re-sorted.
    sortState_.Click(event.GetColumn());
    SortRows(*unitList_, sortState_);
}

void ProvinceDataDialog::OnShowCard(wxCommandEvent&)
{
    // Only the width changes; showing and hiding the card area is all in the width.
    SetSize(wxSize(showCard_->GetValue() ? kWideWidth : kNarrowWidth, kHeight));
}

void ProvinceDataDialog::OnDetailedInfo(wxCommandEvent&)
{
    // Rebuilds with or without the Complex and Level columns and reapplies the sort.
    Refill();
}

void ProvinceDataDialog::OnCloseButton(wxCommandEvent&)
{
    // Same as the close box: the dialog is only hidden.
    HideReusableDialog(*this);
}
