#pragma once
// Panning with the middle mouse button, as the map and the unit card panel
// both do it: the view moves by half a scroll unit per pixel the mouse
// travelled since the last motion event, each half truncated toward zero,
// so a slow drag of single pixels does not move it. It stops at the
// picture's edges.

#include <wx/gdicmn.h>
#include <wx/scrolwin.h>

void PanByMouseTravel(wxScrolledWindow& window, const wxPoint& from, const wxPoint& to);
