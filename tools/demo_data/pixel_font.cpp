/*
 * Draws text with a small bitmap font of capitals, digits and a few signs, each glyph a grid of
 * kGlyphHeight rows in which '#' marks an inked cell. Lower-case letters and Latin-1 bytes from
 * 0xC0 up are mapped to a capital before lookup, and any byte without a glyph draws as a blank
 * that still takes its advance. DrawText scales each cell to a block of whole pixels and passes
 * every pixel to the caller's plot function, which decides what to do with coordinates outside its
 * picture. TextWidth and GlyphPixel let callers size text and count its inked pixels without
 * drawing.
 */
#include "pixel_font.h"

#include <algorithm>
#include <cmath>

namespace {

struct Glyph {
    char c;
    const char* rows[kGlyphHeight];
};

const Glyph kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'-', {"     ", "     ", "     ", " ### ", "     ", "     ", "     "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {'\'', {"  #  ", "  #  ", "     ", "     ", "     ", "     ", "     "}},
    {'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
    {':', {"     ", " ##  ", " ##  ", "     ", " ##  ", " ##  ", "     "}},
    {'?', {" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "}},
};

// The letter a Latin-1 byte is drawn as.
char BaseLetter(unsigned char c)
{
    // Each table has one letter for each of the 32 bytes of its range and is indexed by the byte's
    // offset from the start of that range.
    static const char upper[] = "AAAAAAECEEEEIIIIDNOOOOO?OUUUUYPS"; // 0xC0-0xDF
    static const char lower[] = "AAAAAAECEEEEIIIIDNOOOOO?OUUUUYPY"; // 0xE0-0xFF
    // ASCII lower case maps to upper case; every other byte below 0xC0 is looked up as itself.
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    if (c >= 0xE0)
        return lower[c - 0xE0];
    if (c >= 0xC0)
        return upper[c - 0xC0];
    return static_cast<char>(c);
}

const Glyph* Find(unsigned char c)
{
    const char base = BaseLetter(c);
    // Linear search of the table; the first glyph for the letter wins, and nullptr means draw
    // nothing.
    for (const Glyph& g : kGlyphs) {
        if (g.c == base)
            return &g;
    }
    return nullptr; // a blank
}

} // namespace

bool GlyphPixel(unsigned char c, int x, int y)
{
    // Cells outside the grid read as unlit, so callers can scan any range.
    if (x < 0 || y < 0 || x >= kGlyphWidth || y >= kGlyphHeight)
        return false;
    const Glyph* glyph = Find(c);
    return glyph && glyph->rows[y][x] == '#';
}

int TextWidth(const std::string& bytes)
{
    // n glyphs span n advances less one column, dropping the gap after the last glyph; an empty
    // string is 0 wide.
    return bytes.empty() ? 0 : static_cast<int>(bytes.size()) * kGlyphAdvance - 1;
}

void DrawText(const std::string& bytes, double left, double top, double scale,
              const std::function<void(int, int)>& plot)
{
    for (size_t i = 0; i < bytes.size(); ++i) {
        const Glyph* glyph = Find(static_cast<unsigned char>(bytes[i]));
        if (!glyph)
            continue;
        // The position comes from the byte index, so a blank still moves every later glyph along.
        const double x0 = left + static_cast<double>(i * kGlyphAdvance) * scale;
        for (int gy = 0; gy < kGlyphHeight; ++gy) {
            for (int gx = 0; gx < kGlyphWidth; ++gx) {
                if (glyph->rows[gy][gx] != '#')
                    continue;
                // Each cell edge is floored on its own, so neighbouring cells meet without gaps or
                // overlaps: at scale 1.5 from x0 = 10, cell 1 covers pixels 11 and 12 and cell 2
                // only pixel 13.
                const int xa = static_cast<int>(std::floor(x0 + gx * scale));
                const int xb = static_cast<int>(std::floor(x0 + (gx + 1) * scale));
                const int ya = static_cast<int>(std::floor(top + gy * scale));
                const int yb = static_cast<int>(std::floor(top + (gy + 1) * scale));
                // The max draws at least one pixel per cell even when scale is below 1 and both
                // edges floor to the same pixel.
                for (int y = ya; y < std::max(yb, ya + 1); ++y)
                    for (int x = xa; x < std::max(xb, xa + 1); ++x)
                        plot(x, y);
            }
        }
    }
}
