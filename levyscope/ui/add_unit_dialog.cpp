/*
 * Lets the user pick units from the unit-name list. ChooseUnits fills a three-column report list
 * (id, name, type name) and runs the dialog modally. It hands back the ids of the selected rows
 * through idsOut_, which points at the caller's vector only for the length of that modal run. The
 * Add button collects the selection and ends the run; closing the dialog ends it as cancelled.
 */
#include "levyscope/ui/add_unit_dialog.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "levyscope/db/text.h"
#include "levyscope/mercenary/editor_grid.h"
#include "levyscope/mercenary/unit_names.h"

wxBEGIN_EVENT_TABLE(AddUnitDialog, wxDialog)
    EVT_CLOSE(AddUnitDialog::OnClose)
    EVT_BUTTON(wxID_OK, AddUnitDialog::OnAdd)
    EVT_LIST_BEGIN_DRAG(AddUnitDialog::kListId, AddUnitDialog::OnBeginDrag)
wxEND_EVENT_TABLE()

AddUnitDialog::AddUnitDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style, wxS("dialog"))
{
    CreateControls();
}

void AddUnitDialog::CreateControls()
{
    outerSizer_ = new wxBoxSizer(wxVERTICAL);
    SetSizer(outerSizer_);
    innerSizer_ = new wxBoxSizer(wxVERTICAL);
    outerSizer_->Add(innerSizer_, 1, wxEXPAND | wxALL, 0);

    auto* box = new wxStaticBox(this, wxID_ANY, wxS("Select Unit"), wxDefaultPosition, wxDefaultSize, 0,
                                wxS("groupBox"));
    unitBox_ = new wxStaticBoxSizer(box, wxHORIZONTAL);
    innerSizer_->Add(unitBox_, 1, wxEXPAND | wxALL, 5);

    // The list is parented to the static box, as wxStaticBoxSizer expects of its contents; its
    // position and size matter only until the sizer lays it out.
    unitList_ = new wxListCtrl(box, kListId, wxPoint(10, 20), wxSize(421, 150), wxLC_REPORT,
                               wxDefaultValidator, wxS("listCtrl"));
    // Each column goes in front of the ones before it: "Edu", "Unit Name",
    // "Unit Type" from the left.
    unitList_->InsertColumn(0, wxS("Unit Type"), wxLIST_FORMAT_LEFT, 174);
    unitList_->InsertColumn(0, wxS("Unit Name"), wxLIST_FORMAT_LEFT, 187);
    unitList_->InsertColumn(0, wxS("Edu"), wxLIST_FORMAT_LEFT, 50);
    unitBox_->Add(unitList_, 1, wxEXPAND | wxALL, 5);

    addButton_ = new wxButton(this, wxID_OK, wxS("Add"), wxPoint(188, 195), wxSize(75, 25), 0,
                              wxDefaultValidator, wxS("AddButton"));
    innerSizer_->Add(addButton_, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    SetTitle(wxS("Select Unit"));
    outerSizer_->Fit(this);
    outerSizer_->SetSizeHints(this);
    Centre(wxBOTH);
}

int AddUnitDialog::ChooseUnits(const UnitNameList& unitNames, std::vector<int32_t>& ids)
{
    // Emptying ids first means a cancelled run leaves it empty.
    idsOut_ = &ids;
    ids.clear();
    unitList_->Freeze();
    unitList_->DeleteAllItems();
    long row = 0;
    for (const UnitName& unit : unitNames.Units()) {
        wxListItem first;
        first.SetId(row);
        // "%u" of the id.
        first.SetText(wxString::Format(wxS("%u"), static_cast<unsigned>(unit.id)));
        // InsertItem returns the row actually used, and the other two columns are set on that row.
        const long item = unitList_->InsertItem(first);
        unitList_->SetItem(item, 1, unit.name);
        unitList_->SetItem(item, 2, unit.eduType);
        ++row;
    }
    unitList_->Thaw();
    const int result = ShowModal();
    idsOut_ = nullptr;
    if (result != wxID_OK)
        ids.clear();
    return result;
}

void AddUnitDialog::OnAdd(wxCommandEvent&)
{
    // Clicks outside a modal run are ignored.
    if (!IsModal())
        return;
    std::vector<int32_t> chosen;
    long row = -1;
    // GetNextItem, starting from -1, walks every selected row in list order; a row whose first
    // cell does not read as an id adds 0.
    while ((row = unitList_->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) != -1) {
        const auto id = EntryIdOfText(unitList_->GetItemText(row, 0));
        chosen.push_back(id ? *id : 0);
    }
    if (chosen.empty()) {
        // With no row selected, Add counts as a cancel, and ChooseUnits then clears ids.
        EndModal(wxID_CANCEL);
        return;
    }
    if (idsOut_)
        *idsOut_ = std::move(chosen);
    EndModal(wxID_OK);
}

void AddUnitDialog::OnClose(wxCloseEvent&)
{
    // A modal run ends as cancelled; shown modelessly, the dialog only hides, so it can be reused.
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}

void AddUnitDialog::OnBeginDrag(wxListEvent&)
{
    // A drag started in the list does nothing.
}
