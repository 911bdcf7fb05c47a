#pragma once
// "Unit Details": for one unit name, every faction that has a unit of that
// name, with its MIC complex, MIC level and the number of provinces where
// that faction can recruit it. Selecting rows shows, after a short pause,
// where the selected factions can recruit the unit; a single selected row
// also becomes the main window's faction and unit. The rows sort by a
// clicked column and copy to the clipboard with the C key, by the same rules
// as the province data dialog.
//
// The main window makes it once and keeps it; the close box only hides it.
// Each row carries the faction's record inside the unit catalog (not a
// copy); the rows are rebuilt whenever the unit changes.

#include <wx/dialog.h>
#include <wx/timer.h>

#include "levyscope/ui/unit_rows.h"

class UnitCatalog;
class UnitRecord;
class wxComboBox;
class wxListCtrl;
class wxListEvent;
class wxPanel;
class wxStaticBox;

// What the dialog asks of the main window when exactly one row is chosen:
// make that faction current (with everything a faction choice refills) and
// choose the unit in its unit box.
class UnitDetailsOwner {
public:
    virtual ~UnitDetailsOwner() = default;
    virtual void FollowUnitDetails(const wxString& factionName, const wxString& unitName) = 0;
};

class UnitDetailsDialog : public wxDialog {
public:
    enum {
        ID_PANEL = 1001,
        ID_UNIT_BOX = 1002,
        ID_FACTION_BOX = 1003,
        ID_UNIT_COMBO = 1004,
        ID_FACTION_LIST = 1005,
    };
    static constexpr int kTimerId = 1002;
    // A burst of selection changes leads to one map update this long after
    // the last change.
    static constexpr int kSelectionDelayMs = 400;
    static constexpr long kDefaultStyle =
        wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX;

    UnitDetailsDialog(wxWindow* parent, wxWindowID id = 1, const wxString& title = wxS("Unit Details"),
                      const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = kDefaultStyle);
    ~UnitDetailsDialog() override;

    // Links the main window and its unit catalog (neither owned).
    void SetOwner(UnitDetailsOwner* owner, UnitCatalog* catalog);
    // Tests shorten the pause; the program keeps kSelectionDelayMs.
    void SetSelectionDelay(int milliseconds) { selectionDelay_ = milliseconds; }

    // The first call makes the columns and fills the unit box with "None"
    // and every unit name of every faction; every call shows the dialog.
    void ShowDialog();
    // Shows the unit and selects the faction's row without touching the map.
    void SetUnit(const wxString& unitName, const wxString& factionName);
    // A unit just added in the main window: its name joins the unit box and
    // is shown.
    void SelectNewUnit(const UnitRecord& record);
    // Rebuilds the rows for the shown unit, so that factions that received
    // it by propagation appear.
    void AfterPropagate();
    // Where a unit can be recruited changed: when it is the unit shown, its
    // rows are rebuilt with their new province counts.
    void AfterUnitChanged(const wxString& unitName);
    // The selected factions' coverage of the unit, on the map; a single
    // selected row also becomes the main window's choice.
    void ShowSelectionOnMap();

    wxListCtrl* FactionList() const { return factionList_; }
    wxComboBox* UnitCombo() const { return unitCombo_; }
    const wxTimer& SelectionTimer() const { return timer_; }
    const UnitSortState& SortState() const { return sortState_; }

private:
    void CreateControls();
    void FillRows(const wxString& unitName);
    void RestartTimer();

    void OnTimer(wxTimerEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnItemSelected(wxListEvent& event);
    void OnItemDeselected(wxListEvent& event);
    void OnListKeyDown(wxListEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnUnitSelected(wxCommandEvent& event);

    wxListCtrl* factionList_ = nullptr;
    wxComboBox* unitCombo_ = nullptr;
    wxStaticBox* factionBox_ = nullptr;
    wxStaticBox* unitBox_ = nullptr;
    wxPanel* panel_ = nullptr;
    UnitCatalog* catalog_ = nullptr;
    UnitSortState sortState_;
    UnitDetailsOwner* owner_ = nullptr;
    wxTimer timer_;
    int selectionDelay_ = kSelectionDelayMs;

    wxDECLARE_EVENT_TABLE();
};
