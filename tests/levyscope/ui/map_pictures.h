#pragma once
// Pictures for the map tests and the plain blend they are held against.
//
// ReferenceBlend is the blend rule written out pixel by pixel, with no
// caching or tables: for every pixel inside the part the data map covers, an
// opaque overlay pixel (no channel at 255, inside the overlay's bounds) wins;
// else a black data-map colour stays; else the first list element matching
// the data-map colour blends a * t + h * (1 - t) per channel, in double,
// truncated and clamped to 0-255, a negative t counting as 0.

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>
#include <wx/image.h>

#include "levyscope/data/colour.h"
#include "levyscope/data/province_highlight.h"

class ProvinceList;

namespace maptest {

// One channel of the blend: a * t + h * (1 - t) in double, truncated and
// clamped to 0-255; a negative t counts as 0.
unsigned char ReferenceChannel(unsigned char a, unsigned char h, float transparency);

// The first element's blend colour for a data-map colour, if any matches.
using FirstMatch = std::function<std::optional<Colour>(const Colour& dataColour)>;

FirstMatch MatchProvinces(const ProvinceList& provinces, const HighlightList& highlights);
FirstMatch MatchColours(const std::vector<Colour>& colours, const Colour& colour);

// overlay: the text overlay in the full-size view; pass wxImage() for none
// and in the half-size view.
wxImage ReferenceBlend(const wxImage& base, const wxImage& dataMap, const wxImage& overlay,
                       float transparency, const FirstMatch& firstMatch);

wxImage SolidImage(int width, int height, const Colour& colour);
wxImage NoiseImage(std::mt19937& random, int width, int height);
// Runs of random length in colours drawn from the palette, rows often
// repeating the row above, so that long equal runs and sudden changes both
// occur.
wxImage PaletteImage(std::mt19937& random, int width, int height,
                     const std::vector<Colour>& palette);
// Mostly transparent (white and colours with a channel at 255), with some
// opaque pixels.
wxImage OverlayImage(std::mt19937& random, int width, int height);

Colour PixelAt(const wxImage& image, int x, int y);
void SetPixel(wxImage& image, int x, int y, const Colour& colour);

// Empty when the images are equal, else a description of the first
// difference and the number of differing pixels.
std::string CompareImages(const wxImage& expected, const wxImage& actual);

} // namespace maptest
