// The mercenary system's menu items and the command events that the editor
// windows and the map's pool and mercenary clicks send to the main window:
// ids 0 to 5 and the map's 2000, 2002 and 2003 of the combo-box selection
// type, 6 and 7 of the program's own type. The events arrive synchronously:
// a handler here may call back into the sending editor before that editor's
// own handler goes on.
//
// The mercenary objects (the collections and both editors) exist only once
// the database held a data version newer than "0". Until then the items can
// be chosen (with the mercenary system on) and do nothing; "Export To
// Database" says why it writes nothing (main_frame_edit_mode.cpp).
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/pool_list.h"
#include "levyscope/ui/dialog_support.h"
#include "levyscope/ui/main_frame.h"
#include "levyscope/ui/map_panel.h"
#include "levyscope/ui/mercenary_editor.h"

namespace {

const wxString kAllMercenaries = wxS("All");

} // namespace

void LevyscopeFrame::OnTypeDistribution(wxCommandEvent& event)
{
    if (!mercenaryList_)
        return;
    if (mercenariesCombo_->GetStringSelection() == kAllMercenaries) {
        mapPanel_->HighlightProvinces(poolList_->TypeDistribution());
        return;
    }
    // The menu item's event names no mercenary: it draws the one the combo
    // box shows, as choosing it there would.
    const wxString name = event.GetId() == ID_TYPE_DISTRIBUTION ? mercenariesCombo_->GetValue() : event.GetString();
    mapPanel_->HighlightProvinces(mercenaryList_->HighlightsOf(name));
}

void LevyscopeFrame::OnMaxDistribution(wxCommandEvent&)
{
    if (!mercenaryList_)
        return;
    if (mercenariesCombo_->GetStringSelection() == kAllMercenaries)
        mapPanel_->HighlightProvinces(poolList_->MaxDistribution());
}

MercenaryEditor* LevyscopeFrame::MercenaryEditorWindow() const
{
    if (mercenaryEditor_)
        mercenaryEditor_->EnsureControls();
    return mercenaryEditor_;
}

MercenaryEditor* LevyscopeFrame::PoolEditorWindow() const
{
    if (poolEditor_)
        poolEditor_->EnsureControls();
    return poolEditor_;
}

void LevyscopeFrame::OnMercenaryDetails(wxCommandEvent&)
{
    if (mercenaryEditor_)
        mercenaryEditor_->Show();
}

void LevyscopeFrame::OnPoolDetails(wxCommandEvent&)
{
    if (poolEditor_)
        poolEditor_->Show();
}

void LevyscopeFrame::OnGenerateMercenaryFile(wxCommandEvent&)
{
    if (!poolList_)
        return;
    if (!poolList_->WriteMercenaryFile(wxS("descr_mercenaries.txt")))
        wxMessageBox(wxS("Couldn't save file."), wxS("Error!"), wxOK | wxICON_ERROR, this);
}

void LevyscopeFrame::OnMercenarySelected(wxCommandEvent& event)
{
    if (!mercenaryList_ || !mercenaryEditor_)
        return;
    const wxString name = event.GetString();
    if (!menuBar_->IsChecked(ID_MERCENARIES_VIEW)) {
        OnMercenariesView(event);
        menuBar_->Check(ID_MERCENARIES_VIEW, true);
    }
    mercenaryList_->Select(name);
    switch (event.GetId()) {
    case EDITOR_OPEN_MERCENARY:
        ShowEntry(*mercenariesCombo_, name);
        mercenaryEditor_->RefreshGrid(name);
        mapPanel_->HighlightProvinces(poolList_->SelectedEntryHighlights());
        return;
    case ID_MERCENARIES_COMBO:
        mercenaryEditor_->RefreshGrid(name);
        if (event.GetEventObject() == mapPanel_) {
            // The map's right click has offered the mercenary in the clicked
            // province's pool, which the pool editor may show. Its refresh
            // selects the pool it shows; the clicked one stays selected.
            Pool* clicked = poolList_->Selected();
            poolEditor_->RefreshShown();
            poolList_->SelectPool(clicked);
        }
        break;
    case EDITOR_MERCENARY_CHOSEN:
        ShowEntry(*mercenariesCombo_, name);
        break;
    default:
        break;
    }
    if (menuBar_->IsChecked(ID_TYPE_DISTRIBUTION))
        OnTypeDistribution(event);
    else
        OnMaxDistribution(event);
}

void LevyscopeFrame::OnPoolSelected(wxCommandEvent& event)
{
    if (!mercenaryList_ || !poolEditor_)
        return;
    const wxString name = event.GetString();
    // The pool editor's RefreshGrid also makes the pool the selected one.
    switch (event.GetId()) {
    case EDITOR_OPEN_POOL:
        ShowEntry(*poolsCombo_, name);
        poolEditor_->RefreshGrid(name);
        mapPanel_->HighlightProvinces(mercenaryList_->SelectedHighlights());
        return;
    case ID_POOLS_COMBO:
        poolEditor_->RefreshGrid(name);
        break;
    case kMapPoolChosenId:
        poolEditor_->RefreshGrid(name);
        ShowEntry(*poolsCombo_, name);
        break;
    case EDITOR_POOL_CHOSEN:
        ShowEntry(*poolsCombo_, name);
        break;
    default:
        break;
    }
    if (!menuBar_->IsChecked(ID_POOLS_VIEW)) {
        OnPoolsView(event);
        menuBar_->Check(ID_POOLS_VIEW, true);
    }
    mapPanel_->HighlightProvinces(poolList_->PoolHighlights());
}

void LevyscopeFrame::OnEditorValuesChanged(wxCommandEvent& event)
{
    // Each editor shows the same entries from the other side.
    if (event.GetId() == EDITOR_MERCENARY_VALUES_CHANGED && poolEditor_)
        poolEditor_->RefreshShown();
    else if (event.GetId() == EDITOR_POOL_VALUES_CHANGED && mercenaryEditor_)
        mercenaryEditor_->RefreshShown();
}

void LevyscopeFrame::OnMercenaryNamesChanged(wxCommandEvent&)
{
    RefillMercenariesCombo();
}

void LevyscopeFrame::OnPoolNamesChanged(wxCommandEvent&)
{
    RefillPoolsCombo();
}
