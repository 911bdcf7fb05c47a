#pragma once
// What the stores hand to the map: a colour for a province index. In a list
// the first element that names a province decides its colour; an index
// outside the province list stands for the colour the list answers for it
// (white).

#include <cstdint>
#include <vector>

#include "levyscope/data/colour.h"

struct ProvinceHighlight {
    Colour colour;      // only red, green and blue are blended
    int32_t province = 0;

    ProvinceHighlight() = default;
    ProvinceHighlight(const Colour& c, int32_t p) : colour(c), province(p) {}
    bool operator==(const ProvinceHighlight& o) const
    {
        return colour == o.colour && province == o.province;
    }
};

using HighlightList = std::vector<ProvinceHighlight>;
