/*
 * Computes the legend boxes' places and colours. Widths use integer division: a 347-pixel strip
 * gives boxes 39 wide, and box 9 starts at 312.
 */
#include "levyscope/ui/legend_strip.h"

#include "levyscope/data/faction_unit_list.h"

int LegendBoxWidth(int stripWidth)
{
    return stripWidth / kLegendBoxCount + 1;
}

LegendBox LegendBoxAt(int k, int stripWidth, int stripHeight)
{
    const int width = LegendBoxWidth(stripWidth);
    return LegendBox{(k - 1) * width, 0, width, stripHeight};
}

Colour LegendBoxColour(int k)
{
    return FactionUnitList::CountColour(static_cast<unsigned>(k));
}
