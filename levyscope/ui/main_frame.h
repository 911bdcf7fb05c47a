#pragma once
// Levyscope's main window. It owns everything that lives for the whole run:
// the controls above the map, the menus, the status bar with its gauge, the
// campaign map, the reusable dialogs, the stores of factions, provinces,
// governments and units, and the mercenary objects (rebuilt from the
// database whenever it holds a newer data version).
//
// The class holds the layout and the event wiring; its handlers are split by
// concern:
//   main_frame.cpp           construction, loading, sizing, the map's host
//   main_frame_views.cpp     selections, filters, the three views, map commands
//   main_frame_commands.cpp  File/Edit/View/Help commands, shortcuts, the dump
//   main_frame_edit_mode.cpp Edit Mode, the edit lock and data version, the
//                            export to the database, closing
//   main_frame_mercenary.cpp the mercenary items and the events of the editor
//                            windows and the map's pool and mercenary clicks
// The stores reach the window only through MapView (the map) and StatusLine
// (this frame); the map reaches it through MapHost.

#include <memory>
#include <wx/frame.h>

#include "levyscope/data/map_view.h"
#include "levyscope/ui/editor_events.h"
#include "levyscope/ui/map_host.h"
#include "levyscope/ui/unit_details_dialog.h"

class AboutDialog;
class ColorLegendDialog;
class FactionTable;
class GovernmentList;
class MapPanel;
class MercenaryEditor;
class MercenaryList;
class PoolList;
class PropagationDialog;
class ProvinceDataDialog;
class ProvinceList;
class UnitCatalog;
class UnitNameList;
class wxButton;
class wxCheckBox;
class wxComboBox;
class wxGauge;
class wxMenuBar;
class wxPanel;
class wxProgressDialog;
class wxStaticBox;
class wxStatusBar;
class wxTextCtrl;

class LevyscopeFrame : public wxFrame,
                       public MapHost,
                       public StatusLine,
                       public UnitDetailsOwner {
public:
    // Window ids of the controls, the menu items and the status bar.
    enum {
        ID_PANEL = 1003,
        ID_STATUS_BAR = 1005,
        ID_MAP = 1006,
        ID_FACTION_COMBO = 1007,
        ID_UNIT_COMBO = 1008,
        ID_NEW_UNIT_NAME = 1009,
        ID_ADD_UNIT = 1010,
        ID_MICC_COMBO = 1029,
        ID_MIC_LEVEL_COMBO = 1030,
        ID_FACTION_GROUP = 1032,
        ID_UNIT_GROUP = 1033,
        ID_MIC_GROUP = 1034,
        ID_MIC_LEVEL_GROUP = 1035,
        ID_NEW_UNIT_GROUP = 1036,
        ID_EXACT_MIC_LEVEL = 1037,
        ID_MERCENARIES_COMBO = 2000,
        ID_MERCENARY_GROUP = 2001,
        ID_POOLS_COMBO = 2002,
        ID_POOL_GROUP = 2004,
        ID_MAP_GAUGE = 2005,

        ID_SAVE_AS = 1040,
        ID_EXIT = 1015,
        ID_ZOOM_OUT = 1043,
        ID_GOVERNMENT_INFO = 1045,
        ID_SHOW_HOMELAND = 1046,
        ID_SHOW_EXPANSION = 1048,
        ID_SHOW_OTHER = 1049,
        ID_MERCENARIES_INFO = 1054,
        ID_TYPE_DISTRIBUTION = 1055,
        ID_MAX_DISTRIBUTION = 1056,
        ID_UNIT_VIEW = 1052,
        ID_MERCENARIES_VIEW = 1053,
        ID_POOLS_VIEW = 1057,
        ID_CLEAR_MAP = 1041,
        ID_REGENERATE_MAP = 1019,
        ID_SHOW_GOVERNMENT = 1050,
        ID_LEGEND = 1026,
        ID_PROVINCE_DETAILS = 1039,
        ID_UNIT_DETAILS = 1044,
        ID_MERCENARY_DETAILS = 1058,
        ID_POOL_DETAILS = 1059,
        ID_EDIT_MODE = 1020,
        ID_ADD_NEW_UNIT = 1027,
        ID_PROPAGATE = 1028,
        ID_EXPORT_CHANGES = 1023,
        ID_CHECK_CONDITIONS = 1051,
        ID_GENERATE_MERCENARY_FILE = 1060,
        ID_EXPORT_TO_DATABASE = 1061,
        ID_ABOUT = 1024,
    };

    // The size set while building, and the smallest the frame may become.
    static constexpr int kWidth = 918;
    static constexpr int kHeight = 569;
    static constexpr int kMinWidth = 882;

    LevyscopeFrame(wxWindow* parent, const wxString& remoteUser, bool editAllowed, bool localFiles,
                   bool mercenarySystem, wxWindowID id, const wxString& title,
                   const wxPoint& position, const wxSize& size, long style);
    ~LevyscopeFrame() override;

    // Builds the window and loads every store behind a progress dialog,
    // from the local data files or from the database. False when a local
    // data file or "showmap.png"/"datamap.png" cannot be read (standard
    // error names it); the progress dialog is closed by then and start-up
    // destroys the frame.
    bool CreateControlsAndLoad();
    // Read-only: exporting to the database is not allowed.
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const { return readOnly_; }

    // The edit lock and the data version of the mercenary data
    // (main_frame_edit_mode.cpp). They live in the database: with local
    // files (which start-up never combines with the mercenary system) none
    // of them touches it. Each shows "Current User: " with the holder's name
    // when another program holds the lock.
    // The lock is free or this program's.
    bool CheckLock();
    bool AcquireLock();
    // Gives the lock back; with the increment also stores the data version
    // held plus one, which becomes the version held only when stored.
    bool ReleaseLock(bool incrementVersion);
    // Rebuilds the mercenary objects when the database holds a newer data
    // version. False when the version cannot be read, or when a table cannot
    // be read: the objects held then stay as they were.
    bool SyncVersion();
    bool HoldsLock() const { return holdsLock_; }
    // The unit colouring's highlight colour and the map's transparency (a
    // negative one counts as 0).
    void SetHighlight(int red, int green, int blue, double transparency);
    // The dump: every faction's units loaded, then the four local data files
    // written, skipping (with that file's message) a store that did not load,
    // and the unit and government files as well when the provinces did not.
    void SaveAllData();

    // Selections and views (main_frame_views.cpp).
    void SelectFaction();
    void RefillUnitCombo();
    void OnProvinceSelected(const wxString& name) override;

    // MapHost.
    bool IsViewSelected(int itemId) const override;
    void SetMapStatus(int field, const wxString& text) override;
    void SetMapGauge(int value) override;
    void OnKeyUp(wxKeyEvent& event) override;
    void AfterUnitChanged(const wxString& unitName) override;
    wxEvtHandler* MapEventTarget() override { return this; }
    MercenaryList* MercenaryModel() override { return mercenaryList_.get(); }

    // StatusLine (and the frame's own status text).
    void SetStatusText(const wxString& text, int field = 0) override;

    // UnitDetailsOwner: a single row chosen in the unit details dialog.
    void FollowUnitDetails(const wxString& factionName, const wxString& unitName) override;

    // For tests and the dialogs: the parts as they are.
    wxComboBox* FactionCombo() const { return factionCombo_; }
    wxComboBox* UnitCombo() const { return unitCombo_; }
    wxComboBox* MicComplexCombo() const { return miccCombo_; }
    wxComboBox* MicLevelCombo() const { return micLevelCombo_; }
    wxCheckBox* ExactMicLevelBox() const { return exactMicLevelBox_; }
    wxTextCtrl* NewUnitNameText() const { return newUnitNameText_; }
    wxButton* AddUnitButton() const { return addUnitButton_; }
    wxStaticBox* NewUnitGroup() const { return newUnitGroup_; }
    wxComboBox* MercenariesCombo() const { return mercenariesCombo_; }
    wxComboBox* PoolsCombo() const { return poolsCombo_; }
    wxGauge* MapGauge() const { return mapGauge_; }
    wxPanel* BackgroundPanel() const { return panel_; }
    MapPanel* Map() const { return mapPanel_; }
    ProvinceDataDialog* ProvinceData() const { return provinceDataDialog_; }
    UnitDetailsDialog* UnitDetails() const { return unitDetailsDialog_; }
    ColorLegendDialog* Legend() const { return legendDialog_; }
    PropagationDialog* Propagation() const { return propagationDialog_; }
    AboutDialog* About() const { return aboutDialog_; }
    UnitCatalog* Catalog() const { return unitCatalog_.get(); }
    const ProvinceList* Provinces() const { return provinceList_.get(); }
    const GovernmentList* Governments() const { return governmentList_.get(); }
    const FactionTable* Factions() const { return factionTable_.get(); }
    const UnitNameList* UnitNames() const { return unitNameList_.get(); }
    const wxString& SelectedProvince() const { return selectedProvince_; }
    // The two editors ("Mercenary Details", "Pool Details"); none while the
    // mercenary objects do not exist. Given out with their controls built.
    MercenaryEditor* MercenaryEditorWindow() const;
    MercenaryEditor* PoolEditorWindow() const;
    const wxString& DataVersion() const { return dataVersion_; }

private:
    // Building (main_frame.cpp).
    void CreateControls();
    void CreateStatusBarAndMenus();
    void CreateMercenaryControls();
    bool LoadStores(wxProgressDialog& progress);
    bool LoadMaps();

    // Views and map commands (main_frame_views.cpp).
    void OnFactionSelected(wxCommandEvent& event);
    void OnFactionTextChanged(wxCommandEvent& event);
    void OnUnitSelected(wxCommandEvent& event);
    void OnMicComplexSelected(wxCommandEvent& event);
    void OnMicLevelSelected(wxCommandEvent& event);
    void OnExactToggled(wxCommandEvent& event);
    void OnUnitView(wxCommandEvent& event);
    void OnMercenariesView(wxCommandEvent& event);
    void OnPoolsView(wxCommandEvent& event);
    void OnClearMap(wxCommandEvent& event);
    void OnRegenerateMap(wxCommandEvent& event);
    void OnShowGovernment(wxCommandEvent& event);
    void OnZoomOut(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnSizeMoveGauge(wxSizeEvent& event);
    void OnShowMenuBar(wxShowEvent& event);
    void ShowView(int view);
    void RefillMercenariesCombo();
    void RefillPoolsCombo();
    void RegenerateFromCombos();
    void HideNewUnitControls();

    // Commands (main_frame_commands.cpp).
    void OnSaveAs(wxCommandEvent& event);
    void OnExportChanges(wxCommandEvent& event);
    void OnLegend(wxCommandEvent& event);
    void OnProvinceDetails(wxCommandEvent& event);
    void OnUnitDetails(wxCommandEvent& event);
    void OnPropagate(wxCommandEvent& event);
    void OnCheckConditions(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnAddNewUnit(wxCommandEvent& event);
    void OnAddUnit(wxCommandEvent& event);
    void SaveMapAs();
    // "Export Changes": writes "export.txt", or says that it could not;
    // whether it was written.
    bool ExportUnitChanges();
    // Whether closing may go on as far as the units go: when they changed
    // since the last export, asks to export them first; false when that
    // export failed.
    bool ConfirmUnitExport();

    // Edit Mode, the lock and closing (main_frame_edit_mode.cpp).
    enum class ExportOutcome { Exported, Failed, NothingToExport };
    bool UsesEditLock() const { return mercenarySystem_ && !localFiles_; }
    void OnEditMode(wxCommandEvent& event);
    void EnterEditMode();
    void LeaveEditMode();
    void OnClose(wxCloseEvent& event);
    void OnExit(wxCommandEvent& event);
    // Whether the window may go: asks to export changed units, then the
    // export question in Edit Mode and while this program holds the lock.
    bool ConfirmClose();
    // Gives the lock back when this program holds it.
    void GiveLockBack();
    void ExportToDatabase(wxCommandEvent& event);
    ExportOutcome ExportMercenaryData();
    void InstallMercenaryModel(std::unique_ptr<MercenaryList> model);

    // The mercenary system's items and events (main_frame_mercenary.cpp).
    void OnTypeDistribution(wxCommandEvent& event);
    void OnMaxDistribution(wxCommandEvent& event);
    void OnMercenaryDetails(wxCommandEvent& event);
    void OnPoolDetails(wxCommandEvent& event);
    void OnGenerateMercenaryFile(wxCommandEvent& event);
    void OnMercenarySelected(wxCommandEvent& event);
    void OnPoolSelected(wxCommandEvent& event);
    void OnEditorValuesChanged(wxCommandEvent& event);
    void OnMercenaryNamesChanged(wxCommandEvent& event);
    void OnPoolNamesChanged(wxCommandEvent& event);
    // Both editors read-only or editable, then showing their objects anew.
    void SetEditorsReadOnly(bool readOnly);

    wxMenuBar* menuBar_ = nullptr;
    wxStatusBar* statusBar_ = nullptr;
    wxCheckBox* exactMicLevelBox_ = nullptr;
    wxComboBox* micLevelCombo_ = nullptr;
    wxComboBox* miccCombo_ = nullptr;
    wxButton* addUnitButton_ = nullptr;
    wxTextCtrl* newUnitNameText_ = nullptr;
    wxComboBox* unitCombo_ = nullptr;
    wxComboBox* factionCombo_ = nullptr;
    MapPanel* mapPanel_ = nullptr;
    wxStaticBox* newUnitGroup_ = nullptr;
    wxStaticBox* micLevelGroup_ = nullptr;
    wxStaticBox* micGroup_ = nullptr;
    wxStaticBox* unitGroup_ = nullptr;
    wxStaticBox* factionGroup_ = nullptr;
    wxPanel* panel_ = nullptr;
    wxStaticBox* mercenaryGroup_ = nullptr;
    wxComboBox* mercenariesCombo_ = nullptr;
    wxStaticBox* poolGroup_ = nullptr;
    wxComboBox* poolsCombo_ = nullptr;
    wxGauge* mapGauge_ = nullptr;
    ColorLegendDialog* legendDialog_ = nullptr;
    PropagationDialog* propagationDialog_ = nullptr;
    ProvinceDataDialog* provinceDataDialog_ = nullptr;
    std::unique_ptr<UnitCatalog> unitCatalog_;
    AboutDialog* aboutDialog_ = nullptr;
    std::unique_ptr<ProvinceList> provinceList_;
    UnitDetailsDialog* unitDetailsDialog_ = nullptr;
    bool editAllowed_ = false;
    std::unique_ptr<FactionTable> factionTable_;
    std::unique_ptr<GovernmentList> governmentList_;
    std::unique_ptr<UnitNameList> unitNameList_;
    // The mercenary objects exist once the database held a data version
    // newer than "0"; until then nothing here touches them.
    std::unique_ptr<MercenaryList> mercenaryList_;
    PoolList* poolList_ = nullptr;  // owned by mercenaryList_
    wxString selectedProvince_;
    MercenaryEditor* mercenaryEditor_ = nullptr;
    MercenaryEditor* poolEditor_ = nullptr;
    bool readOnly_ = false;
    bool localFiles_ = false;
    bool mercenarySystem_ = false;
    wxString dataVersion_;
    wxString remoteUser_;
    // This program took the lock and has not given it back (choosing the
    // unit "ALL" leaves Edit Mode without giving it back).
    bool holdsLock_ = false;
    // What the last "Export Changes" wrote (nothing before the first):
    // closing asks about the units when their export text differs from it.
    wxString exportedUnitText_;

    // Which stores loaded completely: the dump writes only those, so that a
    // failed table never replaces good local files with less data.
    bool factionsLoaded_ = false;
    bool provincesLoaded_ = false;
    bool governmentsLoaded_ = false;
    bool unitsLoaded_ = false;

    wxDECLARE_EVENT_TABLE();
};
