/*
 * Generates the demo world in steps that BuildWorld runs in a fixed order on one shared DemoWorld:
 * a noise land mask at half the requested size, spaced province seeds, pixel ownership by warped
 * nearest seed with border pixels, then names, colours and terrain, factions with homeland and
 * expansion provinces, and finally unit types with per-province recruit flags. Each step draws
 * from its own seeded stream, so the same options give the same world. Later steps read what
 * earlier ones wrote: ownership needs the seeds, units need each faction's government vector, and
 * one NamePool keeps province and faction names apart.
 */
#include "world.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <set>

#include "random.h"

// Lower-cases ASCII capitals and the Latin-1 capitals 0xC0 to 0xDE except 0xD7 by adding 0x20, so
// 0xC9 becomes 0xE9; every other byte is kept.
std::string Lower(std::string text)
{
    for (char& ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            ch = static_cast<char>(c + 0x20);
    }
    return text;
}

// Picks a suffix from the last byte only: "Valora" gives "Valoran" and "Kormark" gives
// "Kormarkian". The base must not be empty, since back() is read unchecked.
std::string Demonym(const std::string& base)
{
    const char last = base.back();
    if (last == 'a')
        return base + "n";
    if (last == 'e')
        return base + "an";
    if (last == 'n' || last == 'r' || last == 'l')
        return base + "ese";
    return base + "ian";
}

// Returns every province index sorted by squared seed distance from province from; stable_sort
// keeps equal distances in index order, so the result is the same on every library.
std::vector<size_t> ByDistance(const DemoWorld& world, size_t from)
{
    std::vector<size_t> order(world.provinces.size());
    std::iota(order.begin(), order.end(), 0);
    const DemoProvince& centre = world.provinces[from];
    auto distance = [&](size_t p) {
        const double dx = world.provinces[p].seedX - centre.seedX;
        const double dy = world.provinces[p].seedY - centre.seedY;
        return dx * dx + dy * dy;
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return distance(a) < distance(b); });
    return order;
}

namespace {

// ---------------------------------------------------------------- names

const char* const kFirstOnsets[] = {"V", "K", "T", "Br", "G", "Os", "M", "S", "L", "D", "Ar",
                                    "El", "Th", "N", "Z", "R", "H", "Qu", "C", "P", "F", "B",
                                    "\xC9", "\xD6st", "Val", "Kor", "Tor", "Sil", "Am", "Ber"};
// Empty entries let a later syllable start straight on its vowel.
const char* const kOnsets[] = {"", "n", "r", "l", "d", "th", "v", "s", "m", "g", "k", "br",
                               "dr", "st", "t", "c", "ss", "nd"};
const char* const kVowels[] = {"a", "e", "i", "o", "u", "a", "e", "o", "a", "i", "ae", "ia",
                               "\xE9", "\xF6", "y", "ei", "o", "u", "e", "a"};
// Three empty codas of twelve leave a syllable without a closing consonant one time in four;
// repeated entries in these tables weight the draw.
const char* const kCodas[] = {"", "", "", "n", "r", "s", "l", "th", "m", "nd", "rk", "x"};
const char* const kEndings[] = {"a", "ia", "on", "um", "ar", "is", "en", "ora", "ine", "heim",
                                "mark", "land", "os", "ea", "ant", "ir"};


// Draws a first onset, one or two syllables of vowel and coda (each after the first led by an
// onset), then an ending, always in that order: "V" + "a" + "" + "ia" gives "Vaia". Names can
// repeat, which NamePool filters out.
std::string MakeName(Rng& rng)
{
    std::string name = kFirstOnsets[rng.Below(std::size(kFirstOnsets))];
    const int syllables = rng.Range(1, 2);
    for (int i = 0; i < syllables; ++i) {
        if (i > 0)
            name += kOnsets[rng.Below(std::size(kOnsets))];
        name += kVowels[rng.Below(std::size(kVowels))];
        name += kCodas[rng.Below(std::size(kCodas))];
    }
    name += kEndings[rng.Below(std::size(kEndings))];
    return name;
}

// Names unique without regard to letter case: province names are column
// names, which the database compares that way.
class NamePool {
public:
    explicit NamePool(std::set<std::string> reserved) : used_(std::move(reserved)) {}
    // Compares lower-cased names, so reserved entries must already be lower case to block
    // anything. From attempt 51 on the attempt number is appended, e.g. "Korun 51", so a crowded
    // pool can still find a free name; names over 24 bytes are always redrawn.
    std::string Next(Rng& rng)
    {
        for (int attempt = 0;; ++attempt) {
            std::string name = MakeName(rng);
            if (attempt > 50)
                name += " " + std::to_string(attempt);
            if (name.size() <= 24 && used_.insert(Lower(name)).second)
                return name;
        }
    }

private:
    // Lower-cased forms of every name handed out, plus the reserved ones.
    std::set<std::string> used_;
};

// ---------------------------------------------------------------- map

bool IsLand(int x, int y, int w, int h, uint64_t seed)
{
    // Maps the pixel centre into [-1, 1] on both axes; r is an elliptical radius and the noise
    // term moves the coast by at most ±0.45. The centre (r near 0) is therefore always land, and a
    // corner (r = sqrt(1.95) ≈ 1.40) always sea.
    const double u = (x + 0.5) / w * 2 - 1;
    const double v = (y + 0.5) / h * 2 - 1;
    const double r = std::sqrt(u * u * 0.95 + v * v);
    const double n = FractalNoise(u * 3 + 10, v * 3 + 10, seed, 5);
    return r + 0.9 * (n - 0.5) < 0.88;
}

// Appends one province, with only its seed set, per success until options.provinces exist. It
// needs at least 16 land pixels per province, then places by rejection sampling: up to 400 random
// pixels per seed, each kept only if it and its four diagonal neighbours two pixels out are land
// and it is at least spacing from all earlier seeds. On failure the world keeps the seeds placed
// so far.
bool PlaceSeeds(DemoWorld& world, const std::vector<uint8_t>& land, std::string& error)
{
    const int w = world.mapWidth, h = world.mapHeight;
    const int n = world.options.provinces;
    const size_t landPixels = static_cast<size_t>(std::count(land.begin(), land.end(), 1));
    if (landPixels < static_cast<size_t>(n) * 16) {
        error = "The map is too small for " + std::to_string(n) + " provinces.";
        return false;
    }
    Rng rng = Stream(world.options.seed, kSeedStream);
    // Starts near the even spacing of the land: 10000 land pixels and 25 provinces give 0.85 × 20
    // = 17 pixels.
    double spacing = 0.85 * std::sqrt(static_cast<double>(landPixels) / n);
    auto landAt = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && land[static_cast<size_t>(y) * w + x];
    };
    while (static_cast<int>(world.provinces.size()) < n) {
        bool placed = false;
        for (int attempt = 0; attempt < 400 && !placed; ++attempt) {
            const int x = static_cast<int>(rng.Below(static_cast<uint64_t>(w)));
            const int y = static_cast<int>(rng.Below(static_cast<uint64_t>(h)));
            // Keep seeds off the coast so every province has some inland pixels.
            if (!landAt(x, y) || !landAt(x - 2, y - 2) || !landAt(x + 2, y + 2) ||
                !landAt(x - 2, y + 2) || !landAt(x + 2, y - 2))
                continue;
            bool free = true;
            for (const DemoProvince& p : world.provinces) {
                const double dx = p.seedX - x, dy = p.seedY - y;
                if (dx * dx + dy * dy < spacing * spacing) {
                    free = false;
                    break;
                }
            }
            if (!free)
                continue;
            DemoProvince province;
            province.seedX = x;
            province.seedY = y;
            world.provinces.push_back(province);
            placed = true;
        }
        // After 400 misses the spacing shrinks by a tenth and the same seed is tried again; from
        // 17 it takes seventeen shrinks to fall below 3 and give up.
        if (!placed) {
            spacing *= 0.9;
            if (spacing < 3) {
                error = "The map is too small for " + std::to_string(n) + " provinces.";
                return false;
            }
        }
    }
    return true;
}

// Nearest seed through a grid of buckets, so big maps stay quick.
class SeedGrid {
public:
    // Buckets seed indices into square cells at least 4 pixels wide; w / cell + 1 columns cover
    // the whole map. It keeps a reference to provinces, which must outlive the grid and not be
    // resized.
    SeedGrid(const std::vector<DemoProvince>& provinces, int w, int h, double cell)
        : provinces_(provinces), cell_(std::max(cell, 4.0))
    {
        columns_ = static_cast<int>(w / cell_) + 1;
        rows_ = static_cast<int>(h / cell_) + 1;
        buckets_.resize(static_cast<size_t>(columns_) * rows_);
        for (size_t i = 0; i < provinces.size(); ++i)
            buckets_[Bucket(provinces[i].seedX, provinces[i].seedY)].push_back(static_cast<int>(i));
    }

    // Searches square rings of cells outward from the query's clamped cell and returns the index
    // of the closest seed, or -1 when there are none. Ties go to the lower index, so the answer
    // does not depend on bucket order. With cell 10 and a best squared distance of 64 found by
    // ring 1, 64 ≤ 100 ends the search; ring 0 stops only on an exact hit.
    int Nearest(double x, double y) const
    {
        const int cx = std::clamp(static_cast<int>(x / cell_), 0, columns_ - 1);
        const int cy = std::clamp(static_cast<int>(y / cell_), 0, rows_ - 1);
        int best = -1;
        double bestDistance = std::numeric_limits<double>::max();
        // Ring max(columns, rows) reaches every cell, so the loop sees every seed before it gives
        // up.
        const int maxRing = std::max(columns_, rows_);
        for (int ring = 0; ring <= maxRing; ++ring) {
            for (int by = cy - ring; by <= cy + ring; ++by) {
                for (int bx = cx - ring; bx <= cx + ring; ++bx) {
                    // Only the ring's outline is searched; the cells inside it were covered by
                    // smaller rings.
                    if (std::max(std::abs(bx - cx), std::abs(by - cy)) != ring)
                        continue;
                    if (bx < 0 || by < 0 || bx >= columns_ || by >= rows_)
                        continue;
                    for (int i : buckets_[static_cast<size_t>(by) * columns_ + bx]) {
                        const double dx = provinces_[static_cast<size_t>(i)].seedX - x;
                        const double dy = provinces_[static_cast<size_t>(i)].seedY - y;
                        const double d = dx * dx + dy * dy;
                        if (d < bestDistance || (d == bestDistance && i < best)) {
                            bestDistance = d;
                            best = i;
                        }
                    }
                }
            }
            // Seeds in farther rings lie at least ring cells away.
            const double reach = ring * cell_;
            if (best >= 0 && bestDistance <= reach * reach)
                break;
        }
        return best;
    }

private:
    // Clamps like Nearest, so coordinates on or past the edge still fall in a valid bucket.
    size_t Bucket(double x, double y) const
    {
        const int bx = std::clamp(static_cast<int>(x / cell_), 0, columns_ - 1);
        const int by = std::clamp(static_cast<int>(y / cell_), 0, rows_ - 1);
        return static_cast<size_t>(by) * columns_ + bx;
    }

    const std::vector<DemoProvince>& provinces_;
    double cell_;
    int columns_ = 0, rows_ = 0;
    // One list of province indices per cell, row by row.
    std::vector<std::vector<int>> buckets_;
};

// Gives each land pixel the province whose seed is nearest to a noise-displaced copy of the pixel,
// marks borders, restores any province left without pixels and sets label centres. spacing is the
// mean seed distance over the whole map, and warp shifts each axis by up to ±0.3 spacing: with
// spacing 20, a pixel is judged from up to 6 pixels away.
void PaintOwners(DemoWorld& world, const std::vector<uint8_t>& land)
{
    const int w = world.mapWidth, h = world.mapHeight;
    const double spacing = std::sqrt(static_cast<double>(w) * h / world.provinces.size());
    const double warp = 0.3 * spacing;
    const uint64_t warpSeed = Stream(world.options.seed, kWarpStream).Next();
    // Cells of 0.7 × spacing hold about half a seed each on average.
    SeedGrid grid(world.provinces, w, h, spacing * 0.7);

    std::vector<int> owner(static_cast<size_t>(w) * h, kSea);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            if (!land[i])
                continue;
            // Warped coordinates make the borders wander like real ones.
            const double u = x / spacing, v = y / spacing;
            const double wx = x + warp * (FractalNoise(u, v, warpSeed, 3) - 0.5) * 2;
            // The offsets give the second axis a different noise field from the first.
            const double wy = y + warp * (FractalNoise(u + 31.7, v + 17.3, warpSeed, 3) - 0.5) * 2;
            owner[i] = grid.Nearest(wx, wy);
        }
    }
    // A pixel is border where its right or lower neighbour belongs elsewhere.
    world.region = owner;
    // region keeps the full ownership, while owner gets the borders painted over it in the loop
    // below.
    world.owner = owner;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            const int here = owner[i];
            const int right = x + 1 < w ? owner[i + 1] : here;
            const int below = y + 1 < h ? owner[i + static_cast<size_t>(w)] : here;
            // A land pixel next to another province or to the sea becomes kBorder, which also
            // outlines the coasts; a sea pixel never changes. A neighbour past the map edge counts
            // as the same owner.
            if ((right != here || below != here) && !(here == kSea && right == kSea && below == kSea))
                world.owner[i] = here == kSea ? kSea : kBorder;
        }
    }
    // Coast pixels on the sea side stay sea; make sure no province was eaten
    // up by its borders.
    std::vector<size_t> area(world.provinces.size(), 0);
    for (int o : world.owner) {
        if (o >= 0)
            ++area[static_cast<size_t>(o)];
    }
    // The seed pixel is always land, so handing it back gives every province at least one pixel in
    // both maps and keeps the centre division below from dividing by zero.
    for (size_t p = 0; p < world.provinces.size(); ++p) {
        if (area[p] == 0) {
            const size_t i = static_cast<size_t>(world.provinces[p].seedY) * w +
                             static_cast<size_t>(world.provinces[p].seedX);
            world.owner[i] = static_cast<int>(p);
            world.region[i] = static_cast<int>(p);
        }
    }
    // Label positions: the middle of each province's own pixels.
    std::vector<double> sx(world.provinces.size(), 0), sy(world.provinces.size(), 0);
    // Reused as a pixel count for the centres, this time without the border pixels.
    std::fill(area.begin(), area.end(), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int o = world.owner[static_cast<size_t>(y) * w + x];
            if (o >= 0) {
                sx[static_cast<size_t>(o)] += x;
                sy[static_cast<size_t>(o)] += y;
                ++area[static_cast<size_t>(o)];
            }
        }
    }
    for (size_t p = 0; p < world.provinces.size(); ++p) {
        // Mean of the owned pixels; in a strongly curved province this point can lie outside it.
        world.provinces[p].centreX = sx[p] / static_cast<double>(area[p]);
        world.provinces[p].centreY = sy[p] / static_cast<double>(area[p]);
    }
}

// Gives each province, in order, a pooled name, a colour distinct from all others, and a terrain.
// Names, colours and terrain use separate streams, so retries in one stream do not shift the
// others.
void NameAndColourProvinces(DemoWorld& world, NamePool& names)
{
    Rng nameRng = Stream(world.options.seed, kNameStream);
    Rng colourRng = Stream(world.options.seed, kColourStream);
    Rng terrainRng = Stream(world.options.seed, kTerrainStream);
    // Colours are compared packed as 0xRRGGBB; a draw already in the set, reserved or taken, is
    // redrawn.
    std::set<uint32_t> colours = {0x000000u, 0xFFFFFFu,
                                  (uint32_t(kDataMapSea.red) << 16) | (uint32_t(kDataMapSea.green) << 8) |
                                      kDataMapSea.blue};
    const uint64_t terrainSeed = terrainRng.Next();
    for (DemoProvince& province : world.provinces) {
        province.name = names.Next(nameRng);
        for (;;) {
            const Colour c(static_cast<uint8_t>(colourRng.Range(16, 239)),
                           static_cast<uint8_t>(colourRng.Range(16, 239)),
                           static_cast<uint8_t>(colourRng.Range(16, 239)));
            if (colours.insert((uint32_t(c.red) << 16) | (uint32_t(c.green) << 8) | c.blue).second) {
                province.colour = c;
                break;
            }
        }
        // Colder, wooded north; dry south; hills where the noise says so.
        const double north = province.seedY / world.mapHeight;
        const double rough = FractalNoise(province.seedX / 60.0, province.seedY / 60.0, terrainSeed, 3);
        // Drawn for every province even when rough decides the terrain, so each province takes
        // exactly one value from this stream.
        const double pick = terrainRng.Unit();
        // rough above 0.76 gives Mountains and from 0.68 to 0.76 Hills, whatever the latitude;
        // otherwise north below 0.35 leans to Forest, above 0.7 to Desert or Steppe, and the
        // middle mostly to Farmland.
        if (rough > 0.68)
            province.terrain = rough > 0.76 ? Terrain::Mountains : Terrain::Hills;
        else if (north < 0.35)
            province.terrain = pick < 0.6 ? Terrain::Forest : Terrain::Grassland;
        else if (north > 0.7)
            province.terrain = pick < 0.5 ? Terrain::Desert : Terrain::Steppe;
        else
            province.terrain = pick < 0.45 ? Terrain::Farmland : pick < 0.8 ? Terrain::Grassland : Terrain::Forest;
    }
}

// ---------------------------------------------------------------- factions

const char* const kRealms[] = {"Kingdom of ", "Tribes of ", "Empire of ", "League of ",
                               "Free Cities of ", "Duchy of ", "Clans of ", "Republic of "};


// Builds a key from lower-case letters and digits; bytes from 0xE0 up are replaced through the
// table indexed by c − 0xE0, spaces become underscores and any other byte is dropped, so "Korun
// 51" gives "korun_51".
std::string AsciiKey(const std::string& base)
{
    std::string key;
    for (char ch : Lower(base)) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            key += ch;
        else if (c >= 0xE0)
            key += "aaaaaaeceeeeiiiidnooooooouuuuypy"[c - 0xE0];
        else if (c == ' ')
            key += '_';
    }
    return key;
}


// Creates options.factions factions, each with a name from the shared pool, a unique key, a
// colour, a capital and a government vector. Capitals come from a shuffled list of province
// indices, so they are distinct while factions ≤ provinces and repeat in the same order after
// that.
void MakeFactions(DemoWorld& world, NamePool& names)
{
    Rng rng = Stream(world.options.seed, kFactionStream);
    const size_t provinceCount = world.provinces.size();
    std::vector<size_t> capitals(provinceCount);
    std::iota(capitals.begin(), capitals.end(), 0);
    rng.Shuffle(capitals);
    // Keys start out holding these reserved words, so no faction key can equal one of them.
    std::set<std::string> keys = {"factions", "province", "governments", "unitnames",
                                  "versioncontrol", "redirect", "mercenaries", "pools"};
    for (int f = 0; f < world.options.factions; ++f) {
        DemoFaction faction;
        std::string base = names.Next(rng);
        std::string realm = kRealms[rng.Below(std::size(kRealms))];
        // The realm prefix is kept only when the whole name fits in 32 bytes.
        faction.name = realm.size() + base.size() <= 32 ? realm + base : base;
        faction.key = AsciiKey(base);
        // A taken key gets a counter: "korun" becomes "korun2", then "korun3".
        for (int n = 2; !keys.insert(faction.key).second; ++n)
            faction.key = AsciiKey(base) + std::to_string(n);
        faction.colour = Colour(static_cast<uint8_t>(rng.Range(60, 220)),
                                static_cast<uint8_t>(rng.Range(30, 200)),
                                static_cast<uint8_t>(rng.Range(30, 200)));
        faction.capital = capitals[static_cast<size_t>(f) % provinceCount];

        // Homeland around the capital, expansion around that.
        const std::vector<size_t> near = ByDistance(world, faction.capital);
        // Homeland is the 2 to 6 provinces nearest the capital, which comes first at distance
        // zero, and expansion is the next 3 to 8; both are cut to what exists, so with 5 provinces
        // and a homeland draw of 6, all 5 are homeland and none is expansion.
        const size_t homeland = std::min<size_t>(provinceCount, static_cast<size_t>(rng.Range(2, 6)));
        const size_t expansion =
            std::min<size_t>(provinceCount - homeland, static_cast<size_t>(rng.Range(3, 8)));
        // government holds 0, 'H' or 'E' per province; each faction has its own vector, so
        // factions may claim the same provinces.
        faction.government.assign(provinceCount, 0);
        for (size_t i = 0; i < homeland; ++i)
            faction.government[near[i]] = 'H';
        for (size_t i = homeland; i < homeland + expansion; ++i)
            faction.government[near[i]] = 'E';
        world.factions.push_back(std::move(faction));
    }
}

// ---------------------------------------------------------------- units

const char* const kTroops[] = {
    "Spearmen", "Swordsmen", "Archers", "Slingers", "Javelinmen", "Horse Archers",
    "Light Cavalry", "Heavy Cavalry", "Lancers", "Axemen", "Pikemen", "Hoplites",
    "Skirmishers", "Crossbowmen", "Guards", "Militia", "Warband", "Chariots",
    "Camel Riders", "Elephants", "Marines", "Peltasts", "Bowmen", "Raiders",
    "Scouts", "Shieldbearers", "Halberdiers", "Knights", "Mounted Infantry", "Siege Crew",
    "Ballista Crew", "Standard Bearers", "Bodyguard", "Nobles", "Hillmen", "Rangers",
};
const char* const kQualifiers[] = {"", "Veteran ", "Royal ", "Elite ", "Levy ", "Noble ",
                                   "Hill ", "Coastal ", "Border ", "Temple ", "City ",
                                   "Tribal ", "Heavy ", "Light ", "Armoured ", "Young "};

enum class Reach { Local, Homeland, Expansion, Regional, Widespread, Irregular };

// The complex ranges split 0 to 35 between the kinds: native 0–12 or 30–35, regional 20–26, and
// OtherComplex 13–19 or 27–29, so an irregular unit never takes a native or regional value.
int NativeComplex(Rng& rng)
{
    return rng.Chance(0.75) ? rng.Range(0, 12) : rng.Range(30, 35);
}

int OtherComplex(Rng& rng)
{
    return rng.Chance(0.7) ? rng.Range(13, 19) : rng.Range(27, 29);
}

// Marks the count provinces nearest centre, centre included, capped at the province count.
std::vector<uint8_t> RegionFlags(const DemoWorld& world, size_t centre, size_t count)
{
    std::vector<uint8_t> flags(world.provinces.size(), 0);
    const std::vector<size_t> near = ByDistance(world, centre);
    for (size_t i = 0; i < std::min(count, near.size()); ++i)
        flags[near[i]] = 1;
    return flags;
}

// Appends unit types to world.types and gives each faction exactly options.units entries, each a
// type index plus recruit flags. Regional types are made once and listed by several factions; each
// faction's other types are its own.
void MakeUnits(DemoWorld& world)
{
    Rng rng = Stream(world.options.seed, kUnitStream);
    const size_t provinceCount = world.provinces.size();
    const size_t perFaction = static_cast<size_t>(world.options.units);

    // Regional units: shared by several factions, recruitable in one region
    // whoever holds it.
    struct Shared {
        size_t type;
        std::vector<uint8_t> flags;
    };
    std::vector<Shared> shared;
    // At least two regional types, one per eight units: 20 units give 2 and 80 give 10.
    const size_t sharedCount = std::max<size_t>(2, perFaction / 8);
    // A fresh pool, so regional names are checked only against each other.
    NamePool regionNames({});
    for (size_t i = 0; i < sharedCount; ++i) {
        DemoUnitType type;
        type.name = regionNames.Next(rng) + " " + kTroops[rng.Below(std::size(kTroops))];
        type.complex = rng.Range(20, 26);
        type.level = rng.Range(0, 13);
        world.types.push_back(type);
        const size_t count = std::min(provinceCount, static_cast<size_t>(rng.Range(6, 40)));
        shared.push_back({world.types.size() - 1, RegionFlags(world, rng.Below(provinceCount), count)});
    }

    for (DemoFaction& faction : world.factions) {
        // The demonym comes from the last word of the name; with no space, rfind gives npos and
        // npos + 1 wraps to 0, so the whole name is used. "Kingdom of Valora" yields "Valoran".
        const std::string people = Demonym(faction.name.substr(faction.name.rfind(' ') + 1));
        std::vector<size_t> homeland, reach;
        for (size_t p = 0; p < provinceCount; ++p) {
            if (faction.government[p] == 'H')
                homeland.push_back(p);
            // reach collects both homeland and expansion provinces.
            if (faction.government[p])
                reach.push_back(p);
        }
        std::set<std::string> used;
        // Some regional units first, then the faction's own.
        std::vector<size_t> sharedPicks(shared.size());
        std::iota(sharedPicks.begin(), sharedPicks.end(), 0);
        rng.Shuffle(sharedPicks);
        // One regional type per ten units, at least one: with 20 units and 2 regional types both
        // are taken and 18 own types follow; with 1 unit the faction gets a single regional type
        // and nothing else.
        const size_t sharedHere = std::min(sharedPicks.size(), std::max<size_t>(1, perFaction / 10));
        for (size_t s = 0; s < sharedHere && faction.units.size() < perFaction; ++s) {
            const Shared& pick = shared[sharedPicks[s]];
            used.insert(world.types[pick.type].name);
            faction.units.push_back({pick.type, pick.flags});
        }
        while (faction.units.size() < perFaction) {
            DemoUnitType type;
            std::string name = std::string(kQualifiers[rng.Below(std::size(kQualifiers))]) + people +
                               " " + kTroops[rng.Below(std::size(kTroops))];
            // On a clash the qualifier is dropped and the troop redrawn with a counter, until the
            // name is unused in this faction.
            for (int n = 2; used.count(name); ++n)
                name = people + " " + kTroops[rng.Below(std::size(kTroops))] + " " + std::to_string(n);
            used.insert(name);
            type.name = name;

            std::vector<uint8_t> flags(provinceCount, 0);
            const double pick = rng.Unit();
            // The thresholds give Local 25%, Homeland 25%, Expansion 22%, Regional 10%, Widespread
            // 12% and Irregular 6%.
            const Reach kind = pick < 0.25   ? Reach::Local
                               : pick < 0.5  ? Reach::Homeland
                               : pick < 0.72 ? Reach::Expansion
                               : pick < 0.82 ? Reach::Regional
                               : pick < 0.94 ? Reach::Widespread
                                             : Reach::Irregular;
            switch (kind) {
            case Reach::Local:
                // homeland always holds the capital, so Pick has something to choose from;
                // repeated picks can flag fewer than k provinces.
                for (int k = rng.Range(1, 3); k > 0; --k)
                    flags[rng.Pick(homeland)] = 1;
                type.complex = NativeComplex(rng);
                type.level = rng.Range(0, 13);
                break;
            case Reach::Homeland:
                for (size_t p : homeland)
                    flags[p] = 1;
                type.complex = NativeComplex(rng);
                type.level = rng.Range(0, 13);
                break;
            case Reach::Expansion:
                for (size_t p : reach)
                    flags[p] = 1;
                type.complex = NativeComplex(rng);
                // Range(10, 14) % 14 turns 14 into 0, so levels are 0–4 or 10–13 and 0 has twice
                // the chance of any other level.
                type.level = rng.Chance(0.5) ? rng.Range(0, 4) : rng.Range(10, 14) % 14;
                break;
            case Reach::Regional:
                flags = RegionFlags(world, faction.capital,
                                    std::min(provinceCount, static_cast<size_t>(rng.Range(8, 30))));
                type.complex = rng.Range(20, 26);
                type.level = rng.Range(0, 13);
                break;
            case Reach::Widespread: {
                // Each province is drawn independently with one chance between 0.3 and 0.9.
                const double share = 0.3 + 0.6 * rng.Unit();
                for (size_t p = 0; p < provinceCount; ++p)
                    flags[p] = rng.Chance(share) ? 1 : 0;
                type.complex = rng.Chance(0.5) ? NativeComplex(rng) : rng.Range(20, 26);
                type.level = rng.Range(0, 13);
                break;
            }
            case Reach::Irregular:
                // Recruitable somewhere the rules do not allow: material for
                // the condition check.
                for (size_t p : homeland)
                    flags[p] = 1;
                // The extra provinces come from anywhere on the map and may already be flagged.
                for (int k = rng.Range(1, 3); k > 0; --k)
                    flags[rng.Below(provinceCount)] = 1;
                type.complex = OtherComplex(rng);
                type.level = rng.Range(4, 13);
                break;
            }
            world.types.push_back(type);
            faction.units.push_back({world.types.size() - 1, std::move(flags)});
        }
    }

    // EDU numbers: a shuffled range, so small and large numbers both occur.
    std::vector<int> edus(world.types.size());
    // Numbers run from 1 to the type count, one per type; shuffling makes them unrelated to
    // creation order.
    std::iota(edus.begin(), edus.end(), 1);
    rng.Shuffle(edus);
    for (size_t i = 0; i < world.types.size(); ++i) {
        world.types[i].edu = edus[i];
        world.types[i].typeName = Lower(world.types[i].name);
    }
}

} // namespace

// Returns an empty string when every option is in range, otherwise the message for the first
// failing check.
std::string CheckOptions(const DemoOptions& o)
{
    if (o.provinces < 1 || o.provinces > 255)
        return "--provinces must be from 1 to 255: the local data files hold at most 255 provinces.";
    if (o.factions < 1 || o.factions > 255)
        return "--factions must be from 1 to 255: the local data files hold at most 255 factions.";
    if (o.units < 1 || o.units > 65535)
        return "--units must be from 1 to 65535 (units per faction in the unit data file).";
    if (o.width < 64 || o.height < 64 || o.width > 20000 || o.height > 20000)
        return "--width and --height must be from 64 to 20000 pixels.";
    // Written negated so that a NaN percentage fails the check too.
    if (!(o.overlayPercent >= 0 && o.overlayPercent <= 100))
        return "--overlay-percent must be from 0 to 100.";
    if (o.out.empty())
        return "--out DIR is required.";
    return std::string();
}

// Resets world and halves the requested size for the map (a 1000 × 800 request gives a 500 × 400
// map). It fills a land mask that is used only up to PaintOwners, then runs the steps in the order
// they depend on. Only seed placement can fail; the world then holds whatever seeds were placed.
bool BuildWorld(const DemoOptions& options, DemoWorld& world, std::string& error)
{
    world = DemoWorld();
    world.options = options;
    world.mapWidth = options.width / 2;
    world.mapHeight = options.height / 2;
    const int w = world.mapWidth, h = world.mapHeight;

    const uint64_t landSeed = Stream(options.seed, kLandStream).Next();
    std::vector<uint8_t> land(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            land[static_cast<size_t>(y) * w + x] = IsLand(x, y, w, h, landSeed) ? 1 : 0;

    if (!PlaceSeeds(world, land, error))
        return false;
    PaintOwners(world, land);
    // The fixed column names of the tables are no province names.
    NamePool names({"unit_name", "edu", "mic_c", "mic", "government"});
    NameAndColourProvinces(world, names);
    MakeFactions(world, names);
    MakeUnits(world);
    return true;
}

// Pads the number to three digits: 7 gives "UnitCards/007.jpg", 42 gives "UnitCards/042.jpg" and
// 1234 gives "UnitCards/1234.jpg".
std::string CardFileName(unsigned edu)
{
    std::string name = "UnitCards/";
    if (edu <= 99)
        name += '0';
    if (edu <= 9)
        name += '0';
    return name + std::to_string(edu) + ".jpg";
}
