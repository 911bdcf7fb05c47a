#pragma once
// "Unit propagation": lists every faction but the current one with a check
// box, sorted; "Propagate" copies the current faction's selected unit into
// the checked factions, in the order shown (UnitCatalog::Propagate). The main window makes it once,
// fills it and shows it modally for each "Propagate" command.

#include <wx/dialog.h>

class UnitCatalog;
class wxButton;
class wxCheckListBox;

class PropagationDialog : public wxDialog {
public:
    static constexpr int kListId = 1001;
    static constexpr int kPropagateId = 1002;

    PropagationDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                      const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize,
                      long style = wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU);
    ~PropagationDialog() override;

    // Lists the catalog's factions, unchecked and in byte order, leaving out
    // every list that bears the current faction's name. Needs a current
    // faction.
    void Fill(UnitCatalog& catalog);

    wxCheckListBox* FactionList() const { return factionCheckList_; }
    wxButton* PropagateButton() const { return propagateButton_; }

private:
    void OnPropagate(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    // Ends the modal run when there is one (GTK does not end it when a
    // modal dialog is merely hidden), else hides the dialog.
    void Finish(int answer);

    wxButton* propagateButton_ = nullptr;
    wxCheckListBox* factionCheckList_ = nullptr;
    UnitCatalog* unitCatalog_ = nullptr;

    wxDECLARE_EVENT_TABLE();
};
