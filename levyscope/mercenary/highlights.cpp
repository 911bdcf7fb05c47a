// The highlight lists through which the mercenary model shows itself on the
// map. Every list is built anew on each call; nothing is cached.
#include <algorithm>
#include <memory>

#include "levyscope/mercenary/mercenary_model.h"
#include "levyscope/mercenary/palette.h"
#include "levyscope/mercenary/pool_list.h"

namespace {

void AppendRegions(HighlightList& list, const RegionList& regions, const Colour& colour)
{
    for (int32_t province : regions)
        list.emplace_back(colour, province);
}

// The pools in list order, each region in the colour the scale gives the
// pool's value: nothing for 0, colour v - 1 for 1..S, the last colour for
// anything else (a negative value included, as the index is unsigned).
template <typename ValueOf>
HighlightList Distribution(const std::vector<std::unique_ptr<Pool>>& pools, unsigned inner, ValueOf valueOf)
{
    HighlightList list;
    if (pools.empty())
        return list;
    TwoColorGradient gradient;
    ColorVector stops[2] = {ColorVector(3), ColorVector(3)};
    stops[0][0] = 255; // red
    stops[1][1] = 255; // green
    gradient.SetStops(stops, 2);
    unsigned count = inner;
    const std::vector<ColorVector> colours = gradient.Sample(count);
    for (const auto& pool : pools) {
        const int64_t value = valueOf(*pool);
        if (value == 0)
            continue;
        const uint64_t index = static_cast<uint64_t>(value - 1);
        const Colour colour = colours[index < count ? index : count - 1].ToColour();
        AppendRegions(list, pool->RegionsRef(), colour);
    }
    return list;
}

} // namespace

HighlightList& PoolEntry::WhitenPoolRegions(HighlightList& list) const
{
    if (!pool_)
        return list;
    for (ProvinceHighlight& element : list) {
        if (pool_->HasRegion(element.province))
            element.colour = kSelectedRegionColour;
    }
    return list;
}

HighlightList PoolEntry::Highlights() const
{
    if (!mercenary_)
        return HighlightList();
    HighlightList list = mercenary_->Highlights();
    return WhitenPoolRegions(list);
}

HighlightList Mercenary::Highlights() const
{
    HighlightList list;
    AppendRegions(list, Regions(), kMercenaryRegionColour);
    return list;
}

HighlightList Mercenary::SelectionHighlights() const
{
    HighlightList list = Highlights();
    if (selected_)
        selected_->WhitenPoolRegions(list);
    return list;
}

HighlightList Pool::SelectedEntryHighlights() const
{
    return selected_ ? selected_->Highlights() : HighlightList();
}

HighlightList PoolList::SelectedEntryHighlights() const
{
    return selected_ ? selected_->SelectedEntryHighlights() : HighlightList();
}

HighlightList PoolList::PoolHighlights() const
{
    HighlightList list;
    const int64_t n = static_cast<int64_t>(pools_.size());
    if (n == 0)
        return list;
    // Bands by integer thresholds; C is three times A, not 3N / 4.
    const int64_t a = n / 4;
    const int64_t b = n / 2;
    const int64_t c = 3 * a;
    for (int64_t q = 0; q < n; ++q) {
        const Pool* pool = pools_[static_cast<size_t>(q)].get();
        Colour colour;
        if (pool == selected_)
            colour = kSelectedRegionColour;
        else if (q < a)
            colour = Colour(255, static_cast<uint8_t>((1020 * q) / n), 0);
        else if (q < b)
            colour = Colour(static_cast<uint8_t>((255 * n - 510 * q) / n), 255, 0);
        else if (q < c)
            colour = Colour(0, 255, static_cast<uint8_t>((340 * q) / n));
        else
            colour = Colour(0, static_cast<uint8_t>((255 * (n - q)) / n), 255);
        AppendRegions(list, pool->RegionsRef(), colour);
    }
    return list;
}

HighlightList PoolList::MaxDistribution() const
{
    return Distribution(pools_, 18, [](const Pool& pool) -> int64_t { return pool.TotalRealMax(); });
}

HighlightList PoolList::TypeDistribution() const
{
    return Distribution(pools_, 13, [](const Pool& pool) -> int64_t {
        return static_cast<int64_t>(pool.MercenaryCount());
    });
}
