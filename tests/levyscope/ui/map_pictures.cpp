/*
 * Builds the pictures the map tests draw on and the expected result they compare against. Seeded
 * generators produce base, data and overlay images, and MatchProvinces or MatchColours turns a
 * highlight rule into a FirstMatch closure. ReferenceBlend then works out the expected picture
 * pixel by pixel, and CompareImages reports how the panel's picture differs from it. The images
 * are fully written before they are read, and only through PixelAt and SetPixel.
 */
#include "map_pictures.h"

#include <algorithm>
#include <sstream>

#include "levyscope/data/province_list.h"

namespace maptest {

FirstMatch MatchProvinces(const ProvinceList& provinces, const HighlightList& highlights)
{
    // The province list is captured by reference, so it must outlive the closure; the highlights
    // are copied. When several highlights match, list order decides and the first one wins.
    return [&provinces, highlights](const Colour& c) -> std::optional<Colour> {
        for (const ProvinceHighlight& h : highlights) {
            if (provinces.ColourAt(static_cast<unsigned>(h.province)).SameRgb(c))
                return h.colour;
        }
        return std::nullopt;
    };
}

FirstMatch MatchColours(const std::vector<Colour>& colours, const Colour& colour)
{
    // Both arguments are copied, so the closure stays usable after the caller's vector is gone.
    // Every listed colour maps to the same single blend colour.
    return [colours, colour](const Colour& c) -> std::optional<Colour> {
        for (const Colour& listed : colours) {
            if (listed.SameRgb(c))
                return colour;
        }
        return std::nullopt;
    };
}

unsigned char ReferenceChannel(unsigned char a, unsigned char h, float transparency)
{
    // Only negative values are raised to 0; a t above 1 still goes through, and the clamp below
    // catches the result. Example: a=3, h=0, t=0.5 gives 1.5, which truncates to 1.
    const double t = transparency < 0 ? 0.0 : static_cast<double>(transparency);
    const double value = a * t + h * (1.0 - t);
    if (value < 0.0)
        return 0;
    if (value > 255.0)
        return 255;
    // The cast to int truncates toward zero and does not round, so 174.9 becomes 174.
    return static_cast<unsigned char>(static_cast<int>(value));
}

wxImage ReferenceBlend(const wxImage& base, const wxImage& dataMap, const wxImage& overlay,
                       float transparency, const FirstMatch& firstMatch)
{
    wxImage out = base.Copy();
    // f is the integer scale from data map to base; a 120-wide base over a 60-wide data map gives
    // f=2.
    const int f = base.GetWidth() / dataMap.GetWidth();
    // The limits keep x/f inside the data map and x inside the base. With a 125-wide base and a
    // 60-wide data map, f=2 and limitX=120, so columns 120-124 keep their copied base pixels.
    const int limitX = std::min(base.GetWidth(), dataMap.GetWidth() * f);
    const int limitY = std::min(base.GetHeight(), dataMap.GetHeight() * f);
    for (int y = 0; y < limitY; ++y) {
        for (int x = 0; x < limitX; ++x) {
            // The overlay is checked before the data map, so an opaque overlay pixel wins even
            // over a highlighted province.
            if (overlay.IsOk() && x < overlay.GetWidth() && y < overlay.GetHeight()) {
                const Colour o = PixelAt(overlay, x, y);
                // A pixel counts as opaque only if none of its channels is 255; a single channel
                // at 255 makes it transparent.
                if (o.red != 255 && o.green != 255 && o.blue != 255) {
                    SetPixel(out, x, y, o);
                    continue;
                }
            }
            const Colour c = PixelAt(dataMap, x / f, y / f);
            // Black data-map pixels, such as borders, keep the base pixel even when a listed
            // colour would match black.
            if (c.SameRgb(Colour(0, 0, 0)))
                continue;
            const std::optional<Colour> h = firstMatch(c);
            if (!h)
                continue;
            const Colour a = PixelAt(base, x, y);
            SetPixel(out, x, y,
                     Colour(ReferenceChannel(a.red, h->red, transparency),
                            ReferenceChannel(a.green, h->green, transparency),
                            ReferenceChannel(a.blue, h->blue, transparency)));
        }
    }
    return out;
}

wxImage SolidImage(int width, int height, const Colour& colour)
{
    // The image is created without clearing, so SetRGB over the whole rectangle is what gives
    // every pixel its value.
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), colour.red, colour.green, colour.blue);
    return image;
}

wxImage NoiseImage(std::mt19937& random, int width, int height)
{
    wxImage image(width, height, false);
    unsigned char* p = image.GetData();
    std::uniform_int_distribution<int> byte(0, 255);
    // The loop writes all width*height*3 RGB bytes, so none of the uncleared data survives.
    for (int i = 0; i < width * height * 3; ++i)
        p[i] = static_cast<unsigned char>(byte(random));
    return image;
}

wxImage PaletteImage(std::mt19937& random, int width, int height,
                     const std::vector<Colour>& palette)
{
    wxImage image(width, height, false);
    std::uniform_int_distribution<size_t> pick(0, palette.size() - 1);
    std::uniform_int_distribution<int> runLength(1, 6);
    std::uniform_int_distribution<int> percent(0, 99);
    for (int y = 0; y < height; ++y) {
        // After the first row, a roll below 40 out of 100 copies the row above unchanged.
        if (y > 0 && percent(random) < 40) {
            for (int x = 0; x < width; ++x)
                SetPixel(image, x, y, PixelAt(image, x, y - 1));
            continue;
        }
        for (int x = 0; x < width;) {
            const Colour c = palette[pick(random)];
            // Each run is 1 to 6 pixels long and is cut short at the row's end, so a run never
            // spills into the next row.
            for (int n = runLength(random); n > 0 && x < width; --n, ++x)
                SetPixel(image, x, y, c);
        }
    }
    return image;
}

wxImage OverlayImage(std::mt19937& random, int width, int height)
{
    // The image starts all white, which is transparent; about 65 percent of the pixels stay that
    // way.
    wxImage image = SolidImage(width, height, Colour(255, 255, 255));
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int roll = percent(random);
            if (roll < 25) {
                // Opaque unless a channel happens to be 255.
                SetPixel(image, x, y, Colour(byte(random), byte(random), byte(random) % 255));
            } else if (roll < 35) {
                // Transparent through a single channel at 255.
                SetPixel(image, x, y, Colour(byte(random) % 255, 255, byte(random) % 255));
            }
        }
    }
    return image;
}

Colour PixelAt(const wxImage& image, int x, int y)
{
    return Colour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

void SetPixel(wxImage& image, int x, int y, const Colour& colour)
{
    image.SetRGB(x, y, colour.red, colour.green, colour.blue);
}

std::string CompareImages(const wxImage& expected, const wxImage& actual)
{
    std::ostringstream out;
    // When both images are invalid the result is empty, which counts as equal; only a mismatch in
    // validity is reported.
    if (!expected.IsOk() || !actual.IsOk()) {
        if (expected.IsOk() != actual.IsOk())
            out << "one image is missing (expected ok: " << expected.IsOk()
                << ", actual ok: " << actual.IsOk() << ")";
        return out.str();
    }
    // A size mismatch is reported alone, before any pixels are compared.
    if (expected.GetSize() != actual.GetSize()) {
        out << "size " << actual.GetWidth() << "x" << actual.GetHeight() << ", expected "
            << expected.GetWidth() << "x" << expected.GetHeight();
        return out.str();
    }
    int differing = 0;
    for (int y = 0; y < expected.GetHeight(); ++y) {
        for (int x = 0; x < expected.GetWidth(); ++x) {
            const Colour e = PixelAt(expected, x, y);
            const Colour a = PixelAt(actual, x, y);
            if (e.SameRgb(a))
                continue;
            // Only the first differing pixel, in row-major order, is described. With three
            // differing pixels the result is that description followed by "; 3 pixels differ".
            if (differing++ == 0)
                out << "first difference at (" << x << ", " << y << "): (" << int(a.red) << ", "
                    << int(a.green) << ", " << int(a.blue) << "), expected (" << int(e.red)
                    << ", " << int(e.green) << ", " << int(e.blue) << ")";
        }
    }
    if (differing)
        out << "; " << differing << " pixels differ";
    return out.str();
}

} // namespace maptest
