// What the map and the controls above it show: the faction, unit and MIC
// filter choices, the province picked on the map, the three views with
// their controls, and the map commands of the View menu.
#include <memory>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "levyscope/data/byte_order.h"
#include "levyscope/data/government.h"
#include "levyscope/data/province_list.h"
#include "levyscope/data/unit_catalog.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/pool_list.h"
#include "levyscope/ui/dialog_support.h"
#include "levyscope/ui/main_frame.h"
#include "levyscope/ui/map_panel.h"
#include "levyscope/ui/province_data_dialog.h"

namespace {

const wxString kAllUnits = wxS("ALL");
const wxString kNoUnit = wxS("None");

// Makes the names the combo box's list, with no entry selected and an empty
// text. The toolkit takes tens of milliseconds to append a few hundred
// entries, so a list that is already there stays.
void RefillCombo(wxComboBox* combo, const wxArrayString& names)
{
    bool same = combo->GetCount() == names.size();
    for (unsigned i = 0; same && i < names.size(); ++i)
        same = combo->GetString(i) == names[i];
    if (same) {
        ShowNoEntry(*combo);
        return;
    }
    // Clearing also empties the text.
    combo->Freeze();
    combo->Clear();
    combo->Append(names);
    combo->Thaw();
}

} // namespace

void LevyscopeFrame::RefillUnitCombo()
{
    if (!unitCatalog_ || !unitCombo_)
        return;
    wxArrayString names = SortedInByteOrder(unitCatalog_->FilteredNames(
        miccCombo_->GetValue(), micLevelCombo_->GetValue(), exactMicLevelBox_->GetValue()));
    names.insert(names.begin(), kAllUnits);
    RefillCombo(unitCombo_, names);
    // The box shows no unit now, so a right click has none to change.
    unitCatalog_->ClearSelectedUnit();
}

void LevyscopeFrame::SelectFaction()
{
    unitCatalog_->SelectFaction(factionCombo_->GetValue());
    miccCombo_->Clear();
    miccCombo_->Append(kAllUnits);
    miccCombo_->Append(wxS("Native"));
    miccCombo_->Append(wxS("Regional"));
    miccCombo_->Append(unitCatalog_->MicComplexes());
    miccCombo_->SetValue(kAllUnits);
    RefillUnitCombo();
    OnProvinceSelected(selectedProvince_);
}

void LevyscopeFrame::FollowUnitDetails(const wxString& factionName, const wxString& unitName)
{
    factionCombo_->SetValue(factionName);
    SelectFaction();
    ShowEntry(*unitCombo_, unitName);
    // A right click changes the unit the box shows, as after a choice in the
    // box; when the filters leave the unit out, the box shows none.
    if (unitCombo_->GetSelection() != wxNOT_FOUND)
        unitCatalog_->SelectUnit(unitName);
}

void LevyscopeFrame::OnFactionSelected(wxCommandEvent&)
{
    SelectFaction();
    unitDetailsDialog_->SetUnit(kNoUnit, wxString());
    mapPanel_->ShowBaseMap();
    mapPanel_->SetFocus();
}

void LevyscopeFrame::OnFactionTextChanged(wxCommandEvent&)
{
    RefillUnitCombo();
}

void LevyscopeFrame::HideNewUnitControls()
{
    newUnitNameText_->Hide();
    addUnitButton_->Hide();
    newUnitGroup_->Hide();
}

void LevyscopeFrame::OnUnitSelected(wxCommandEvent&)
{
    const wxString unit = unitCombo_->GetValue();
    if (unit != kAllUnits) {
        if (editAllowed_) {
            menuBar_->Enable(ID_EDIT_MODE, true);
            menuBar_->Enable(ID_PROPAGATE, true);
        }
        unitDetailsDialog_->SetUnit(unit, factionCombo_->GetValue());
    } else {
        // Only the item and the map's flag change: no lock is taken or
        // given back and nothing is asked.
        menuBar_->Enable(ID_PROPAGATE, false);
        menuBar_->Check(ID_EDIT_MODE, false);
        menuBar_->Enable(ID_EDIT_MODE, false);
        menuBar_->Check(ID_ADD_NEW_UNIT, false);
        menuBar_->Enable(ID_ADD_NEW_UNIT, false);
        HideNewUnitControls();
        mapPanel_->SetEditMode(false);
        unitDetailsDialog_->SetUnit(kNoUnit, factionCombo_->GetValue());
    }
    unitCatalog_->Regenerate(factionCombo_->GetValue(), unit, miccCombo_->GetValue(), micLevelCombo_->GetValue(),
                             exactMicLevelBox_->GetValue());
}

void LevyscopeFrame::OnMicComplexSelected(wxCommandEvent&)
{
    RefillUnitCombo();
    OnProvinceSelected(selectedProvince_);
}

void LevyscopeFrame::OnMicLevelSelected(wxCommandEvent&)
{
    RefillUnitCombo();
    OnProvinceSelected(selectedProvince_);
}

void LevyscopeFrame::OnExactToggled(wxCommandEvent&)
{
    RefillUnitCombo();
    OnProvinceSelected(selectedProvince_);
}

void LevyscopeFrame::OnProvinceSelected(const wxString& name)
{
    selectedProvince_ = name;
    if (!provinceList_ || !unitCatalog_)
        return;
    const wxString faction = factionCombo_->GetValue();
    wxString suffix;
    const int province = provinceList_->IndexOf(name);
    if (province >= 0 && governmentList_) {
        if (governmentList_->IsHomeland(static_cast<unsigned>(province), faction))
            suffix = wxS(" ( Homeland )");
        else if (governmentList_->IsExpansion(static_cast<unsigned>(province), faction))
            suffix = wxS(" ( Expansion )");
    }
    auto units = unitCatalog_->UnitsInProvince(name, miccCombo_->GetValue(), micLevelCombo_->GetValue(),
                                               exactMicLevelBox_->GetValue());
    provinceDataDialog_->SetProvince(
        name + suffix, units ? std::make_unique<ProvinceDataDialog::UnitSequence>(std::move(*units)) : nullptr);
    SetStatusText(wxS("Province Selected: ") + name + suffix, 1);
}

void LevyscopeFrame::ShowView(int view)
{
    const bool units = view == ID_UNIT_VIEW;
    const bool mercenaries = view == ID_MERCENARIES_VIEW;
    const bool pools = view == ID_POOLS_VIEW;
    for (wxWindow* control : std::initializer_list<wxWindow*>{factionGroup_, unitGroup_, micGroup_, micLevelGroup_,
                                                              factionCombo_, unitCombo_, miccCombo_, micLevelCombo_,
                                                              exactMicLevelBox_})
        control->Show(units);
    mercenaryGroup_->Show(mercenaries);
    mercenariesCombo_->Show(mercenaries);
    poolGroup_->Show(pools);
    poolsCombo_->Show(pools);
}

void LevyscopeFrame::OnUnitView(wxCommandEvent&)
{
    ShowView(ID_UNIT_VIEW);
}

void LevyscopeFrame::OnMercenariesView(wxCommandEvent&)
{
    ShowView(ID_MERCENARIES_VIEW);
    RefillMercenariesCombo();
}

void LevyscopeFrame::OnPoolsView(wxCommandEvent&)
{
    ShowView(ID_POOLS_VIEW);
    RefillPoolsCombo();
}

void LevyscopeFrame::RefillMercenariesCombo()
{
    // Only while the mercenary objects exist.
    if (!mercenaryList_)
        return;
    wxArrayString names = mercenaryList_->Names();
    names.push_back(wxS("All"));
    RefillCombo(mercenariesCombo_, SortedInByteOrder(names));
}

void LevyscopeFrame::RefillPoolsCombo()
{
    if (!poolList_)
        return;
    RefillCombo(poolsCombo_, SortedInByteOrder(poolList_->Names()));
    wxString selected;
    if (poolList_->SelectedPoolName(selected))
        ShowEntry(*poolsCombo_, selected);
}

void LevyscopeFrame::OnClearMap(wxCommandEvent&)
{
    mapPanel_->ShowBaseMap();
}

void LevyscopeFrame::RegenerateFromCombos()
{
    unitCatalog_->Regenerate(factionCombo_->GetValue(), unitCombo_->GetValue(), miccCombo_->GetValue(),
                             micLevelCombo_->GetValue(), exactMicLevelBox_->GetValue());
}

void LevyscopeFrame::OnRegenerateMap(wxCommandEvent&)
{
    if (unitDetailsDialog_->IsShown() && unitDetailsDialog_->UnitCombo()->GetValue() != kNoUnit) {
        unitDetailsDialog_->ShowSelectionOnMap();
        return;
    }
    RegenerateFromCombos();
}

void LevyscopeFrame::OnShowGovernment(wxCommandEvent&)
{
    governmentList_->ShowOnMap(factionCombo_->GetValue(), menuBar_->IsChecked(ID_SHOW_HOMELAND),
                               menuBar_->IsChecked(ID_SHOW_EXPANSION), menuBar_->IsChecked(ID_SHOW_OTHER));
}

void LevyscopeFrame::OnZoomOut(wxCommandEvent&)
{
    mapPanel_->ToggleZoom();
}
