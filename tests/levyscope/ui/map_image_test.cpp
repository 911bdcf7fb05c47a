// The map's picture work without a window: the blend of highlight lists
// against the plain reference rule on generated pictures, the hand-made edge
// cases of that rule, and picking provinces by the data map.
#include <climits>
#include <optional>
#include <gtest/gtest.h>
#include <random>
#include <tuple>

#include "levyscope/data/province_list.h"
#include "levyscope/ui/map_image.h"
#include "map_pictures.h"

using maptest::CompareImages;
using maptest::PixelAt;
using maptest::SetPixel;

namespace {

const Colour kBlack(0, 0, 0);
const Colour kWhiteColour(255, 255, 255);
const Colour kA(50, 60, 70);
const Colour kB(90, 90, 90);

// A full map twice the size of a one-row data map, so that every data-map
// pixel covers a 2 x 2 block of the full-size view.
struct RowScene {
    ProvinceList provinces;
    wxImage full;
    wxImage data;
    MapImage map;

    RowScene(const std::vector<Colour>& provinceColours, const std::vector<Colour>& dataRow,
             const wxImage& base = wxImage())
    {
        for (size_t i = 0; i < provinceColours.size(); ++i)
            provinces.Add(wxString::Format(wxS("P%zu"), i), provinceColours[i]);
        data = wxImage(static_cast<int>(dataRow.size()), 1, false);
        for (size_t x = 0; x < dataRow.size(); ++x)
            SetPixel(data, static_cast<int>(x), 0, dataRow[x]);
        std::mt19937 random(7);
        full = base.IsOk() ? base : maptest::NoiseImage(random, data.GetWidth() * 2, 2);
        map.SetImages(full, data, wxImage());
        map.SetProvinces(&provinces);
    }

    // Checks each 2 x 2 block: the given colour (blended solid, at
    // transparency 0) or, where none is given, the base picture's pixels.
    void ExpectBlocks(const wxImage& result, const std::vector<std::optional<Colour>>& blocks)
    {
        ASSERT_TRUE(result.IsOk());
        for (int y = 0; y < full.GetHeight(); ++y) {
            for (int x = 0; x < full.GetWidth(); ++x) {
                const std::optional<Colour>& block = blocks[static_cast<size_t>(x / 2)];
                const Colour expected = block ? *block : PixelAt(full, x, y);
                const Colour actual = PixelAt(result, x, y);
                EXPECT_TRUE(expected.SameRgb(actual))
                    << "pixel (" << x << ", " << y << ") is (" << int(actual.red) << ", "
                    << int(actual.green) << ", " << int(actual.blue) << ")";
            }
        }
    }
    void ExpectBlocks(const wxImage& result, const std::vector<bool>& blended, const Colour& colour)
    {
        std::vector<std::optional<Colour>> blocks;
        for (bool b : blended)
            blocks.push_back(b ? std::optional<Colour>(colour) : std::nullopt);
        ExpectBlocks(result, blocks);
    }
};

} // namespace

// ---- The channel blend ----

TEST(MapBlend, ChannelBlendFollowsTransparency)
{
    struct Case {
        float transparency;
        Colour expected;
    };
    const Colour base(200, 100, 0);
    const Colour highlight(31, 255, 0);
    const Case cases[] = {
        {0.5f, Colour(115, 177, 0)},
        {1.0f, base},                  // the picture is left as it is
        {0.0f, highlight},             // the solid colour
        {-0.5f, highlight},            // a negative setting acts as 0
        {0.25f, Colour(73, 216, 0)},   // 50 + 23.25, 25 + 191.25
        {2.0f, Colour(255, 0, 0)},     // 369 and -55 clamp to the channel range
        {1.5f, Colour(255, 22, 0)},    // 284.5 clamps, 22.5 truncates
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "transparency " << c.transparency);
        RowScene scene({kA}, {kA}, maptest::SolidImage(2, 2, base));
        scene.map.SetTransparency(c.transparency);
        const wxImage result = scene.map.BlendProvinces({ProvinceHighlight(highlight, 0)});
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                EXPECT_TRUE(c.expected.SameRgb(PixelAt(result, x, y)))
                    << "(" << x << ", " << y << ") is (" << int(PixelAt(result, x, y).red)
                    << ", " << int(PixelAt(result, x, y).green) << ", "
                    << int(PixelAt(result, x, y).blue) << ")";
    }
}

// ---- Which pixels are blended ----

TEST(MapBlend, BlackIsNeverBlendedWhateverTheScanOrder)
{
    // Province 1 is identified by black, so black can be listed both by
    // province and by colour. The rows put black first, after a colour that
    // matched nothing and after one that matched.
    const std::vector<Colour> provinceColours = {kA, kBlack, kB};
    const std::vector<std::vector<Colour>> rows = {
        {kBlack, kA, kBlack, kB, kBlack, kA, kBlack},
        {kB, kBlack, kA, kBlack},
        {kA, kBlack, kBlack, kB, kBlack, kA},
        {kBlack, kBlack, kB, kB, kA, kA, kBlack},
    };
    const Colour paint(240, 10, 20);
    const std::vector<HighlightList> highlightLists = {
        {ProvinceHighlight(paint, 1), ProvinceHighlight(paint, 0)},
        {ProvinceHighlight(paint, 0), ProvinceHighlight(paint, 1)},
    };
    const std::vector<std::vector<Colour>> colourLists = {{kBlack, kA}, {kA, kBlack}};
    for (size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(testing::Message() << "data row " << r);
        std::vector<bool> blended;
        for (const Colour& c : rows[r])
            blended.push_back(c.SameRgb(kA));
        for (const HighlightList& list : highlightLists) {
            RowScene scene(provinceColours, rows[r]);
            scene.map.SetTransparency(0);
            scene.ExpectBlocks(scene.map.BlendProvinces(list), blended, paint);
        }
        for (const std::vector<Colour>& list : colourLists) {
            RowScene scene(provinceColours, rows[r]);
            scene.map.SetTransparency(0);
            scene.ExpectBlocks(scene.map.BlendColours(list, paint), blended, paint);
        }
    }
}

TEST(MapBlend, FirstMatchingElementDecides)
{
    const Colour red(255, 0, 0), blue(0, 0, 255), green(0, 255, 0);
    const std::optional<Colour> unchanged;
    struct Case {
        const char* what;
        HighlightList list;
        std::vector<std::optional<Colour>> blocks;  // over the data row B, A, A, black
    };
    // Province 2 carries province 0's colour: both name the same pixels.
    const Case cases[] = {
        {"province listed twice",
         {ProvinceHighlight(red, 0), ProvinceHighlight(blue, 0)},
         {unchanged, red, red, unchanged}},
        {"same colour through another index",
         {ProvinceHighlight(blue, 2), ProvinceHighlight(red, 0)},
         {unchanged, blue, blue, unchanged}},
        {"each province by its own first element",
         {ProvinceHighlight(blue, 1), ProvinceHighlight(red, 0), ProvinceHighlight(green, 1),
          ProvinceHighlight(green, 0)},
         {blue, red, red, unchanged}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RowScene scene({kA, kB, kA}, {kB, kA, kA, kBlack});
        scene.map.SetTransparency(0);
        scene.ExpectBlocks(scene.map.BlendProvinces(c.list), c.blocks);
    }
}

TEST(MapBlend, IndexOutsideTheProvinceListMarksWhite)
{
    const Colour paint(0, 200, 0);
    for (int index : {-1, 2, 1000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(testing::Message() << "index " << index);
        RowScene scene({kA, kB}, {kWhiteColour, kA, kWhiteColour, kB, kBlack});
        scene.map.SetTransparency(0);
        scene.ExpectBlocks(scene.map.BlendProvinces({ProvinceHighlight(paint, index)}),
                           {true, false, true, false, false}, paint);
    }
}

TEST(MapBlend, ColourListMatchesAnyDataMapColour)
{
    // A listed colour need not identify a province: it matches wherever it
    // is painted. Colours painted nowhere blend nothing.
    const Colour paint(12, 34, 56);
    const Colour grey(128, 128, 128);
    RowScene scene({kA}, {grey, kA, kB, grey});
    scene.map.SetTransparency(0);
    scene.ExpectBlocks(scene.map.BlendColours({Colour(1, 2, 3), grey}, paint),
                       {true, false, false, true}, paint);
}

// ---- The text overlay ----

TEST(MapBlend, OverlayLiesOverTheBlendInTheFullSizeViewOnly)
{
    const Colour paint(0, 0, 200);
    struct Case {
        const char* what;
        bool zoomedOut;
        wxSize overlaySize;
        wxPoint overlayPixel;  // set in the overlay (everything else white)
        Colour overlayColour;
        wxPoint probe;          // pixel of the result looked at
        bool expectOverlay;     // else the blend
    };
    // The full map is 8 x 4 over a 4 x 2 data map all in province A; the
    // half map is then 4 x 2 at zoom factor 1.
    const Case cases[] = {
        {"opaque black stays", false, wxSize(8, 4), wxPoint(3, 1), Colour(0, 0, 0), wxPoint(3, 1), true},
        {"a channel at 255 lets the blend through", false, wxSize(8, 4), wxPoint(3, 1),
         Colour(255, 10, 10), wxPoint(3, 1), false},
        {"not drawn zoomed out", true, wxSize(8, 4), wxPoint(1, 1), Colour(0, 0, 0), wxPoint(1, 1), false},
        {"smaller overlay: inside", false, wxSize(3, 2), wxPoint(2, 1), Colour(9, 9, 9), wxPoint(2, 1), true},
        {"smaller overlay: beyond its width", false, wxSize(3, 2), wxPoint(2, 1), Colour(9, 9, 9),
         wxPoint(5, 1), false},
        {"smaller overlay: beyond its height", false, wxSize(3, 2), wxPoint(2, 1), Colour(9, 9, 9),
         wxPoint(2, 3), false},
        {"wider overlay read by its own width", false, wxSize(13, 4), wxPoint(6, 2), Colour(7, 8, 9),
         wxPoint(6, 2), true},
        {"wider overlay: its next row does not shift in", false, wxSize(13, 4), wxPoint(11, 1),
         Colour(7, 8, 9), wxPoint(3, 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProvinceList provinces;
        provinces.Add(wxS("A"), kA);
        const wxImage full = maptest::SolidImage(8, 4, Colour(100, 100, 100));
        const wxImage data = maptest::SolidImage(4, 2, kA);
        wxImage overlay = maptest::SolidImage(c.overlaySize.x, c.overlaySize.y, kWhiteColour);
        SetPixel(overlay, c.overlayPixel.x, c.overlayPixel.y, c.overlayColour);
        MapImage map;
        map.SetImages(full, data, overlay);
        map.SetProvinces(&provinces);
        map.SetTransparency(0);
        map.SetZoomedOut(c.zoomedOut);
        const wxImage result = map.BlendProvinces({ProvinceHighlight(paint, 0)});
        const Colour expected = c.expectOverlay ? c.overlayColour : paint;
        const Colour actual = PixelAt(result, c.probe.x, c.probe.y);
        EXPECT_TRUE(expected.SameRgb(actual))
            << "(" << int(actual.red) << ", " << int(actual.green) << ", " << int(actual.blue) << ")";
    }
}

TEST(MapBlend, ZoomFactorZeroShowsThePlainPicture)
{
    // A data map wider than the base picture covers nothing of it; the
    // overlay, drawn only where the blend runs, does not show either.
    ProvinceList provinces;
    provinces.Add(wxS("A"), kA);
    std::mt19937 random(3);
    const wxImage full = maptest::NoiseImage(random, 10, 6);
    MapImage map;
    map.SetImages(full, maptest::SolidImage(11, 6, kA), maptest::SolidImage(10, 6, Colour(1, 1, 1)));
    map.SetProvinces(&provinces);
    EXPECT_EQ(0u, map.ZoomFactor());
    EXPECT_EQ("", CompareImages(full, map.BlendProvinces({ProvinceHighlight(Colour(9, 9, 9), 0)})));
}

TEST(MapBlend, HeldResultIsNotWrittenOver)
{
    // The work picture is reused between blends; one the caller still holds
    // must keep its pixels.
    ProvinceList provinces;
    provinces.Add(wxS("A"), kA);
    std::mt19937 random(5);
    const wxImage full = maptest::NoiseImage(random, 8, 4);
    MapImage map;
    map.SetImages(full, maptest::SolidImage(4, 2, kA), wxImage());
    map.SetProvinces(&provinces);
    map.SetTransparency(0);
    const wxImage first = map.BlendProvinces({ProvinceHighlight(Colour(1, 2, 3), 0)});
    map.SetTransparency(0.5f);
    const wxImage second = map.BlendProvinces({ProvinceHighlight(Colour(200, 200, 200), 0)});
    EXPECT_TRUE(Colour(1, 2, 3).SameRgb(PixelAt(first, 5, 3)));
    const Colour a = PixelAt(full, 5, 3);
    EXPECT_TRUE(Colour((a.red + 200) / 2, (a.green + 200) / 2, (a.blue + 200) / 2)
                    .SameRgb(PixelAt(second, 5, 3)));
}

// ---- Against the plain rule on generated pictures ----

namespace {

enum class DataShape { ExactHalf, SmallerThanHalf, TallerThanHalf, WiderThanHalf };
enum class OverlayKind { None, SameSize, Smaller, Larger };

const char* Describe(DataShape s)
{
    switch (s) {
    case DataShape::ExactHalf: return "data map half the full map";
    case DataShape::SmallerThanHalf: return "data map narrower and shorter";
    case DataShape::TallerThanHalf: return "data map taller than half";
    case DataShape::WiderThanHalf: return "data map wider than the half map";
    }
    return "";
}

const char* Describe(OverlayKind k)
{
    switch (k) {
    case OverlayKind::None: return "no overlay";
    case OverlayKind::SameSize: return "overlay of the map's size";
    case OverlayKind::Smaller: return "smaller overlay";
    case OverlayKind::Larger: return "larger overlay";
    }
    return "";
}

struct Scene {
    ProvinceList provinces;
    std::vector<Colour> palette;  // every colour the data map is painted in
    wxImage full, data, overlay;
};

Scene MakeScene(std::mt19937& random, DataShape shape, OverlayKind overlayKind, bool whiteProvince)
{
    Scene scene;
    std::uniform_int_distribution<int> byte(1, 254);
    std::vector<Colour> colours;
    for (int i = 0; i < 12; ++i)
        colours.emplace_back(byte(random), byte(random), byte(random));
    colours[3] = kBlack;        // a province identified by the border colour
    colours[9] = colours[2];    // two provinces sharing a colour
    if (whiteProvince)
        colours[11] = kWhiteColour;
    for (size_t i = 0; i < colours.size(); ++i)
        scene.provinces.Add(wxString::Format(wxS("Province %zu"), i), colours[i]);
    scene.palette = colours;
    scene.palette.push_back(kWhiteColour);
    scene.palette.push_back(kBlack);
    scene.palette.push_back(kBlack);  // borders are common
    scene.palette.push_back(Colour(byte(random), byte(random), byte(random)));  // no province

    std::uniform_int_distribution<int> widthPick(24, 48), heightPick(16, 40);
    const int width = widthPick(random), height = heightPick(random);
    scene.full = maptest::NoiseImage(random, width, height);
    wxSize dataSize(width / 2, height / 2);
    switch (shape) {
    case DataShape::ExactHalf: break;
    case DataShape::SmallerThanHalf: dataSize = wxSize(width / 2 - 3, height / 2 - 2); break;
    case DataShape::TallerThanHalf: dataSize = wxSize(width / 2, height / 2 + 4); break;
    case DataShape::WiderThanHalf: dataSize = wxSize(width / 2 + 3, height / 2); break;
    }
    scene.data = maptest::PaletteImage(random, dataSize.x, dataSize.y, scene.palette);
    switch (overlayKind) {
    case OverlayKind::None: break;
    case OverlayKind::SameSize: scene.overlay = maptest::OverlayImage(random, width, height); break;
    case OverlayKind::Smaller: scene.overlay = maptest::OverlayImage(random, width - 7, height - 5); break;
    case OverlayKind::Larger: scene.overlay = maptest::OverlayImage(random, width + 9, height + 6); break;
    }
    return scene;
}

HighlightList RandomHighlights(std::mt19937& random, int provinceCount)
{
    std::uniform_int_distribution<int> length(0, 14), percent(0, 99), byte(0, 255);
    std::uniform_int_distribution<int> valid(0, provinceCount - 1);
    const int outside[] = {-1, -7, provinceCount, provinceCount + 3, 1000, INT_MIN, INT_MAX};
    std::uniform_int_distribution<size_t> outsidePick(0, std::size(outside) - 1);
    HighlightList list;
    for (int n = length(random); n > 0; --n) {
        const int province = percent(random) < 75 ? valid(random) : outside[outsidePick(random)];
        list.emplace_back(Colour(byte(random), byte(random), byte(random)), province);
    }
    return list;
}

std::vector<Colour> RandomColours(std::mt19937& random, const std::vector<Colour>& palette)
{
    std::uniform_int_distribution<int> length(0, 6), percent(0, 99), byte(0, 255);
    std::uniform_int_distribution<size_t> pick(0, palette.size() - 1);
    std::vector<Colour> list;
    for (int n = length(random); n > 0; --n)
        list.push_back(percent(random) < 70 ? palette[pick(random)]
                                            : Colour(byte(random), byte(random), byte(random)));
    return list;
}

class BlendAgainstReference : public testing::TestWithParam<std::tuple<float, bool>> {};

// Every way of blending this processor has: the picture pass and the
// row-by-row loops of each instruction set must give the same pixels.
struct LoopChoice {
    BlendLoop loop;
    bool picturePass;
    const char* name;
};
const LoopChoice kLoopChoices[] = {{BlendLoop::Avx2, true, "picture pass"},
                                   {BlendLoop::Avx2, false, "AVX2 rows"},
                                   {BlendLoop::Sse2, false, "SSE2 rows"},
                                   {BlendLoop::Plain, false, "plain rows"}};

} // namespace

TEST_P(BlendAgainstReference, MatchesThePlainRulePixelForPixel)
{
    const float transparency = std::get<0>(GetParam());
    const bool zoomedOut = std::get<1>(GetParam());
    const DataShape shapes[] = {DataShape::ExactHalf, DataShape::SmallerThanHalf,
                                DataShape::TallerThanHalf, DataShape::WiderThanHalf};
    const OverlayKind overlays[] = {OverlayKind::None, OverlayKind::SameSize, OverlayKind::Smaller,
                                    OverlayKind::Larger};
    for (DataShape shape : shapes) {
        for (OverlayKind overlayKind : overlays) {
            for (unsigned seed = 1; seed <= 4; ++seed) {
                SCOPED_TRACE(testing::Message() << Describe(shape) << ", " << Describe(overlayKind)
                                                << ", seed " << seed);
                std::mt19937 random(seed * 7919 + static_cast<unsigned>(shape) * 31 +
                                    static_cast<unsigned>(overlayKind));
                const Scene scene = MakeScene(random, shape, overlayKind, seed % 2 == 0);
                const wxImage base = zoomedOut
                                         ? scene.full.Scale(scene.full.GetWidth() / 2,
                                                            scene.full.GetHeight() / 2,
                                                            wxIMAGE_QUALITY_HIGH)
                                         : scene.full;
                const wxImage overlay = zoomedOut ? wxImage() : scene.overlay;
                const std::mt19937 listRandom = random;
                for (const LoopChoice& choice : kLoopChoices) {
                MapImage map;
                if (!map.UseLoops(choice.loop, choice.picturePass))
                    continue;  // not on this processor
                SCOPED_TRACE(choice.name);
                map.SetImages(scene.full, scene.data, scene.overlay);
                map.SetProvinces(&scene.provinces);
                map.SetTransparency(transparency);
                map.SetZoomedOut(zoomedOut);
                random = listRandom;  // the same lists for every choice
                // Several lists in a row on one map: nothing of one blend
                // may leak into the next.
                for (int round = 0; round < 3; ++round) {
                    SCOPED_TRACE(testing::Message() << "round " << round);
                    const HighlightList highlights =
                        RandomHighlights(random, static_cast<int>(scene.provinces.Count()));
                    ASSERT_EQ("", CompareImages(maptest::ReferenceBlend(
                                                    base, scene.data, overlay, transparency,
                                                    maptest::MatchProvinces(scene.provinces, highlights)),
                                                map.BlendProvinces(highlights)));
                    const std::vector<Colour> colours = RandomColours(random, scene.palette);
                    const Colour colour(static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                                        static_cast<uint8_t>(random()));
                    ASSERT_EQ("", CompareImages(maptest::ReferenceBlend(
                                                    base, scene.data, overlay, transparency,
                                                    maptest::MatchColours(colours, colour)),
                                                map.BlendColours(colours, colour)));
                }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TransparencyAndView, BlendAgainstReference,
                         testing::Combine(testing::Values(0.0f, 0.25f, 0.5f, 1.0f, -0.75f, 1.6f),
                                          testing::Bool()));

// A blend whose result nobody holds any more is drawn over it: only the
// provinces whose colour changed are drawn again. Every step of a walk of
// small changes (one element recoloured, dropped or added, the same list
// again, another transparency, the other zoom and back, a result kept by the
// caller) must still give the plain rule's picture.
TEST(MapBlend, SuccessiveBlendsOverTheLastResultMatchThePlainRule)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // The picture pass on even seeds, the row-by-row loops on odd ones
        // (where this processor has the pass at all).
        const LoopChoice& choice = kLoopChoices[seed % 2];
        SCOPED_TRACE(choice.name);
        std::mt19937 random(seed * 104729);
        const Scene scene = MakeScene(random, seed % 2 ? DataShape::ExactHalf : DataShape::SmallerThanHalf,
                                      seed % 3 ? OverlayKind::SameSize : OverlayKind::Larger, seed % 2 == 0);
        const int provinceCount = static_cast<int>(scene.provinces.Count());
        const wxImage half =
            scene.full.Scale(scene.full.GetWidth() / 2, scene.full.GetHeight() / 2, wxIMAGE_QUALITY_HIGH);
        MapImage map;
        map.UseLoops(choice.loop, choice.picturePass);
        map.SetImages(scene.full, scene.data, scene.overlay);
        map.SetProvinces(&scene.provinces);
        float transparency = 0.5f;
        map.SetTransparency(transparency);

        std::uniform_int_distribution<int> province(0, provinceCount - 1), byte(0, 255), action(0, 9);
        HighlightList highlights;
        for (int i = 0; i < provinceCount; ++i)
            highlights.emplace_back(Colour(byte(random), byte(random), byte(random)), i);
        wxImage kept, keptPixels;
        for (int step = 0; step < 40; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step);
            switch (action(random)) {
            case 0:
                if (!highlights.empty())
                    highlights.erase(highlights.begin() + province(random) % highlights.size());
                break;
            case 1:
                highlights.insert(highlights.begin(),
                                  ProvinceHighlight(Colour(byte(random), byte(random), byte(random)),
                                                    province(random)));
                break;
            case 2:
                break;  // the same list again
            case 3:
                transparency = transparency == 0.5f ? 0.25f : 0.5f;
                map.SetTransparency(transparency);
                break;
            case 4:
                map.SetZoomedOut(!map.ZoomedOut());
                break;
            default:
                if (!highlights.empty())
                    highlights[province(random) % highlights.size()].colour =
                        Colour(byte(random), byte(random), byte(random));
                break;
            }
            const bool zoomedOut = map.ZoomedOut();
            const wxImage blended = map.BlendProvinces(highlights);
            ASSERT_EQ("", CompareImages(maptest::ReferenceBlend(
                                            zoomedOut ? half : scene.full, scene.data,
                                            zoomedOut ? wxImage() : scene.overlay, transparency,
                                            maptest::MatchProvinces(scene.provinces, highlights)),
                                        blended));
            if (kept.IsOk()) {
                ASSERT_EQ("", CompareImages(keptPixels, kept));
            }
            // Now and then the caller keeps a result, which the next blends
            // must leave alone.
            if (step % 7 == 3) {
                kept = blended;
                keptPixels = blended.Copy();
            } else if (step % 7 == 5) {
                kept = wxImage();
            }
        }
    }
}

// Long stretches of one colour (each crossing many of the picture pass's
// 64-byte pieces, from any byte of a piece, as rows of an odd width start
// anywhere), short ones several to a piece, and blocks of labels; every
// blending way against the plain rule.
TEST(MapBlend, LongStretchesAndLabelsMatchThePlainRule)
{
    std::mt19937 random(4099);
    std::uniform_int_distribution<int> byte(1, 254), runLength(1, 90), shortRun(1, 4), percent(0, 99);
    std::vector<Colour> palette;
    ProvinceList provinces;
    for (int i = 0; i < 9; ++i) {
        palette.emplace_back(byte(random), byte(random), byte(random));
        provinces.Add(wxString::Format(wxS("Province %d"), i), palette.back());
    }
    palette.push_back(kBlack);
    std::uniform_int_distribution<size_t> pick(0, palette.size() - 1);
    const int width = 517, height = 37;
    const wxImage full = maptest::NoiseImage(random, width, height);
    wxImage data(width / 2, height / 2 + 1, false);
    for (int y = 0; y < data.GetHeight(); ++y) {
        for (int x = 0; x < data.GetWidth();) {
            const Colour c = palette[pick(random)];
            for (int n = percent(random) < 30 ? shortRun(random) : runLength(random);
                 n > 0 && x < data.GetWidth(); --n, ++x)
                SetPixel(data, x, y, c);
        }
    }
    // Labels: blocks of strokes, two opaque pixels and one transparent.
    wxImage overlay = maptest::SolidImage(width, height, Colour(255, 255, 255));
    for (int block = 0; block < 12; ++block) {
        const int x0 = std::uniform_int_distribution<int>(0, width - 40)(random);
        const int y0 = std::uniform_int_distribution<int>(0, height - 6)(random);
        for (int y = y0; y < y0 + 6; ++y)
            for (int x = x0; x < x0 + 40; ++x)
                if ((x - x0) % 3 != 2)
                    SetPixel(overlay, x, y, Colour(20, 20, byte(random) % 255));
    }
    const wxImage half = full.Scale(width / 2, height / 2, wxIMAGE_QUALITY_HIGH);

    std::uniform_int_distribution<int> anyByte(0, 255);
    for (const LoopChoice& choice : kLoopChoices) {
        MapImage map;
        if (!map.UseLoops(choice.loop, choice.picturePass))
            continue;  // not on this processor
        SCOPED_TRACE(choice.name);
        map.SetImages(full, data, overlay);
        map.SetProvinces(&provinces);
        for (const float transparency : {0.5f, 0.3f, 1.4f}) {
            for (const bool zoomedOut : {false, true}) {
                SCOPED_TRACE(testing::Message() << "transparency " << transparency
                                                << (zoomedOut ? ", zoomed out" : ", full size"));
                map.SetTransparency(transparency);
                map.SetZoomedOut(zoomedOut);
                // Every province, then one only, then none.
                HighlightList lists[3];
                for (int i = 0; i < 9; ++i)
                    lists[0].emplace_back(Colour(anyByte(random), anyByte(random), anyByte(random)), i);
                lists[1].emplace_back(Colour(255, 40, 0), 4);
                wxImage held;
                for (const HighlightList& highlights : lists) {
                    // The last result held, so that every blend is made
                    // over the whole of a new picture.
                    const wxImage blended = map.BlendProvinces(highlights);
                    held = blended;
                    ASSERT_EQ("", CompareImages(maptest::ReferenceBlend(
                                                    zoomedOut ? half : full, data,
                                                    zoomedOut ? wxImage() : overlay, transparency,
                                                    maptest::MatchProvinces(provinces, highlights)),
                                                blended));
                }
            }
        }
    }
}

// ---- Picking ----

TEST(MapPicking, DataMapPixelFollowsTheZoomFactor)
{
    // A 1250-pixel data map under a 2500-pixel full map: the point (100, 100)
    // reads data-map pixel (50, 50) at full size and (100, 100) zoomed out.
    ProvinceList provinces;
    provinces.Add(wxS("Ground"), Colour(10, 10, 10));
    provinces.Add(wxS("Fifty"), Colour(50, 0, 0));
    provinces.Add(wxS("Hundred"), Colour(100, 0, 0));
    wxImage data = maptest::SolidImage(1250, 110, Colour(10, 10, 10));
    SetPixel(data, 50, 50, Colour(50, 0, 0));
    SetPixel(data, 100, 100, Colour(100, 0, 0));
    MapImage map;
    map.SetImages(maptest::SolidImage(2500, 220, Colour(1, 2, 3)), data, wxImage());
    map.SetProvinces(&provinces);

    struct Case {
        bool zoomedOut;
        unsigned x, y;
        int province;
        const char* name;
    };
    const Case cases[] = {
        {false, 100, 100, 1, "Fifty"},
        {false, 101, 101, 1, "Fifty"},
        {false, 102, 100, 0, "Ground"},
        {true, 100, 100, 2, "Hundred"},
        {true, 50, 50, 1, "Fifty"},
        {false, 2500, 0, -1, ""},  // beyond the data map: black, no province
        {true, 0, 110, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.zoomedOut ? "zoomed out" : "full size") << " at ("
                                        << c.x << ", " << c.y << ")");
        map.SetZoomedOut(c.zoomedOut);
        EXPECT_EQ(c.province, map.ProvinceAt(c.x, c.y));
        EXPECT_EQ(wxString::FromUTF8(c.name), map.ProvinceNameAt(c.x, c.y));
    }
}

TEST(MapPicking, NothingToPickAnswersNoProvince)
{
    ProvinceList provinces;
    provinces.Add(wxS("A"), kA);
    struct Case {
        const char* what;
        wxSize full;
        wxSize data;
        bool zoomedOut;
        bool withProvinces;
    };
    const Case cases[] = {
        {"data map wider than the full map", wxSize(10, 10), wxSize(11, 5), false, true},
        {"data map wider than the half map", wxSize(10, 10), wxSize(6, 5), true, true},
        {"no images", wxSize(0, 0), wxSize(0, 0), false, true},
        {"no province list", wxSize(10, 10), wxSize(5, 5), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapImage map;
        if (c.full.x > 0)
            map.SetImages(maptest::SolidImage(c.full.x, c.full.y, Colour(1, 1, 1)),
                          maptest::SolidImage(c.data.x, c.data.y, kA), wxImage());
        if (c.withProvinces)
            map.SetProvinces(&provinces);
        map.SetZoomedOut(c.zoomedOut);
        EXPECT_EQ(-1, map.ProvinceAt(0, 0));
        EXPECT_EQ(wxString(), map.ProvinceNameAt(0, 0));
    }
}
