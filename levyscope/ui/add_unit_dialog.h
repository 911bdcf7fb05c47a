#pragma once
// AddUnitDialog: the modal "Select Unit" dialog in which the
// mercenary editor's "Add" lets the user pick one or more units of the
// unit-name table. One is a child of each editor, made when the editor first
// runs it and reused; its rows are rebuilt on every run.

#include <cstdint>
#include <vector>
#include <wx/dialog.h>

class UnitNameList;
class wxBoxSizer;
class wxButton;
class wxListCtrl;
class wxListEvent;
class wxStaticBoxSizer;

class AddUnitDialog : public wxDialog {
public:
    static constexpr int kListId = 1006;

    AddUnitDialog(wxWindow* parent, wxWindowID id = 1, const wxString& title = wxS("Select Unit"),
                  const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER);

    // Lists the units (columns "Edu", "Unit Name", "Unit Type") and runs the
    // dialog modally. wxID_OK when units were chosen with "Add": `ids` then
    // holds their ids in list order. wxID_CANCEL otherwise ("Add" with no
    // row selected, the close box): `ids` is left empty.
    int ChooseUnits(const UnitNameList& unitNames, std::vector<int32_t>& ids);

    wxListCtrl* UnitList() const { return unitList_; }
    wxButton* AddButton() const { return addButton_; }

private:
    void CreateControls();
    void OnClose(wxCloseEvent& event);
    void OnAdd(wxCommandEvent& event);
    void OnBeginDrag(wxListEvent& event);

    wxButton* addButton_ = nullptr;
    wxListCtrl* unitList_ = nullptr;
    wxStaticBoxSizer* unitBox_ = nullptr;
    wxBoxSizer* innerSizer_ = nullptr;
    wxBoxSizer* outerSizer_ = nullptr;
    // Where "Add" hands back the chosen ids while ChooseUnits runs.
    std::vector<int32_t>* idsOut_ = nullptr;

    wxDECLARE_EVENT_TABLE();
};
