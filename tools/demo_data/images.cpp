/*
 * Renders the demo world's pictures in memory and writes each through Save, which encodes a
 * wxImage to bytes and hands them to WriteFileAtomically. The data map has one pixel per world
 * cell, while the shown map and the text overlay read the world cell at half their own pixel
 * coordinates. Colours are worked out in fractional Rgb values through Mix and Scale and become
 * bytes only in Put. Labels, the About picture and the unit cards are drawn with the bitmap font,
 * and noise and town positions come from streams of the world's seed, so one seed gives the same
 * pictures every run.
 */
#include "images.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <wx/image.h>
#include <wx/mstream.h>

#include "levyscope/data/binary_file.h"
#include "pixel_font.h"
#include "random.h"

namespace {

// Stream numbers kept apart, so shading, sea texture and town placement each draw their own
// sequence from the world's seed.
enum : uint64_t { kShadeStream = 101, kSeaStream, kTownStream };

// Channels stay fractional through Mix and Scale and are cut to bytes only by Put.
struct Rgb {
    double r, g, b;
};

// Linear blend where t 0 gives a and t 1 gives b; red 100 towards 200 at t 0.25 gives 125.
Rgb Mix(const Rgb& a, const Rgb& b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(const Rgb& c, double k)
{
    return {c.r * k, c.g * k, c.b * k};
}

// Each channel is clamped to 0..255 and then truncated, so 255.9 becomes 255, 127.6 becomes 127
// and a negative channel 0.
void Put(unsigned char* p, const Rgb& c)
{
    p[0] = static_cast<unsigned char>(std::clamp(c.r, 0.0, 255.0));
    p[1] = static_cast<unsigned char>(std::clamp(c.g, 0.0, 255.0));
    p[2] = static_cast<unsigned char>(std::clamp(c.b, 0.0, 255.0));
}

// Base and variation colour of each terrain.
void TerrainColours(Terrain terrain, Rgb& base, Rgb& other)
{
    switch (terrain) {
    case Terrain::Grassland: base = {122, 156, 78}; other = {146, 172, 92}; break;
    case Terrain::Forest: base = {62, 104, 52}; other = {84, 122, 62}; break;
    case Terrain::Farmland: base = {178, 170, 100}; other = {148, 160, 82}; break;
    case Terrain::Steppe: base = {182, 170, 114}; other = {160, 158, 100}; break;
    case Terrain::Desert: base = {224, 200, 142}; other = {208, 178, 118}; break;
    case Terrain::Hills: base = {150, 136, 98}; other = {122, 116, 84}; break;
    case Terrain::Mountains: base = {146, 142, 136}; other = {226, 226, 232}; break;
    }
}

// Encodes into memory first, so a failed encode never touches the file and the write happens in
// one atomic step; error names the path that failed.
bool Save(const wxImage& image, wxBitmapType type, const std::string& path, std::string& error)
{
    wxMemoryOutputStream stream;
    if (!image.SaveFile(stream, type)) {
        error = "Could not encode " + path;
        return false;
    }
    std::string bytes(stream.GetSize(), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    if (!WriteFileAtomically(wxString::FromUTF8(path), bytes)) {
        error = "Could not write " + path;
        return false;
    }
    return true;
}

// One pixel per cell in owner's row-by-row order, so owner must hold mapWidth * mapHeight entries;
// an owner of zero or more takes that province's colour, kSea the fixed data-map sea colour, and
// any other value black.
wxImage DataMap(const DemoWorld& world)
{
    const int w = world.mapWidth, h = world.mapHeight;
    wxImage image(w, h, false);
    unsigned char* data = image.GetData();
    for (size_t i = 0; i < world.owner.size(); ++i) {
        const int o = world.owner[i];
        const Colour c = o >= 0 ? world.provinces[static_cast<size_t>(o)].colour
                         : o == kSea ? kDataMapSea
                                     : Colour(0, 0, 0);
        data[i * 3] = c.red;
        data[i * 3 + 1] = c.green;
        data[i * 3 + 2] = c.blue;
    }
    return image;
}

// Each show pixel reads the cell at half its coordinates, clamped to the last row and column, so a
// 1200 x 740 picture over a 600 x 370 map gives two pixels to a cell; the noise is sampled at
// show-pixel coordinates, which keeps shading smooth across cell edges.
wxImage ShowMap(const DemoWorld& world)
{
    const int W = world.options.width, H = world.options.height;
    const int w = world.mapWidth, h = world.mapHeight;
    const uint64_t shadeSeed = Stream(world.options.seed, kShadeStream).Next();
    const uint64_t seaSeed = Stream(world.options.seed, kSeaStream).Next();
    std::vector<Rgb> base(world.provinces.size()), other(world.provinces.size());
    for (size_t p = 0; p < world.provinces.size(); ++p)
        TerrainColours(world.provinces[p].terrain, base[p], other[p]);

    // Clamps the cell into the map, so the coast test near an edge rereads edge cells instead of
    // reading outside region.
    auto regionAt = [&](int x, int y) {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return world.region[static_cast<size_t>(y) * w + x];
    };

    wxImage image(W, H, false);
    unsigned char* data = image.GetData();
    // Noise feature size grows with the picture: 1200 pixels wide gives 50.
    const double feature = std::max(W, H) / 24.0;
    for (int Y = 0; Y < H; ++Y) {
        for (int X = 0; X < W; ++X) {
            const int x = std::min(X / 2, w - 1), y = std::min(Y / 2, h - 1);
            const size_t i = static_cast<size_t>(y) * w + x;
            const int owner = world.owner[i];
            const int region = world.region[i];
            unsigned char* out = data + (static_cast<size_t>(Y) * W + X) * 3;
            if (region == kSea) {
                const double n = FractalNoise(X / feature, Y / feature, seaSeed, 3);
                Rgb sea = Scale(Rgb{44, 92, 146}, 0.85 + 0.3 * n);
                // Sea within two cells of any non-sea cell in one of the four directions is
                // lightened towards the shallow colour, a coastal band about four show pixels
                // wide.
                const bool shallow = regionAt(x - 2, y) != kSea || regionAt(x + 2, y) != kSea ||
                                     regionAt(x, y - 2) != kSea || regionAt(x, y + 2) != kSea;
                if (shallow)
                    sea = Mix(sea, Rgb{96, 150, 180}, 0.55);
                Put(out, sea);
                continue;
            }
            // Any region other than kSea is used as an index into provinces and the colour tables.
            const size_t p = static_cast<size_t>(region);
            const double large = FractalNoise(X / (feature * 1.5), Y / (feature * 1.5), shadeSeed, 3);
            const double fine = ValueNoise(X / 3.0, Y / 3.0, shadeSeed + 5);
            // The large noise chooses between the terrain's two colours: 0.35 or less gives the
            // base, 0.85 or more the variation, and 0.6 an even mix.
            Rgb c = Mix(base[p], other[p], std::clamp((large - 0.35) * 2.0, 0.0, 1.0));
            // Fine noise then brightens or darkens the colour by a small factor above 0.9.
            c = Scale(c, 0.9 + 0.16 * fine);
            // Border cells keep their terrain shade at 45 percent, so borders show as dark lines
            // over the land.
            if (owner == kBorder)
                c = Scale(c, 0.45);
            Put(out, c);
        }
    }
    return image;
}

// Labels at every province's middle, then town markers until about the
// asked share of pixels is opaque.
wxImage TextOverlay(const DemoWorld& world)
{
    const int W = world.options.width, H = world.options.height;
    wxImage image(W, H, false);
    image.SetAlpha();  // allocated, not cleared
    unsigned char* alpha = image.GetAlpha();
    // Every pixel starts fully transparent.
    std::fill(alpha, alpha + static_cast<size_t>(W) * H, 0);
    unsigned char* rgb = image.GetData();
    // The map reads the overlay's colours, not its alpha: a pixel with any
    // channel at 255 lets the map through. Clear pixels are white, so the
    // overlay works for that rule and for viewers that honour alpha.
    std::fill(rgb, rgb + static_cast<size_t>(W) * H * 3, 255);
    // At the defaults, 3 percent of 1200 x 740 is 26640 pixels; plot stops there and skips pixels
    // already inked, so lit counts distinct opaque pixels and never passes target.
    const size_t target = static_cast<size_t>(
        std::llround(world.options.overlayPercent / 100.0 * static_cast<double>(W) * H));
    size_t lit = 0;
    auto plot = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= W || y >= H)
            return;
        const size_t i = static_cast<size_t>(y) * W + x;
        if (alpha[i] || lit >= target)
            return;
        alpha[i] = 255;
        // The ink has no channel at 255, so under the rule above every inked pixel hides the map
        // beneath it.
        rgb[i * 3] = 44;
        rgb[i * 3 + 1] = 30;
        rgb[i * 3 + 2] = 18;
        ++lit;
    };
    // A zero share returns the overlay with nothing drawn.
    if (target == 0)
        return image;

    // Labels take most of the share; a label that would pass it is left out
    // whole rather than cut.
    size_t glyphPixels = 0;
    for (const DemoProvince& province : world.provinces) {
        for (unsigned char c : province.name)
            for (int gy = 0; gy < kGlyphHeight; ++gy)
                for (int gx = 0; gx < kGlyphWidth; ++gx)
                    glyphPixels += GlyphPixel(c, gx, gy);
    }
    // Labels aim at 85 percent of the target, and their area grows with the square of scale, hence
    // the root: 5000 glyph pixels against 26640 give sqrt(0.85 * 26640 / 5000), about 2.13; the
    // result stays between 1 and 3, and the max with 1 avoids dividing by zero for names with no
    // lit pixels.
    const double scale = std::clamp(
        std::sqrt(0.85 * static_cast<double>(target) / std::max<size_t>(glyphPixels, 1)), 1.0, 3.0);
    std::vector<std::pair<int, int>> label;
    for (const DemoProvince& province : world.provinces) {
        // Province centres are in map cells; doubled plus one they fall in the middle of their
        // two-by-two block on the show picture.
        const double cx = province.centreX * 2 + 1, cy = province.centreY * 2 + 1;
        label.clear();
        // Centred on the province, but never off the picture.
        const double width = TextWidth(province.name) * scale, height = kGlyphHeight * scale;
        // The max keeps each upper bound at least 2, so clamp always gets a valid range and a
        // label wider than the picture starts two pixels in.
        const double left = std::clamp(std::floor(cx - width / 2), 2.0, std::max(2.0, W - width - 2));
        const double top = std::clamp(std::floor(cy - height / 2), 2.0, std::max(2.0, H - height - 2));
        // Pixels are collected first so the label's size can be checked before any of it is inked.
        DrawText(province.name, left, top, scale,
                 [&label](int x, int y) { label.emplace_back(x, y); });
        // The check counts every label pixel, even ones an earlier label already inked, so it can
        // leave out a label that would just have fitted.
        if (lit + label.size() > target)
            continue;
        for (const auto& [x, y] : label)
            plot(x, y);
    }

    // Town markers are 4 x 4 squares at random show pixels; plot cuts a square off where it leaves
    // the picture or once the target is reached.
    Rng rng = Stream(world.options.seed, kTownStream);
    // The attempt cap ends the loop when markers keep landing on inked pixels; positions over sea
    // are rejected only during the first half of the attempts, so a mostly sea map can still reach
    // the target.
    const size_t limit = target + 100000;
    for (size_t attempt = 0; lit < target && attempt < limit; ++attempt) {
        const int x = static_cast<int>(rng.Below(static_cast<uint64_t>(W)));
        const int y = static_cast<int>(rng.Below(static_cast<uint64_t>(H)));
        const int dx = std::min(x / 2, world.mapWidth - 1), dy = std::min(y / 2, world.mapHeight - 1);
        if (world.region[static_cast<size_t>(dy) * world.mapWidth + dx] == kSea && attempt < limit / 2)
            continue;
        for (int yy = 0; yy < 4; ++yy)
            for (int xx = 0; xx < 4; ++xx)
                plot(x + xx, y + yy);
    }
    return image;
}

// Draws the text centred across the image with its top at the given row, dropping any pixel that
// falls outside.
void Centred(wxImage& image, const std::string& text, int top, double scale, const Rgb& colour)
{
    unsigned char* data = image.GetData();
    const int W = image.GetWidth(), H = image.GetHeight();
    DrawText(text, std::floor((W - TextWidth(text) * scale) / 2), top, scale, [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < W && y < H)
            Put(data + (static_cast<size_t>(y) * W + x) * 3, colour);
    });
}

// Sized for the About window: its panel shows the picture from its top left
// corner and cuts what lies beyond, and fills the window's client area, the
// window's 389 x 434 less the window manager's border and title bar (381
// pixels wide with a border of 4, about 400 high).
wxImage AboutPicture(const DemoWorld& world)
{
    const int W = 381, H = 300;
    wxImage image(W, H, false);
    unsigned char* data = image.GetData();
    for (int y = 0; y < H; ++y) {
        // The background fades row by row from light to darker parchment.
        const Rgb row = Mix(Rgb{238, 226, 198}, Rgb{204, 184, 148}, static_cast<double>(y) / H);
        for (int x = 0; x < W; ++x) {
            // frame marks a three-pixel band 8 to 10 pixels in from each edge; inside limits each
            // band to the rectangle, so the bands stop at its corners instead of crossing the
            // picture.
            const bool frame = (x >= 8 && x < 11) || (x >= W - 11 && x < W - 8) ||
                               (y >= 8 && y < 11) || (y >= H - 11 && y < H - 8);
            const bool inside = x >= 8 && x < W - 8 && y >= 8 && y < H - 8;
            Put(data + (static_cast<size_t>(y) * W + x) * 3, frame && inside ? Rgb{92, 64, 38} : row);
        }
    }
    const Rgb ink{70, 46, 26};
    // Tops 60, 130, 190 and 220 with scales 6, 3, 2 and 2 stack the title, subtitle, seed and
    // counts down the picture.
    Centred(image, "LEVYSCOPE", 60, 6, ink);
    Centred(image, "DEMO DATA", 130, 3, ink);
    Centred(image, "SEED " + std::to_string(world.options.seed), 190, 2, ink);
    Centred(image,
            std::to_string(world.provinces.size()) + " PROVINCES - " +
                std::to_string(world.factions.size()) + " FACTIONS",
            220, 2, ink);
    return image;
}

// A 150 x 200 card fading from a light tint of the faction colour at the top to 60 percent of it
// at the bottom; the tint stays below 256, as 255 * 0.6 + 100 is 253.
wxImage Card(const std::string& top, const std::string& bottom, const Colour& colour)
{
    const int W = 150, H = 200;
    wxImage image(W, H, false);
    unsigned char* data = image.GetData();
    const Rgb light{colour.red * 0.6 + 100, colour.green * 0.6 + 100, colour.blue * 0.6 + 100};
    const Rgb dark = Scale(Rgb{double(colour.red), double(colour.green), double(colour.blue)}, 0.6);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            Rgb c = Mix(light, dark, static_cast<double>(y) / H);
            // A shield in the middle.
            const double u = (x - W / 2.0) / 45.0, v = (y - 80.0) / 60.0;
            // Rows 20 to 80 form a plain rectangle; below row 80 the unit circle rounds the shield
            // off, ending at row 140.
            const bool shield = std::fabs(u) < 1 && v > -1 && (v < 0 || u * u + v * v < 1);
            if (shield)
                c = Mix(c, Rgb{240, 232, 210}, 0.75);
            Put(data + (static_cast<size_t>(y) * W + x) * 3, c);
        }
    }
    // The large initials sit inside the shield at row 66, the EDU line below it at row 168.
    Centred(image, top, 66, 4, Rgb{60, 40, 24});
    Centred(image, bottom, 168, 2, Rgb{250, 246, 236});
    return image;
}

// Keeps the first character of each space-separated word, at most three: "Light Cavalry" gives
// "LC"; leading or repeated spaces add nothing.
std::string Initials(const std::string& name)
{
    std::string initials;
    bool start = true;
    for (char c : name) {
        if (start && c != ' ' && initials.size() < 3)
            initials += c;
        start = c == ' ';
    }
    return initials;
}

} // namespace

// Stops at the first picture or card that fails, with error as Save set it.
bool WriteImages(const DemoWorld& world, const std::string& out, std::string& error)
{
    if (!Save(ShowMap(world), wxBITMAP_TYPE_PNG, out + "/showmap.png", error) ||
        !Save(DataMap(world), wxBITMAP_TYPE_PNG, out + "/datamap.png", error) ||
        !Save(TextOverlay(world), wxBITMAP_TYPE_PNG, out + "/maptext.png", error) ||
        !Save(AboutPicture(world), wxBITMAP_TYPE_BMP, out + "/about.bmp", error))
        return false;

    // A few cards: the first units of the first factions (what the demo shows
    // first) and the smallest EDU number, whose file name is zero-padded.
    std::set<std::pair<int, size_t>> cards;  // EDU, faction
    // Up to six units of the first faction and two of the second, fewer when a faction has fewer
    // units.
    for (size_t f = 0; f < std::min<size_t>(2, world.factions.size()); ++f) {
        const auto& units = world.factions[f].units;
        for (size_t u = 0; u < std::min<size_t>(f == 0 ? 6 : 2, units.size()); ++u)
            cards.insert({world.TypeOf(units[u]).edu, f});
    }
    // smallest 0 means none seen yet; on a tie the first faction with that number is kept.
    int smallest = 0;
    size_t smallestFaction = 0;
    for (size_t f = 0; f < world.factions.size(); ++f) {
        for (const DemoUnit& unit : world.factions[f].units) {
            const int edu = world.TypeOf(unit).edu;
            if (smallest == 0 || edu < smallest) {
                smallest = edu;
                smallestFaction = f;
            }
        }
    }
    cards.insert({smallest, smallestFaction});
    std::set<int> written;
    // The set orders by EDU and then faction, so for an EDU several factions share, the lowest
    // faction index comes first and gives the card its colour; written skips the rest.
    for (const auto& [edu, faction] : cards) {
        if (!written.insert(edu).second)
            continue;
        std::string name;
        // The last unit type with this EDU names the card; with no match the name stays empty and
        // the card has no initials.
        for (const DemoUnitType& type : world.types) {
            if (type.edu == edu)
                name = type.name;
        }
        wxImage card = Card(Initials(name), "EDU " + std::to_string(edu), world.factions[faction].colour);
        card.SetOption(wxIMAGE_OPTION_QUALITY, 90);
        if (!Save(card, wxBITMAP_TYPE_JPEG, out + "/" + CardFileName(static_cast<unsigned>(edu)), error))
            return false;
    }
    // A grey placeholder card with no EDU, written as UnitCards/Not Available.jpg.
    wxImage missing = Card("?", "NO CARD", Colour(128, 128, 128));
    missing.SetOption(wxIMAGE_OPTION_QUALITY, 90);
    return Save(missing, wxBITMAP_TYPE_JPEG, out + "/UnitCards/Not Available.jpg", error);
}
