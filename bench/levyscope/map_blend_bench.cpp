// The map blend at the real map's size: a 2500 x 1540 full map over a
// 1250 x 770 data map of 250 provinces (Voronoi cells with black borders)
// and a text overlay covering 3 % of the map, all generated here from fixed
// seeds. A highlighting draws again the provinces whose colour changes, so
// each case is measured right after another colouring of every province (the
// most it can have to draw) and held against a plain copy of the full
// picture's bytes.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>
#include <wx/image.h>

#include "levyscope/data/province_list.h"
#include "levyscope/ui/map_image.h"
#include "bench_toolkit.h"
#include "ratio_goals.h"

namespace {

constexpr int kWidth = 2500;
constexpr int kHeight = 1540;
constexpr int kDataWidth = kWidth / 2;
constexpr int kDataHeight = kHeight / 2;
constexpr int kColumns = 25;  // 25 x 10 cells, one province each
constexpr int kRows = 10;
constexpr int kProvinces = kColumns * kRows;

uint32_t Hash(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

struct Scene {
    ProvinceList provinces;
    wxImage full;
    wxImage data;
    wxImage overlay;

    Scene()
    {
        for (int i = 0; i < kProvinces; ++i) {
            // Red alone keeps the colours apart; none is black or white.
            provinces.Add(wxString::Format(wxS("Province %d"), i),
                          Colour(static_cast<uint8_t>(1 + i), static_cast<uint8_t>(37 * i % 251 + 2),
                                 static_cast<uint8_t>(91 * i % 249 + 3)));
        }
        MakeDataMap();
        MakeFullMap();
        MakeOverlay();
    }

    // Jittered-grid Voronoi cells, each pixel in its nearest seed's cell
    // among the neighbouring grid cells; a pixel whose left or upper
    // neighbour lies in another cell is border.
    void MakeDataMap()
    {
        std::mt19937 random(42);
        const double cellW = double(kDataWidth) / kColumns, cellH = double(kDataHeight) / kRows;
        std::uniform_real_distribution<double> jitter(0.1, 0.9);
        std::vector<double> seedX(kProvinces), seedY(kProvinces);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                seedX[r * kColumns + c] = (c + jitter(random)) * cellW;
                seedY[r * kColumns + c] = (r + jitter(random)) * cellH;
            }
        std::vector<int> cell(size_t(kDataWidth) * kDataHeight);
        for (int y = 0; y < kDataHeight; ++y) {
            for (int x = 0; x < kDataWidth; ++x) {
                const int gc = std::min(kColumns - 1, int(x / cellW));
                const int gr = std::min(kRows - 1, int(y / cellH));
                int best = 0;
                double bestDistance = 1e300;
                for (int r = std::max(0, gr - 1); r <= std::min(kRows - 1, gr + 1); ++r)
                    for (int c = std::max(0, gc - 1); c <= std::min(kColumns - 1, gc + 1); ++c) {
                        const int s = r * kColumns + c;
                        const double dx = seedX[s] - x, dy = seedY[s] - y;
                        if (dx * dx + dy * dy < bestDistance) {
                            bestDistance = dx * dx + dy * dy;
                            best = s;
                        }
                    }
                cell[size_t(y) * kDataWidth + x] = best;
            }
        }
        data = wxImage(kDataWidth, kDataHeight, false);
        unsigned char* p = data.GetData();
        for (int y = 0; y < kDataHeight; ++y) {
            for (int x = 0; x < kDataWidth; ++x, p += 3) {
                const int id = cell[size_t(y) * kDataWidth + x];
                const bool border = (x > 0 && cell[size_t(y) * kDataWidth + x - 1] != id) ||
                                    (y > 0 && cell[size_t(y - 1) * kDataWidth + x] != id);
                const Colour c = border ? Colour(0, 0, 0) : provinces.ColourAt(unsigned(id));
                p[0] = c.red;
                p[1] = c.green;
                p[2] = c.blue;
            }
        }
    }

    void MakeFullMap()
    {
        full = wxImage(kWidth, kHeight, false);
        unsigned char* p = full.GetData();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x, p += 3) {
                const uint32_t noise = Hash(uint32_t(y) * kWidth + x);
                p[0] = static_cast<unsigned char>((x / 10 + (noise & 15)) & 255);
                p[1] = static_cast<unsigned char>((y / 7 + ((noise >> 4) & 15)) & 255);
                p[2] = static_cast<unsigned char>(((x + y) / 13 + ((noise >> 8) & 15)) & 255);
            }
    }

    // White with labels: blocks of letter-like strokes (two pixels on, one
    // off) until 3 % of the pixels are opaque.
    void MakeOverlay()
    {
        overlay = wxImage(kWidth, kHeight, false);
        std::memset(overlay.GetData(), 255, size_t(kWidth) * kHeight * 3);
        std::mt19937 random(43);
        std::uniform_int_distribution<int> px(0, kWidth - 60), py(0, kHeight - 12);
        const size_t goal = size_t(kWidth) * kHeight * 3 / 100;
        size_t opaque = 0;
        unsigned char* p = overlay.GetData();
        while (opaque < goal) {
            const int x0 = px(random), y0 = py(random);
            for (int y = y0; y < y0 + 10; ++y)
                for (int x = x0; x < x0 + 54; ++x) {
                    unsigned char* q = p + (size_t(y) * kWidth + x) * 3;
                    if ((x - x0) % 3 == 2 || q[0] != 255)
                        continue;
                    q[0] = 20;
                    q[1] = 20;
                    q[2] = 30;
                    ++opaque;
                }
        }
    }
};

const Scene& TheScene()
{
    static const Scene scene;
    return scene;
}

enum class ListKind { Empty, ThirtyProvinces, CountPalette, OtherPalette };

// Units per province on a legend of twelve colours; with shift 1 every
// province gets the next colour of the legend.
const Colour kLegend[12] = {{255, 0, 0},   {255, 128, 0}, {255, 255, 0}, {128, 255, 0},
                            {0, 255, 0},   {0, 255, 128}, {0, 255, 255}, {0, 128, 255},
                            {0, 0, 255},   {128, 0, 255}, {255, 0, 255}, {255, 0, 128}};

HighlightList MakeList(ListKind kind)
{
    HighlightList list;
    if (kind == ListKind::ThirtyProvinces) {
        for (int i = 0; i < 30; ++i)
            list.emplace_back(Colour(255, 40, 0), i * 8);
    } else if (kind == ListKind::CountPalette || kind == ListKind::OtherPalette) {
        const uint32_t shift = kind == ListKind::OtherPalette ? 1 : 0;
        for (int i = 0; i < kProvinces; ++i)
            list.emplace_back(kLegend[(Hash(uint32_t(i)) + shift) % 12], i);
    }
    return list;
}

// A blend of the list on the full or the half-size map, against the copy.
std::function<std::string(RatioSides&)> BlendAgainstCopy(bool zoomedOut, ListKind kind)
{
    return [zoomedOut, kind](RatioSides& sides) {
        const Scene& scene = TheScene();
        auto map = std::make_shared<MapImage>();
        map->SetImages(scene.full, scene.data, scene.overlay);
        map->SetProvinces(&scene.provinces);
        map->SetTransparency(0.5f);
        map->SetZoomedOut(zoomedOut);
        auto list = std::make_shared<const HighlightList>(MakeList(kind));
        auto other = std::make_shared<const HighlightList>(MakeList(ListKind::OtherPalette));
        sides.subject = [map, list, other](RoundClock& clock) {
            clock.Pause();
            map->BlendProvinces(*other);
            clock.Resume();
            wxImage blended = map->BlendProvinces(*list);
            benchmark::DoNotOptimize(blended.GetData());
            benchmark::ClobberMemory();
        };
        sides.baseline = CopyPictureBaseline(scene.full);
        return std::string();
    };
}

INTERLEAVED_RATIO_GOAL("map blend full size, empty list vs copy", 3.0, "BM_Blend/full_empty", "BM_CopyBaseline",
                       BlendAgainstCopy(false, ListKind::Empty));
INTERLEAVED_RATIO_GOAL("map blend full size, 30 provinces vs copy", 3.0, "BM_Blend/full_30", "BM_CopyBaseline",
                       BlendAgainstCopy(false, ListKind::ThirtyProvinces));
INTERLEAVED_RATIO_GOAL("map blend full size, count palette vs copy", 3.0, "BM_Blend/full_palette",
                       "BM_CopyBaseline", BlendAgainstCopy(false, ListKind::CountPalette));
INTERLEAVED_RATIO_GOAL("map blend half size, empty list vs copy", 3.0, "BM_Blend/half_empty", "BM_CopyBaseline",
                       BlendAgainstCopy(true, ListKind::Empty));
INTERLEAVED_RATIO_GOAL("map blend half size, 30 provinces vs copy", 3.0, "BM_Blend/half_30", "BM_CopyBaseline",
                       BlendAgainstCopy(true, ListKind::ThirtyProvinces));
INTERLEAVED_RATIO_GOAL("map blend half size, count palette vs copy", 3.0, "BM_Blend/half_palette",
                       "BM_CopyBaseline", BlendAgainstCopy(true, ListKind::CountPalette));

} // namespace
