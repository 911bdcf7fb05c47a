// Table `mercenaries` as the mercenary rebuild reads it, after the pools:
// three results, the pools' column names (as DESCRIBE Pools gives them),
// DESCRIBE mercenaries and SELECT * FROM mercenaries. Unit ids 1 to 3 have
// names. Every entry belongs to a pool of the list, at most one mercenary
// comes from each block of seven rows, and the map's distributions and the
// game file can be made from the result.
#include <algorithm>

#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/unit_names.h"
#include "levyscope_fuzz.h"

namespace {

const UnitNameList& SmallUnitNames()
{
    static const UnitNameList* names = [] {
        auto* made = new UnitNameList;
        made->Add(UnitName{1, wxS("Hastati"), wxS("roman hastati")});
        made->Add(UnitName{2, wxS("Equites"), wxS("roman equites")});
        made->Add(UnitName{3, wxS("Velites"), wxS("roman velites")});
        return made;
    }();
    return *names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<fuzz::Result> results = fuzz::DecodeResults(data, size);
    if (results.size() < 3)
        return 0;
    auto pools = std::make_unique<PoolList>(fuzz::SmallProvinceList());
    pools->SetUnitNames(SmallUnitNames());
    if (!pools->AppendPoolsFromColumns(results[0].rows, results[0].columns))
        return 0;
    MercenaryList mercenaries(std::move(pools));
    mercenaries.SetUnitNames(SmallUnitNames());

    const auto poolNames = MercenaryList::PoolColumnNames(results[1].rows, results[1].columns);
    if (!poolNames)
        return 0;
    if (!mercenaries.LoadFromRows(*poolNames, results[2].rows, results[2].columns))
        return 0;

    fuzz::Check(mercenaries.Mercenaries().size() <= results[2].rows.size() / 7,
                "at most one mercenary per block of seven rows");
    const auto& poolList = mercenaries.Pools().Pools();
    for (const auto& mercenary : mercenaries.Mercenaries()) {
        for (const PoolEntry* entry : mercenary->Entries()) {
            const bool listed = std::any_of(poolList.begin(), poolList.end(),
                                            [&](const auto& pool) { return pool.get() == entry->GetPool(); });
            fuzz::Check(listed, "every entry belongs to a listed pool");
            entry->RealValues();
        }
    }
    mercenaries.Pools().MaxDistribution();
    mercenaries.Pools().TypeDistribution();
    mercenaries.Pools().MercenaryFileBytes();
    return 0;
}
