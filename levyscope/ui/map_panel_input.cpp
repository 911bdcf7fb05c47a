// The map's mouse and key handling: picking on clicks, panning with the
// middle button, and handing keys to the main window's shortcuts.
#include <wx/event.h>

#include "levyscope/data/unit_catalog.h"
#include "levyscope/mercenary/map_clicks.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/ui/map_host.h"
#include "levyscope/ui/map_panel.h"
#include "levyscope/ui/middle_drag.h"

wxPoint MapPanel::PicturePoint(const wxMouseEvent& event) const
{
    // The window position plus the scroll offset in pixels.
    return CalcUnscrolledPosition(event.GetPosition());
}

void MapPanel::OnLeftUp(wxMouseEvent& event)
{
    if (!host_)
        return;
    const wxPoint point = PicturePoint(event);
    if (host_->IsViewSelected(kUnitViewItem)) {
        host_->OnProvinceSelected(
            ProvinceNameAt(static_cast<unsigned>(point.x), static_cast<unsigned>(point.y)));
        return;
    }
    MercenaryList* model = host_->MercenaryModel();
    if (!model || !(host_->IsViewSelected(kPoolViewItem) || host_->IsViewSelected(kMercenaryViewItem)))
        return;
    const int province = ProvinceAt(static_cast<unsigned>(point.x), static_cast<unsigned>(point.y));
    wxString pool;
    if (SelectPoolAt(model->Pools(), province, pool)) {
        host_->SetMapStatus(1, wxS("Pool Selected: ") + pool);
        SendSelection(kMapPoolChosenId, pool);
    }
}

void MapPanel::OnRightUp(wxMouseEvent& event)
{
    if (!editMode_ || !host_)
        return;
    const wxPoint point = PicturePoint(event);
    const int province = ProvinceAt(static_cast<unsigned>(point.x), static_cast<unsigned>(point.y));
    if (host_->IsViewSelected(kUnitViewItem)) {
        ToggleUnitProvince(province);
        return;
    }
    MercenaryList* model = host_->MercenaryModel();
    if (!model)
        return;
    wxString name;
    if (host_->IsViewSelected(kPoolViewItem)) {
        if (TogglePoolRegionAt(model->Pools(), province, name))
            SendSelection(kPoolsComboId, name);
    } else if (host_->IsViewSelected(kMercenaryViewItem)) {
        if (OfferSelectedMercenaryAt(*model, province, name))
            SendSelection(kMercenariesComboId, name);
    }
}

void MapPanel::SendSelection(int id, const wxString& name)
{
    wxCommandEvent selection(wxEVT_COMBOBOX, id);
    selection.SetString(name);
    selection.SetEventObject(this);
    if (wxEvtHandler* target = host_->MapEventTarget())
        target->ProcessEvent(selection);
}

void MapPanel::ToggleUnitProvince(int province)
{
    if (!unitCatalog_)
        return;
    FactionUnitList* list = unitCatalog_->CurrentList();
    const UnitRecord* unit = list ? list->SelectedUnit() : nullptr;
    const unsigned recruitable = unit ? unit->RecruitableCount() : 0;
    // The catalog ignores -1 (a click outside every province) and redraws
    // the current unit either way, so the map and the count stay in step
    // with the flags.
    unitCatalog_->ToggleProvince(province);
    unitCatalog_->RedrawCurrentUnit();
    // Other views of the unit ("Unit Details") count its provinces anew.
    if (unit && unit->RecruitableCount() != recruitable && host_)
        host_->AfterUnitChanged(unit->Name());
}

void MapPanel::OnMotion(wxMouseEvent& event)
{
    const wxPoint position = event.GetPosition();
    if (event.MiddleIsDown())
        PanByMouseTravel(*this, lastMotion_, position);
    lastMotion_ = position;
}

void MapPanel::OnKeyDown(wxKeyEvent& event)
{
    if (host_)
        host_->OnKeyUp(event);
}
