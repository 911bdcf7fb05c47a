#pragma once
// The strip of the colour legend: nine boxes side by side, box k (1 to 9)
// in the colour the map gives a province where k units can be recruited
// (the ninth stands for nine or more). The colours come from the unit lists'
// own count palette, so legend and map cannot drift apart.

#include "levyscope/data/colour.h"

constexpr int kLegendBoxCount = 9;

struct LegendBox {
    int x;
    int y;
    int width;
    int height;
};

// Boxes are one pixel wider than a ninth of the strip, so together they
// always reach its right edge; the last one is cut there.
int LegendBoxWidth(int stripWidth);
// Box k (1 to 9) of a strip of that size.
LegendBox LegendBoxAt(int k, int stripWidth, int stripHeight);
Colour LegendBoxColour(int k);
