// Table `Pools` as the mercenary rebuild reads it (two results: DESCRIBE
// Pools, then SELECT * FROM Pools), against eight provinces "P0" to "P7".
// Every described column becomes a pool; every region is a province of the
// list, once per pool; the game file can be written from the result.
#include <algorithm>

#include "levyscope/mercenary/pool_list.h"
#include "levyscope/mercenary/unit_names.h"
#include "levyscope_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<fuzz::Result> results = fuzz::DecodeResults(data, size);
    if (results.empty())
        return 0;
    const ProvinceList& provinces = fuzz::SmallProvinceList();
    const UnitNameList unitNames;
    PoolList pools(provinces);
    pools.SetUnitNames(unitNames);
    if (!pools.AppendPoolsFromColumns(results[0].rows, results[0].columns))
        return 0;
    fuzz::Check(pools.Pools().size() == results[0].rows.size(), "one pool per described column");
    if (results.size() > 1)
        pools.AddRegionsFromRows(results[1].rows);

    for (const auto& pool : pools.Pools()) {
        std::vector<int32_t> regions(pool->RegionsRef().begin(), pool->RegionsRef().end());
        for (int32_t region : regions)
            fuzz::Check(region >= 0 && static_cast<unsigned>(region) < provinces.Count(),
                        "every region is a province of the list");
        std::sort(regions.begin(), regions.end());
        fuzz::Check(std::adjacent_find(regions.begin(), regions.end()) == regions.end(),
                    "a pool holds a province once");
    }
    pools.MercenaryFileBytes();
    return 0;
}
