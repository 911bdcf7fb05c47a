/*
 * Turns the province index of a map click into selections and edits of the pool and mercenary
 * lists, and hands back the affected name.
 */
#include "levyscope/mercenary/map_clicks.h"

#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/pool_list.h"

bool SelectPoolAt(PoolList& pools, int32_t province, wxString& poolName)
{
    // Short-circuits: the name is only asked for once a pool holding the province was selected.
    return pools.SelectPoolOfRegion(province) && pools.SelectedPoolName(poolName);
}

bool TogglePoolRegionAt(PoolList& pools, int32_t province, wxString& poolName)
{
    if (!pools.SelectedPoolName(poolName))
        return false;
    // At -1, outside every province, nothing is toggled, yet the answer stays true.
    if (province != -1) {
        if (pools.SelectedHasRegion(province))
            pools.RemoveRegionFromSelected(province);
        else
            pools.AddRegionExclusive(province);
    }
    return true;
}

bool OfferSelectedMercenaryAt(MercenaryList& mercenaries, int32_t province, wxString& mercenaryName)
{
    PoolList& pools = mercenaries.Pools();
    wxString poolName;
    if (!pools.SelectPoolOfRegion(province) || !pools.SelectedPoolName(poolName) ||
        !mercenaries.SelectedName(mercenaryName))
        return false;
    // Whatever this answers, the main window is told the mercenary changed.
    mercenaries.AddSelectedToPool(poolName);
    return true;
}
