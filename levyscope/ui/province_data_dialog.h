#pragma once
// "Province Data": the selected faction's units that can be recruited in the
// province last clicked on the map, optionally with their MIC complex and
// level, sortable by column, copied to the clipboard with the C key, and the
// card of the selected unit beside the list once "Show Card" widens the
// dialog. The main window creates it once, fills it on every province
// selection (shown or not) and shows it on demand; its close box and "Close"
// button only hide it.
//
// The row order and copy rules (CompareItems, CopySelection, SortRows) work
// on any report-mode list whose rows carry UnitRecords as item data, so the
// unit details dialog uses them too.

#include <memory>
#include <vector>
#include <wx/dialog.h>
#include <wx/listctrl.h>

#include "levyscope/data/unit_record.h"
#include "levyscope/ui/unit_rows.h"

class ImagePanel;
class wxCheckBox;
class wxStaticBox;
class wxTextCtrl;
class wxButton;

class ProvinceDataDialog : public wxDialog {
public:
    using UnitSequence = std::vector<UnitRecord>;

    enum {
        ID_NAME_BOX = 1001,
        ID_LIST_BOX = 1002,
        ID_CLOSE = 1003,
        ID_PROVINCE_NAME = 1005,
        ID_DETAILED_INFO = 1006,
        ID_SHOW_CARD = 1007,
        ID_UNIT_LIST = 1008,
        ID_CARD_BOX = 1010,
    };
    // Caption, close box and minimize box; no system menu, no resize border.
    static constexpr long kDefaultStyle = wxCAPTION | wxCLOSE_BOX | wxMINIMIZE_BOX;
    // Width without and with the card area, and the height of both.
    static constexpr int kNarrowWidth = 343;
    static constexpr int kWideWidth = 840;
    static constexpr int kHeight = 487;

    ProvinceDataDialog(wxWindow* parent, wxWindowID id = 1, const wxString& title = wxS("Province Data"),
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = kDefaultStyle);
    ~ProvinceDataDialog() override;

    // Takes the records of a province (none: no faction chosen) with the
    // text to show above them and rebuilds the rows. The rows of the old
    // records are removed before those records are released.
    void SetProvince(const wxString& title, std::unique_ptr<UnitSequence> units);
    // Rebuilds columns and rows from the held records and sorts them; does
    // nothing while no records are held.
    void Refill();

    // Sort callback of a list control whose item data are UnitRecords; the
    // sort data is the address of a UnitSortState.
    static int wxCALLBACK CompareItems(wxIntPtr a, wxIntPtr b, wxIntPtr sortState);
    // Sorts such a list's rows by the state (rows stay as they are while no
    // column has been clicked, since every pair then compares equal).
    static void SortRows(wxListCtrl& list, const UnitSortState& state);
    // Puts the selected rows of such a list on the clipboard as text, top to
    // bottom; false, and the clipboard untouched, when nothing is selected or
    // the clipboard cannot be opened.
    static bool CopySelection(wxListCtrl& list);

    wxListCtrl* UnitList() const { return unitList_; }
    ImagePanel* CardPanel() const { return cardPanel_; }
    const UnitSortState& SortState() const { return sortState_; }
    // The records shown; nullptr before the first province or without a faction.
    const UnitSequence* Units() const { return units_.get(); }

private:
    void CreateControls();

    void OnItemSelected(wxListEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnListKeyDown(wxListEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnShowCard(wxCommandEvent& event);
    void OnDetailedInfo(wxCommandEvent& event);
    void OnCloseButton(wxCommandEvent& event);

    wxStaticBox* cardBox_ = nullptr;
    wxListCtrl* unitList_ = nullptr;
    wxCheckBox* showCard_ = nullptr;
    wxCheckBox* detailedInfo_ = nullptr;
    wxTextCtrl* provinceName_ = nullptr;
    wxButton* closeButton_ = nullptr;
    wxStaticBox* listBox_ = nullptr;
    wxStaticBox* nameBox_ = nullptr;
    std::unique_ptr<UnitSequence> units_;
    ImagePanel* cardPanel_ = nullptr;
    UnitSortState sortState_;

    wxDECLARE_EVENT_TABLE();
};
