#pragma once
// What the map's clicks do to the mercenary model in the pool and mercenary
// views, apart from the window: the map turns the mouse position into a
// province index (-1 outside every province), calls one of these, and when
// the answer is true writes the status text or sends the main window the
// event with the name given back.

#include <cstdint>
#include <wx/string.h>

class MercenaryList;
class PoolList;

// Left click, pool or mercenary view: selects the first pool holding the
// province. True, with that pool's name, when one does ("Pool Selected: "
// and the map's pool-chosen event); false, selection unchanged, otherwise.
bool SelectPoolAt(PoolList& pools, int32_t province, wxString& poolName);

// Right click, pool view: toggles the province in the selected pool (adding
// it takes it out of every other pool). False when no pool is selected;
// otherwise true with the selected pool's name, also when the click was
// outside every province and nothing changed (the pool combo's event follows
// either way).
bool TogglePoolRegionAt(PoolList& pools, int32_t province, wxString& poolName);

// Right click, mercenary view: selects the pool of the province and offers
// the selected mercenary there (a new entry, even when it has one in that
// pool). True, with the mercenary's name, when a pool was selected and a
// mercenary is selected (the mercenary combo's event follows); false, and
// nothing offered, otherwise.
bool OfferSelectedMercenaryAt(MercenaryList& mercenaries, int32_t province, wxString& mercenaryName);
