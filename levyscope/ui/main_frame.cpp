// The main window's construction and loading, its sizing, and what it does
// as the map's host and the stores' status line.
#include "levyscope/ui/main_frame.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/progdlg.h>
#include <wx/statbox.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "levyscope/data/binary_file.h"
#include "levyscope/data/byte_order.h"
#include "levyscope/data/faction_table.h"
#include "levyscope/data/government.h"
#include "levyscope/data/province_list.h"
#include "levyscope/data/unit_catalog.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/unit_names.h"
#include "levyscope/ui/about_dialog.h"
#include "levyscope/ui/color_legend_dialog.h"
#include "levyscope/ui/dialog_support.h"
#include "levyscope/ui/map_panel.h"
#include "levyscope/ui/mercenary_editor.h"
#include "levyscope/ui/propagation_dialog.h"
#include "levyscope/ui/province_data_dialog.h"

#include "levyscope/ui/icons/levyscope.xpm"

namespace {

// The toolkit's status bar paints a changed field at once, before it
// returns. The frame's texts come with map colourings (the count of marked
// provinces), and the window paints right after the colouring anyway; the
// field waits for that paint instead of costing one of its own each time.
class StatusBar : public wxStatusBar {
public:
    using wxStatusBar::wxStatusBar;

protected:
    void DoUpdateStatusText(int number) override
    {
        wxRect field;
        if (GetFieldRect(number, field))
            Refresh(true, &field);
    }
};

// Why a file that opens could still not be loaded.
const wxString kDamagedDataFile = wxS("its data are cut short or damaged");
const wxString kNotAPicture = wxS("it is not a PNG picture that can be read");

} // namespace

wxBEGIN_EVENT_TABLE(LevyscopeFrame, wxFrame)
    EVT_COMBOBOX(LevyscopeFrame::ID_MERCENARIES_COMBO, LevyscopeFrame::OnMercenarySelected)
    EVT_COMBOBOX(EDITOR_MERCENARY_CHOSEN, LevyscopeFrame::OnMercenarySelected)
    EVT_COMBOBOX(EDITOR_OPEN_MERCENARY, LevyscopeFrame::OnMercenarySelected)
    EVT_COMBOBOX(LevyscopeFrame::ID_POOLS_COMBO, LevyscopeFrame::OnPoolSelected)
    EVT_COMBOBOX(EDITOR_POOL_CHOSEN, LevyscopeFrame::OnPoolSelected)
    EVT_COMBOBOX(EDITOR_OPEN_POOL, LevyscopeFrame::OnPoolSelected)
    EVT_COMBOBOX(kMapPoolChosenId, LevyscopeFrame::OnPoolSelected)
    EVT_COMBOBOX(EDITOR_POOL_VALUES_CHANGED, LevyscopeFrame::OnEditorValuesChanged)
    EVT_COMBOBOX(EDITOR_MERCENARY_VALUES_CHANGED, LevyscopeFrame::OnEditorValuesChanged)
    EVT_COMMAND(EDITOR_MERCENARY_NAMES_CHANGED, EVT_EDITOR_CHANGED, LevyscopeFrame::OnMercenaryNamesChanged)
    EVT_COMMAND(EDITOR_POOL_NAMES_CHANGED, EVT_EDITOR_CHANGED, LevyscopeFrame::OnPoolNamesChanged)
    EVT_CLOSE(LevyscopeFrame::OnClose)
    EVT_KEY_UP(LevyscopeFrame::OnKeyUp)
    EVT_SIZE(LevyscopeFrame::OnSize)
    EVT_MENU(LevyscopeFrame::ID_SAVE_AS, LevyscopeFrame::OnSaveAs)
    EVT_MENU(LevyscopeFrame::ID_EXIT, LevyscopeFrame::OnExit)
    EVT_MENU(LevyscopeFrame::ID_ZOOM_OUT, LevyscopeFrame::OnZoomOut)
    EVT_MENU(LevyscopeFrame::ID_TYPE_DISTRIBUTION, LevyscopeFrame::OnTypeDistribution)
    EVT_MENU(LevyscopeFrame::ID_MAX_DISTRIBUTION, LevyscopeFrame::OnMaxDistribution)
    EVT_MENU(LevyscopeFrame::ID_UNIT_VIEW, LevyscopeFrame::OnUnitView)
    EVT_MENU(LevyscopeFrame::ID_MERCENARIES_VIEW, LevyscopeFrame::OnMercenariesView)
    EVT_MENU(LevyscopeFrame::ID_POOLS_VIEW, LevyscopeFrame::OnPoolsView)
    EVT_MENU(LevyscopeFrame::ID_CLEAR_MAP, LevyscopeFrame::OnClearMap)
    EVT_MENU(LevyscopeFrame::ID_REGENERATE_MAP, LevyscopeFrame::OnRegenerateMap)
    EVT_MENU(LevyscopeFrame::ID_SHOW_GOVERNMENT, LevyscopeFrame::OnShowGovernment)
    EVT_MENU(LevyscopeFrame::ID_LEGEND, LevyscopeFrame::OnLegend)
    EVT_MENU(LevyscopeFrame::ID_PROVINCE_DETAILS, LevyscopeFrame::OnProvinceDetails)
    EVT_MENU(LevyscopeFrame::ID_UNIT_DETAILS, LevyscopeFrame::OnUnitDetails)
    EVT_MENU(LevyscopeFrame::ID_MERCENARY_DETAILS, LevyscopeFrame::OnMercenaryDetails)
    EVT_MENU(LevyscopeFrame::ID_POOL_DETAILS, LevyscopeFrame::OnPoolDetails)
    EVT_MENU(LevyscopeFrame::ID_EDIT_MODE, LevyscopeFrame::OnEditMode)
    EVT_MENU(LevyscopeFrame::ID_ADD_NEW_UNIT, LevyscopeFrame::OnAddNewUnit)
    EVT_MENU(LevyscopeFrame::ID_PROPAGATE, LevyscopeFrame::OnPropagate)
    EVT_MENU(LevyscopeFrame::ID_EXPORT_CHANGES, LevyscopeFrame::OnExportChanges)
    EVT_MENU(LevyscopeFrame::ID_CHECK_CONDITIONS, LevyscopeFrame::OnCheckConditions)
    EVT_MENU(LevyscopeFrame::ID_GENERATE_MERCENARY_FILE, LevyscopeFrame::OnGenerateMercenaryFile)
    EVT_MENU(LevyscopeFrame::ID_EXPORT_TO_DATABASE, LevyscopeFrame::ExportToDatabase)
    EVT_MENU(LevyscopeFrame::ID_ABOUT, LevyscopeFrame::OnAbout)
    EVT_CHECKBOX(LevyscopeFrame::ID_EXACT_MIC_LEVEL, LevyscopeFrame::OnExactToggled)
    EVT_COMBOBOX(LevyscopeFrame::ID_MIC_LEVEL_COMBO, LevyscopeFrame::OnMicLevelSelected)
    EVT_COMBOBOX(LevyscopeFrame::ID_MICC_COMBO, LevyscopeFrame::OnMicComplexSelected)
    EVT_BUTTON(LevyscopeFrame::ID_ADD_UNIT, LevyscopeFrame::OnAddUnit)
    EVT_COMBOBOX(LevyscopeFrame::ID_UNIT_COMBO, LevyscopeFrame::OnUnitSelected)
    EVT_COMBOBOX(LevyscopeFrame::ID_FACTION_COMBO, LevyscopeFrame::OnFactionSelected)
    EVT_TEXT(LevyscopeFrame::ID_FACTION_COMBO, LevyscopeFrame::OnFactionTextChanged)
wxEND_EVENT_TABLE()

LevyscopeFrame::LevyscopeFrame(wxWindow* parent, const wxString& remoteUser, bool editAllowed,
                               bool localFiles, bool mercenarySystem, wxWindowID id,
                               const wxString& title, const wxPoint& position, const wxSize& size,
                               long style)
    : wxFrame(parent, id, title, position, size, style, wxS("frame")),
      editAllowed_(editAllowed),
      localFiles_(localFiles),
      mercenarySystem_(mercenarySystem),
      remoteUser_(remoteUser)
{
}

LevyscopeFrame::~LevyscopeFrame()
{
    // The children go after this body, while size events may still arrive;
    // the gauge handler must not reach a gauge that is being destroyed.
    if (mapGauge_)
        Unbind(wxEVT_SIZE, &LevyscopeFrame::OnSizeMoveGauge, this);
    // The editors show the mercenary objects, which go with this frame's
    // members, before the toolkit destroys the child windows.
    delete mercenaryEditor_;
    delete poolEditor_;
}

bool LevyscopeFrame::CreateControlsAndLoad()
{
    // Closed when this answers, also on a failed load.
    wxProgressDialog progress(wxS("Performing some operation"), wxS("Connecting to database..."), 100, this,
                              wxPD_APP_MODAL | wxPD_SMOOTH | wxPD_ELAPSED_TIME);

    CreateControls();
    CreateStatusBarAndMenus();
    CreateMercenaryControls();

    SetIcon(wxICON(LEVYSCOPE_ICON));
    SetMinSize(wxSize(kMinWidth, kHeight));
    newUnitGroup_->Hide();

    if (!editAllowed_)
        menuBar_->Enable(ID_EDIT_MODE, false);
    for (int item : {ID_CHECK_CONDITIONS, ID_GENERATE_MERCENARY_FILE, ID_EXPORT_TO_DATABASE,
                     ID_EXPORT_CHANGES, ID_PROPAGATE, ID_ADD_NEW_UNIT})
        menuBar_->Enable(item, false);

    mapGauge_ = new wxGauge(statusBar_, ID_MAP_GAUGE, 100, wxPoint(650, 2), wxSize(169, 14), wxGA_HORIZONTAL,
                            wxDefaultValidator, wxS("MapGauge"));
    mapGauge_->SetValue(0);
    // Bound at run time, so it runs before the static size handler and
    // passes the event on to it.
    Bind(wxEVT_SIZE, &LevyscopeFrame::OnSizeMoveGauge, this);

    // Every dialog is a child of this window, its GTK window transient for
    // this one: the window manager keeps it above this window, so that a
    // modal one cannot fall behind the window it blocks.
    aboutDialog_ = new AboutDialog(this, 1, wxS("About"), wxDefaultPosition, wxDefaultSize,
                                   wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU);

    progress.Update(10, wxS("Loading data..."));
    if (!LoadStores(progress))
        return false;

    progress.Update(90, wxS("Loading maps..."));
    if (!LoadMaps())
        return false;

    if (mercenarySystem_) {
        // Frees a lock that this user name left behind (a program that ended
        // while holding it); another holder's lock stays, and is named.
        if (UsesEditLock())
            ReleaseLock(false);
        progress.Update(0, wxS("Loading mercenaries data..."));
    }

    mapPanel_->EnableScrolling(true, true);
    mapPanel_->SetScrollbars(MapPanel::kScrollUnit, MapPanel::kScrollUnit, MapPanel::kInitialUnitsX,
                             MapPanel::kInitialUnitsY, 0, 0);

    unitCatalog_->SetMap(mapPanel_);
    unitCatalog_->SetProvinces(provinceList_.get());
    unitCatalog_->SetStatusLine(this);
    governmentList_->SetMap(mapPanel_);
    mapPanel_->SetUnitCatalog(unitCatalog_.get());
    mapPanel_->SetProvinces(provinceList_.get());
    mapPanel_->ShowBaseMap();

    unitDetailsDialog_ = new UnitDetailsDialog(this, 1, wxS("Unit Details"), wxDefaultPosition, wxDefaultSize,
                                               UnitDetailsDialog::kDefaultStyle);
    unitDetailsDialog_->SetOwner(this, unitCatalog_.get());

    if (!localFiles_) {
        unitNameList_ = std::make_unique<UnitNameList>();
        if (!unitNameList_->LoadFromDatabase())
            wxMessageBox(wxS("Couldnt import Unit Names Data!"), wxS("ERROR!"), wxOK | wxICON_ERROR);
    }

    // The mercenary objects are built from the database when it holds a
    // data version newer than "0".
    dataVersion_ = wxS("0");
    if (mercenarySystem_) {
        SyncVersion();
    } else {
        for (int item : {ID_GENERATE_MERCENARY_FILE, ID_MERCENARY_DETAILS, ID_POOL_DETAILS, ID_MERCENARIES_VIEW,
                         ID_MERCENARIES_INFO, ID_POOLS_VIEW})
            menuBar_->Enable(item, false);
    }

    factionCombo_->Clear();
    factionCombo_->Append(SortedInByteOrder(unitCatalog_->FactionNames()));

    readOnly_ = false;
    return true;
}

void LevyscopeFrame::CreateControls()
{
    panel_ = new wxPanel(this, ID_PANEL, wxPoint(0, 0), wxSize(910, 511), wxNO_BORDER | wxTAB_TRAVERSAL,
                         wxS("panel"));
    factionGroup_ = new wxStaticBox(panel_, ID_FACTION_GROUP, wxS("Select Faction"), wxPoint(8, 0),
                                    wxSize(137, 49), 0, wxS("groupBox"));
    unitGroup_ = new wxStaticBox(panel_, ID_UNIT_GROUP, wxS("Select Unit"), wxPoint(149, 0), wxSize(224, 49), 0,
                                 wxS("groupBox"));
    micGroup_ = new wxStaticBox(panel_, ID_MIC_GROUP, wxS("Select MIC"), wxPoint(377, 0), wxSize(129, 49), 0,
                                wxS("groupBox"));
    micLevelGroup_ = new wxStaticBox(panel_, ID_MIC_LEVEL_GROUP, wxS("Select MIC Level"), wxPoint(510, 1),
                                     wxSize(157, 49), 0, wxS("groupBox"));
    newUnitGroup_ = new wxStaticBox(panel_, ID_NEW_UNIT_GROUP, wxS("New Unit"), wxPoint(670, 1), wxSize(232, 49),
                                    0, wxS("groupBox"));
    mapPanel_ = new MapPanel(panel_, ID_MAP, wxPoint(8, 55), wxSize(894, 449), wxHSCROLL | wxVSCROLL,
                             wxS("scrolledWindow"));
    factionCombo_ = new wxComboBox(panel_, ID_FACTION_COMBO, wxS("FactionCombo"), wxPoint(15, 17),
                                   wxSize(121, 21), 0, nullptr, wxCB_READONLY, wxDefaultValidator,
                                   wxS("FactionCombo"));
    unitCombo_ = new wxComboBox(panel_, ID_UNIT_COMBO, wxS("UnitCombo"), wxPoint(157, 19), wxSize(207, 21), 0,
                                nullptr, wxCB_READONLY, wxDefaultValidator, wxS("UnitCombo"));
    newUnitNameText_ = new wxTextCtrl(panel_, ID_NEW_UNIT_NAME, wxS("NewUnitName"), wxPoint(677, 20),
                                      wxSize(132, 21), 0, wxDefaultValidator, wxS("NewUnitName"));
    newUnitNameText_->Hide();
    addUnitButton_ = new wxButton(panel_, ID_ADD_UNIT, wxS("Add"), wxPoint(823, 17), wxSize(70, 24), 0,
                                  wxDefaultValidator, wxS("AddUnit"));
    addUnitButton_->Hide();
    miccCombo_ = new wxComboBox(panel_, ID_MICC_COMBO, wxS("ALL"), wxPoint(402, 20), wxSize(80, 21), 0, nullptr,
                                wxCB_READONLY, wxDefaultValidator, wxS("MICC"));
    micLevelCombo_ = new wxComboBox(panel_, ID_MIC_LEVEL_COMBO, wxS("ALL"), wxPoint(525, 20), wxSize(80, 21), 0,
                                    nullptr, wxCB_READONLY, wxDefaultValidator, wxS("MICLevel"));
    exactMicLevelBox_ = new wxCheckBox(panel_, ID_EXACT_MIC_LEVEL, wxS("Exact"), wxPoint(613, 18),
                                       wxSize(48, 21), 0, wxDefaultValidator, wxS("ExactMicLevel"));
    exactMicLevelBox_->SetValue(false);
    // The theme's check box needs more than the laid-out width for "Exact".
    GrowToFitText(*exactMicLevelBox_);
}

void LevyscopeFrame::CreateStatusBarAndMenus()
{
    statusBar_ = new StatusBar(this, ID_STATUS_BAR, wxSTB_SIZEGRIP, wxS("statusBar"));
    statusBar_->SetFieldsCount(2);
    const int widths[2] = {300, -1};
    statusBar_->SetStatusWidths(2, widths);
    statusBar_->SetStatusText(wxString(), 0);
    statusBar_->SetStatusText(wxS("Province Selected:"), 1);

    menuBar_ = new wxMenuBar();

    auto* fileMenu = new wxMenu();
    fileMenu->Append(ID_SAVE_AS, wxS("Save As..."), wxString(), wxITEM_NORMAL);
    fileMenu->AppendSeparator();
    fileMenu->Append(ID_EXIT, wxS("Exit"), wxString(), wxITEM_NORMAL);
    menuBar_->Append(fileMenu, wxS("File"));

    // Check items start unchecked; the first radio item of each group is
    // the checked one (a radio item cannot be unchecked on its own).
    auto appendCheck = [](wxMenu* menu, int id, const wxString& label) {
        menu->Append(id, label, wxString(), wxITEM_CHECK)->Check(false);
    };
    auto* viewMenu = new wxMenu();
    appendCheck(viewMenu, ID_ZOOM_OUT, wxS("Zoom Out"));
    auto* governmentMenu = new wxMenu();
    appendCheck(governmentMenu, ID_SHOW_HOMELAND, wxS("Show Homeland"));
    appendCheck(governmentMenu, ID_SHOW_EXPANSION, wxS("Show Expansion"));
    appendCheck(governmentMenu, ID_SHOW_OTHER, wxS("Show Other"));
    viewMenu->Append(ID_GOVERNMENT_INFO, wxS("Government Info"), governmentMenu);
    auto* mercenariesInfoMenu = new wxMenu();
    mercenariesInfoMenu->AppendRadioItem(ID_TYPE_DISTRIBUTION, wxS("Type Distibution"));
    mercenariesInfoMenu->AppendRadioItem(ID_MAX_DISTRIBUTION, wxS("Max Distribution"));
    viewMenu->Append(ID_MERCENARIES_INFO, wxS("Mercenaries Info"), mercenariesInfoMenu);
    viewMenu->AppendRadioItem(ID_UNIT_VIEW, wxS("Unit Recruitment"));
    viewMenu->AppendRadioItem(ID_MERCENARIES_VIEW, wxS("Mercenaries"));
    viewMenu->AppendRadioItem(ID_POOLS_VIEW, wxS("Pools"));
    viewMenu->AppendSeparator();
    viewMenu->Append(ID_CLEAR_MAP, wxS("Clear Map"));
    viewMenu->Append(ID_REGENERATE_MAP, wxS("Regenerate Map"));
    viewMenu->Append(ID_SHOW_GOVERNMENT, wxS("Show Government"));
    viewMenu->AppendSeparator();
    viewMenu->Append(ID_LEGEND, wxS("Legend"));
    viewMenu->Append(ID_PROVINCE_DETAILS, wxS("Province Details"));
    viewMenu->Append(ID_UNIT_DETAILS, wxS("Unit Details"));
    viewMenu->Append(ID_MERCENARY_DETAILS, wxS("Mercenary Details"));
    viewMenu->Append(ID_POOL_DETAILS, wxS("Pool Details"));
    menuBar_->Append(viewMenu, wxS("View"));

    auto* editMenu = new wxMenu();
    appendCheck(editMenu, ID_EDIT_MODE, wxS("Edit Mode"));
    appendCheck(editMenu, ID_ADD_NEW_UNIT, wxS("Add New Unit"));
    editMenu->Enable(ID_ADD_NEW_UNIT, false);
    editMenu->AppendSeparator();
    editMenu->Append(ID_PROPAGATE, wxS("Propagate"));
    editMenu->Enable(ID_PROPAGATE, false);
    editMenu->Append(ID_EXPORT_CHANGES, wxS("Export Changes"));
    editMenu->Append(ID_CHECK_CONDITIONS, wxS("Check Conditions"));
    editMenu->Append(ID_GENERATE_MERCENARY_FILE, wxS("Generate descr_mercenaries"));
    editMenu->Append(ID_EXPORT_TO_DATABASE, wxS("Export To Database"));
    menuBar_->Append(editMenu, wxS("Edit"));

    auto* helpMenu = new wxMenu();
    helpMenu->Append(ID_ABOUT, wxS("About"));
    menuBar_->Append(helpMenu, wxS("Help"));

    SetMenuBar(menuBar_);
    // Under a window manager the toolkit shows the window only once the
    // manager has said how wide its border is, and lays it out once before
    // that at a placeholder size of 2 x 1 pixels; GTK reports a menu bar
    // squeezed below the width of its menus' titles there. The bar is
    // therefore hidden until the window is on the screen.
    menuBar_->Hide();
    Bind(wxEVT_SHOW, &LevyscopeFrame::OnShowMenuBar, this);
    SetStatusBar(statusBar_);
    SetTitle(wxS("Levyscope"));
    SetIcon(wxICON(LEVYSCOPE_ICON));
    SetSize(8, 8, kWidth, kHeight);
    Centre(wxBOTH);
}

void LevyscopeFrame::CreateMercenaryControls()
{
    mercenaryGroup_ = new wxStaticBox(panel_, ID_MERCENARY_GROUP, wxS("Select Mercenary"), wxPoint(8, 0),
                                      wxSize(167, 49), 0, wxS("groupBox"));
    mercenariesCombo_ = new wxComboBox(panel_, ID_MERCENARIES_COMBO, wxS("MercenariesCombo"), wxPoint(15, 17),
                                       wxSize(141, 21), 0, nullptr, wxCB_READONLY, wxDefaultValidator,
                                       wxS("MercenariesCombo"));
    poolGroup_ = new wxStaticBox(panel_, ID_POOL_GROUP, wxS("Select Pool"), wxPoint(8, 0), wxSize(167, 49), 0,
                                 wxS("groupBox"));
    poolsCombo_ = new wxComboBox(panel_, ID_POOLS_COMBO, wxS("PoolsCombo"), wxPoint(15, 17), wxSize(141, 21), 0,
                                 nullptr, wxCB_READONLY, wxDefaultValidator, wxS("PoolsCombo"));
    mercenaryGroup_->Hide();
    mercenariesCombo_->Hide();
    poolGroup_->Hide();
    poolsCombo_->Hide();
}

bool LevyscopeFrame::LoadStores(wxProgressDialog& progress)
{
    // Local mode stops at the first file that cannot be read, saying which
    // on standard error; in database mode a store that failed stays empty or
    // partial and loading goes on, and the flags keep that for the dump.
    factionTable_ = std::make_unique<FactionTable>();
    if (localFiles_) {
        if (!factionTable_->LoadFromFile(wxS("Data/factions.fd")))
            return ReportUnusableFile(wxS("Data/factions.fd"), kDamagedDataFile);
        factionsLoaded_ = true;
    } else {
        factionsLoaded_ = factionTable_->LoadFromDatabase();
    }
    progress.Update(20, wxS("Factions loaded..."));

    provinceList_ = std::make_unique<ProvinceList>();
    if (localFiles_) {
        if (!provinceList_->LoadFromFile(wxS("Data/province.pd")))
            return ReportUnusableFile(wxS("Data/province.pd"), kDamagedDataFile);
        provincesLoaded_ = true;
    } else {
        provincesLoaded_ = provinceList_->LoadFromDatabase();
    }
    progress.Update(40, wxS("Province data loaded..."));

    governmentList_ = std::make_unique<GovernmentList>(*provinceList_, *factionTable_);
    if (localFiles_) {
        if (!governmentList_->LoadFromFile(wxS("Data/gov.gd")))
            return ReportUnusableFile(wxS("Data/gov.gd"), kDamagedDataFile);
        governmentsLoaded_ = true;
    } else {
        governmentsLoaded_ = governmentList_->LoadFromDatabase();
    }
    progress.Update(50, wxS("Government data loaded..."));

    unitCatalog_ = std::make_unique<UnitCatalog>();
    if (localFiles_) {
        if (!unitCatalog_->LoadFromFile(wxS("Data/unit.ud")))
            return ReportUnusableFile(wxS("Data/unit.ud"), kDamagedDataFile);
        unitsLoaded_ = true;
    } else {
        // One empty list per faction; each table is read on first use.
        unitsLoaded_ = unitCatalog_->LoadFromDatabase();
    }

    for (const wxChar* level : {wxS("ALL"), wxS("1"), wxS("2"), wxS("3"), wxS("4"), wxS("5"), wxS("0")})
        micLevelCombo_->Append(level);
    micLevelCombo_->SetSelection(0);

    provinceDataDialog_ = new ProvinceDataDialog(this, 1, wxS("Province Data"), wxDefaultPosition, wxDefaultSize,
                                                 wxCAPTION | wxCLOSE_BOX | wxMINIMIZE_BOX);
    mapPanel_->SetHost(this);
    mapPanel_->SetBackgroundStyle(wxBG_STYLE_PAINT);

    legendDialog_ = new ColorLegendDialog(this, 1, wxS("Color Legent"), wxDefaultPosition, wxDefaultSize,
                                          wxCAPTION | wxSTAY_ON_TOP | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER);
    propagationDialog_ = new PropagationDialog(this, 1, wxS("Unit propagation"), wxDefaultPosition, wxDefaultSize,
                                               wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU);
    return true;
}

bool LevyscopeFrame::LoadMaps()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);

    // A missing or unreadable picture goes to the toolkit's log, which names
    // the file, and to standard error: the log's window never comes up when
    // start-up ends here.
    wxImage shownMap;
    wxImage dataMap;
    if (!shownMap.LoadFile(wxS("showmap.png"), wxBITMAP_TYPE_PNG))
        return ReportUnusableFile(wxS("showmap.png"), kNotAPicture);
    if (!dataMap.LoadFile(wxS("datamap.png"), wxBITMAP_TYPE_PNG))
        return ReportUnusableFile(wxS("datamap.png"), kNotAPicture);
    wxImage overlay;
    {
        // The text overlay is optional: no overlay, no message.
        wxLogNull quiet;
        if (!overlay.LoadFile(wxS("maptext.png"), wxBITMAP_TYPE_PNG))
            overlay = wxImage();
    }
    mapPanel_->SetImages(shownMap, dataMap, overlay);
    return true;
}

void LevyscopeFrame::SetHighlight(int red, int green, int blue, double transparency)
{
    if (unitCatalog_)
        unitCatalog_->SetHighlightColour(static_cast<uint8_t>(red), static_cast<uint8_t>(green),
                                         static_cast<uint8_t>(blue));
    if (mapPanel_)
        mapPanel_->SetTransparency(static_cast<float>(std::max(0.0, transparency)));
}

bool LevyscopeFrame::IsViewSelected(int itemId) const
{
    return menuBar_ && menuBar_->IsChecked(itemId);
}

void LevyscopeFrame::SetMapStatus(int field, const wxString& text)
{
    SetStatusText(text, field);
}

void LevyscopeFrame::SetMapGauge(int value)
{
    if (mapGauge_)
        mapGauge_->SetValue(value);
}

void LevyscopeFrame::AfterUnitChanged(const wxString& unitName)
{
    unitDetailsDialog_->AfterUnitChanged(unitName);
}

void LevyscopeFrame::SetStatusText(const wxString& text, int field)
{
    // The toolkit's status bar repaints at once on every change; the map
    // and the unit catalog both write the same count text for a colouring,
    // and the second write need not paint again.
    if (statusBar_ && field >= 0 && field < statusBar_->GetFieldsCount() &&
        statusBar_->GetStatusText(field) == text)
        return;
    wxFrame::SetStatusText(text, field);
}

void LevyscopeFrame::OnSize(wxSizeEvent&)
{
    if (!panel_ || !mapPanel_)
        return;
    const wxSize client = GetClientSize();
    panel_->SetClientSize(client);
    // The client area is tiny while the window waits to be shown (see
    // CreateStatusBarAndMenus); GTK takes no negative size.
    const wxSize map(std::max(0, client.x - 10), std::max(0, client.y - 60));
    mapPanel_->SetClientSize(map);
    mapPanel_->SetSize(8, 54, map.x, map.y);
    mapPanel_->Refresh(true);
    mapPanel_->Update();
}

void LevyscopeFrame::OnShowMenuBar(wxShowEvent& event)
{
    if (event.IsShown()) {
        Unbind(wxEVT_SHOW, &LevyscopeFrame::OnShowMenuBar, this);
        menuBar_->Show();
    }
    event.Skip();
}

void LevyscopeFrame::OnSizeMoveGauge(wxSizeEvent& event)
{
    if (mapGauge_) {
        const int width = GetSize().x;
        mapGauge_->Move(static_cast<int>(0.75 * width), 2);
    }
    event.Skip();
}
