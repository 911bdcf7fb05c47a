#include "levyscope/ui/middle_drag.h"

#include <algorithm>

void PanByMouseTravel(wxScrolledWindow& window, const wxPoint& from, const wxPoint& to)
{
    int unitsX = 0;
    int unitsY = 0;
    window.GetViewStart(&unitsX, &unitsY);
    // Scroll() reads -1 as "leave this axis as it is", which would stop the
    // view one unit short of the top or left edge: never hand it a negative.
    window.Scroll(std::max(0, unitsX + (to.x - from.x) / 2), std::max(0, unitsY + (to.y - from.y) / 2));
}
