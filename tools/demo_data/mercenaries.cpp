/*
 * Builds the demo's mercenary pools and mercenaries with the program's ProvinceList, PoolList and
 * MercenaryList, then turns their table contents into SQL for two tables. MakePools places pool
 * centres by repeatedly taking the province farthest from those already chosen, gives every
 * province to its nearest centre and adds the fixed pools without regions. MakeMercenaries then
 * makes one unit type and Mercenary at a time, draws its base values and offers it in a set of
 * pools with a per-pool difference. All randomness comes from one Rng stream of the world's seed
 * drawn in a fixed order, so one seed gives the same pools and offers.
 */
#include "mercenaries.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <set>

#include "levyscope/data/province_list.h"
#include "levyscope/db/text.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/pool_list.h"
#include "levyscope/mercenary/table_swap.h"
#include "levyscope/mercenary/unit_names.h"
#include "random.h"
#include "sql_writer.h"

namespace {

const char* const kLandscapes[] = {"Highlands", "Marches", "Coast",    "Plains", "Valleys", "Borderlands",
                                   "Uplands",   "Lowlands", "Frontier", "Heartland", "Hills", "Steppe"};
const char* const kTroops[] = {"Hoplites",    "Archers",   "Slingers",  "Horse Archers", "Light Cavalry",
                               "Javelinmen",  "Pikemen",   "Swordsmen", "Axemen",        "Crossbowmen",
                               "Skirmishers", "Raiders"};
// Pools that no province belongs to (yet): their offers reach the game only
// once an editor gives them regions.
const char* const kPoolsWithoutRegions[] = {"Sea Rovers", "Free Companies"};

// Squared distance between seed points: enough for comparing, with no square root.
double Distance2(const DemoProvince& a, const DemoProvince& b)
{
    const double dx = a.seedX - b.seedX, dy = a.seedY - b.seedY;
    return dx * dx + dy * dy;
}

// Pool centres spread over the map: each next one the province farthest from
// those chosen.
std::vector<size_t> SpreadCentres(const DemoWorld& world, size_t count, Rng& rng)
{
    const size_t provinces = world.provinces.size();
    // The first centre is random; nearest holds each province's squared distance to the closest
    // centre chosen so far.
    std::vector<size_t> centres{static_cast<size_t>(rng.Below(provinces))};
    std::vector<double> nearest(provinces, std::numeric_limits<double>::max());
    while (centres.size() < count) {
        size_t farthest = 0;
        for (size_t p = 0; p < provinces; ++p) {
            // Only the newest centre can lower a distance, so one pass per round both updates
            // nearest and finds the farthest; ties keep the lowest index, and a chosen centre's
            // own entry drops to 0, so it is not taken again while other provinces lie farther
            // out.
            nearest[p] = std::min(nearest[p], Distance2(world.provinces[p], world.provinces[centres.back()]));
            if (nearest[p] > nearest[farthest])
                farthest = p;
        }
        centres.push_back(farthest);
    }
    return centres;
}

// Unique without regard to case, and none of the fixed column names of
// `mercenaries`: pool names are columns of both tables.
class ColumnNames {
public:
    // True when the name was new; Lower makes "Edu" and "EDU" clash with the reserved "edu".
    bool Take(const std::string& name) { return used_.insert(Lower(name)).second; }

private:
    std::set<std::string> used_{"edu", "mercenary", "data"};
};

struct DemoPool {
    std::string name;
    std::vector<size_t> regions; // nearest to the centre first
    size_t centre = 0;
};

std::vector<DemoPool> MakePools(const DemoWorld& world, Rng& rng)
{
    const size_t provinces = world.provinces.size();
    // One pool per five provinces, at least 1 and at most 40: 60 provinces give 12.
    const size_t count = std::clamp<size_t>(provinces / 5, 1, 40);
    std::vector<DemoPool> pools;
    ColumnNames names;
    for (size_t centre : SpreadCentres(world, count, rng)) {
        DemoPool pool;
        pool.centre = centre;
        const std::string& place = world.provinces[centre].name;
        // On a clash the landscape word gives way to a number, the place followed by 2, then 3,
        // until Take accepts it.
        pool.name = place + " " + kLandscapes[rng.Below(std::size(kLandscapes))];
        for (int n = 2; !names.Take(pool.name); ++n)
            pool.name = place + " " + std::to_string(n);
        pools.push_back(std::move(pool));
    }
    // Every province to its nearest centre, so each pool is one region.
    for (size_t p : ByDistance(world, pools.front().centre)) {
        size_t best = 0;
        for (size_t i = 1; i < pools.size(); ++i)
            if (Distance2(world.provinces[p], world.provinces[pools[i].centre]) <
                Distance2(world.provinces[p], world.provinces[pools[best].centre]))
                best = i;
        pools[best].regions.push_back(p);
    }
    // Stable, so provinces equally far from the centre keep the order they were visited in above.
    for (DemoPool& pool : pools)
        std::stable_sort(pool.regions.begin(), pool.regions.end(), [&](size_t a, size_t b) {
            return Distance2(world.provinces[a], world.provinces[pool.centre]) <
                   Distance2(world.provinces[b], world.provinces[pool.centre]);
        });
    // A fixed name already taken is skipped; these pools copy the first pool's centre and own no
    // provinces.
    for (const char* name : kPoolsWithoutRegions)
        if (names.Take(name))
            pools.push_back({name, {}, pools.front().centre});
    return pools;
}

// Replenishment rates are whole hundredths.
float Hundredths(int n)
{
    return static_cast<float>(n) / 100.0f;
}

// Draws in a fixed order, which keeps the stream reproducible; cost moves in steps of 10,
// replenishHigh is low plus 4 to 12 hundredths so it stays above replenishLow, and initial never
// exceeds 2 or max.
MercValues BaseValues(Rng& rng)
{
    MercValues v;
    v.exp = rng.Range(0, 3);
    v.cost = rng.Range(20, 120) * 10;
    const int low = rng.Range(4, 16);
    v.replenishLow = Hundredths(low);
    v.replenishHigh = Hundredths(low + rng.Range(4, 12));
    v.max = rng.Range(2, 6);
    v.initial = rng.Range(0, std::min(2, v.max));
    return v;
}

// What a pool offers differs a little from the mercenary's base values; the
// entry stores the difference.
MercValues OfferDifference(const MercValues& base, Rng& rng)
{
    // Each difference is chosen so base plus difference stays valid: experience not below 0, max
    // at least 1, and initial no more than the offered max.
    MercValues v;
    v.exp = std::max(0, base.exp + rng.Range(-1, 1)) - base.exp;
    // Cost differences move in steps of 20.
    v.cost = rng.Range(-3, 6) * 20;
    v.replenishLow = Hundredths(rng.Range(-2, 2));
    v.replenishHigh = Hundredths(rng.Range(-2, 2));
    v.max = std::max(1, base.max + rng.Range(-1, 2)) - base.max;
    // With base initial 2 and max 2 and a max difference of -1, this gives min(2 or 3, 1) - 2 =
    // -1, an offered initial of 1.
    v.initial = std::min(base.initial + rng.Range(0, 1), base.max + v.max) - base.initial;
    return v;
}

void AppendTable(std::string& sql, const std::string& table, const TableContent& content)
{
    std::string columns;
    for (const TableColumn& column : content.columns)
        columns += (columns.empty() ? "  " : ",\n  ") + QuoteIdentifier(column.name) + " " + column.type;
    CreateTable(sql, table, columns);
    InsertWriter insert(sql, table);
    // Each row string goes to the InsertWriter as one tuple.
    for (const std::string& row : content.rows)
        insert.Tuple(row);
}

} // namespace

bool MakeMercenaries(const DemoWorld& world, DemoMercenaries& out, std::string& error)
{
    // Reset first, so a failure returns an empty result.
    out = DemoMercenaries();
    // SpreadCentres draws a random index below the province count, so at least one province is
    // needed.
    if (world.provinces.empty()) {
        error = "No provinces for the mercenary pools.";
        return false;
    }
    Rng rng = Stream(world.options.seed, kMercenaryStream);

    // Added in world order, so a region number is an index into world.provinces.
    ProvinceList provinces;
    for (const DemoProvince& province : world.provinces)
        provinces.Add(BytesToText(province.name), province.colour);
    const std::vector<DemoPool> demoPools = MakePools(world, rng);
    auto pools = std::make_unique<PoolList>(provinces);
    for (const DemoPool& demo : demoPools) {
        Pool* pool = pools->AppendPool(BytesToText(demo.name));
        for (size_t region : demo.regions)
            pool->AddRegion(static_cast<int32_t>(region));
    }
    MercenaryList model(std::move(pools));
    // modelPools is indexed with positions in demoPools, which relies on AppendPool keeping pools
    // in the order they were added.
    const auto& modelPools = model.Pools().Pools();

    // The mercenaries' own units: numbered after the world's.
    int edu = 0;
    // New EDU numbers start right after the largest of the world's own.
    for (const DemoUnitType& type : world.types)
        edu = std::max(edu, type.edu);
    // The pools with regions come first.
    const size_t regional = static_cast<size_t>(std::count_if(
        demoPools.begin(), demoPools.end(), [](const DemoPool& pool) { return !pool.regions.empty(); }));
    // One mercenary per three provinces, from 4 to 40, with a sixth of them widespread but at
    // least 1: 60 provinces give 20 mercenaries, 3 of them widespread.
    const size_t count = std::clamp<size_t>(world.provinces.size() / 3, 4, 40);
    // A few are offered almost everywhere, the others near home.
    const size_t widespread = std::max<size_t>(1, count / 6);
    std::set<std::string> usedNames;
    for (size_t m = 0; m < count; ++m) {
        // Homes go round the regional pools in turn, m modulo their count.
        const DemoPool& home = demoPools[m % regional];
        const std::string people = Demonym(world.provinces[home.centre].name);
        DemoUnitType type;
        type.name = people + " " + kTroops[rng.Below(std::size(kTroops))];
        // On a clash another troop is drawn and a number added, 2, 3 and so on, until the name is
        // new.
        for (int n = 2; !usedNames.insert(type.name).second; ++n)
            type.name = people + " " + kTroops[rng.Below(std::size(kTroops))] + " " + std::to_string(n);
        // typeName is "merc " followed by the lowered name.
        type.typeName = "merc " + Lower(type.name);
        type.edu = ++edu;
        out.types.push_back(type);

        auto mercenary = std::make_unique<Mercenary>();
        mercenary->SetName(BytesToText(type.name));
        mercenary->SetId(type.edu);
        mercenary->SetEduType(BytesToText(type.typeName));
        const MercValues base = BaseValues(rng);
        mercenary->SetUniversalValues(base);
        Mercenary* added = model.Append(std::move(mercenary));

        std::vector<size_t> offered;
        // A widespread mercenary is offered in each regional pool with chance 0.8 and in every
        // pool without regions always.
        if (m < widespread) {
            for (size_t p = 0; p < demoPools.size(); ++p)
                if (rng.Chance(0.8) || p >= regional)
                    offered.push_back(p);
        } else {
            // Home and the pools whose centres lie nearest to it.
            std::vector<size_t> near(regional);
            for (size_t p = 0; p < regional; ++p)
                near[p] = p;
            // Home's centre is at distance 0, so it sorts first unless another centre shares its
            // point; then the first 1 to 4 pools are kept.
            std::stable_sort(near.begin(), near.end(), [&](size_t a, size_t b) {
                return Distance2(world.provinces[demoPools[a].centre], world.provinces[home.centre]) <
                       Distance2(world.provinces[demoPools[b].centre], world.provinces[home.centre]);
            });
            near.resize(std::min(near.size(), static_cast<size_t>(rng.Range(1, 4))));
            offered = near;
        }
        for (size_t p : offered) {
            // Every offer gets its own difference from base, drawn in offer order.
            const int32_t id = added->AddEntry(modelPools[p].get());
            added->SetEntryValues(id, OfferDifference(base, rng));
        }
    }

    TableContent mercenaries, poolTable;
    wxString problem;
    // Both tables must accept what was made; the model's problem text becomes the error.
    if (!model.MakeTableContent(mercenaries, &problem) || !model.Pools().MakeTableContent(poolTable, &problem)) {
        error = "The demo's mercenaries do not fit their tables: " + TextToBytes(problem);
        return false;
    }
    // Statements for mercenaries come before those for Pools.
    AppendTable(out.tables, "mercenaries", mercenaries);
    AppendTable(out.tables, "Pools", poolTable);
    return true;
}
