#pragma once
// A 5 x 7 pixel font for the labels, the about picture and the unit cards:
// the generator draws its own text so it needs no fonts and no display.
// Latin-1 letters are drawn as their base letter, lower case as upper case.

#include <cstdint>
#include <functional>
#include <string>

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kGlyphAdvance = 6;

// Whether the glyph of a byte has its pixel (x, y) set.
bool GlyphPixel(unsigned char c, int x, int y);

// Width of a text in font pixels (before scaling).
int TextWidth(const std::string& bytes);

// Calls plot(x, y) for every image pixel a text covers when drawn with its
// top left corner at (left, top), each font pixel scale image pixels wide.
void DrawText(const std::string& bytes, double left, double top, double scale,
              const std::function<void(int, int)>& plot);
