#include "levyscope/ui/propagation_dialog.h"

#include <wx/button.h>
#include <wx/checklst.h>

#include "levyscope/data/byte_order.h"
#include "levyscope/data/unit_catalog.h"

wxBEGIN_EVENT_TABLE(PropagationDialog, wxDialog)
    EVT_BUTTON(PropagationDialog::kPropagateId, PropagationDialog::OnPropagate)
    EVT_CLOSE(PropagationDialog::OnClose)
wxEND_EVENT_TABLE()

PropagationDialog::PropagationDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                     const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style, wxS("dialog"))
{
    SetTitle(wxS("Unit propagation"));
    SetSize(8, 8, 283, 456);
    Centre(wxBOTH);

    propagateButton_ = new wxButton(this, kPropagateId, wxS("Propagate"), wxPoint(66, 353),
                                    wxSize(124, 38), 0, wxDefaultValidator, wxS("Propagate"));
    // Kept sorted by Fill in byte order rather than by the control's own
    // sorted style: GTK sorts that by the user's locale, which ties names
    // that differ only in letter case and then shows them in the order they
    // were appended.
    factionCheckList_ = new wxCheckListBox(this, kListId, wxPoint(22, 33), wxSize(227, 300), 0,
                                           nullptr, wxSUNKEN_BORDER | wxLB_SINGLE | wxLB_NEEDED_SB,
                                           wxDefaultValidator, wxS("FactionList"));
}

PropagationDialog::~PropagationDialog() = default;

void PropagationDialog::Fill(UnitCatalog& catalog)
{
    unitCatalog_ = &catalog;
    // Clear() takes the check marks with the entries, so every fill starts
    // unchecked.
    factionCheckList_->Clear();
    const wxString current = catalog.CurrentFactionName();
    wxArrayString names;
    for (const wxString& name : catalog.FactionNames()) {
        if (name != current)
            names.push_back(name);
    }
    factionCheckList_->Append(SortedInByteOrder(names));
}

void PropagationDialog::OnPropagate(wxCommandEvent&)
{
    wxArrayString names;
    const unsigned count = factionCheckList_->GetCount();
    for (unsigned i = 0; i < count; ++i) {
        if (factionCheckList_->IsChecked(i))
            names.push_back(factionCheckList_->GetString(i));
    }
    if (unitCatalog_)
        unitCatalog_->Propagate(names);
    Finish(wxID_OK);
}

void PropagationDialog::OnClose(wxCloseEvent&)
{
    // Not propagating; the dialog is kept for the next command.
    Finish(wxID_CANCEL);
}

void PropagationDialog::Finish(int answer)
{
    if (IsModal())
        EndModal(answer);
    else
        Hide();
}
