/*
 * Builds the mercenary model the benchmarks share. Pools are named and given provinces in turn,
 * and one unit name is registered for each mercenary. The filled name list is handed to the pool
 * list and then to the model, which takes ownership of the pools. Mercenaries are then appended
 * with their universal values and entries in some of the pools. The names must be filled before
 * the mercenary loop, since FindById looks each unit up by the id given here.
 */
#include "bench_mercenaries.h"

#include <cstdio>

#include "levyscope/data/province_list.h"
#include "levyscope/db/text.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/pool_list.h"
#include "levyscope/mercenary/unit_names.h"

std::unique_ptr<MercenaryList> MakeBenchMercenaries(const ProvinceList& provinces, UnitNameList& unitNames)
{
    const int provinceCount = static_cast<int>(provinces.Count());
    char name[64];
    auto pools = std::make_unique<PoolList>(provinces);
    for (int p = 0; p < kBenchPools; ++p) {
        std::snprintf(name, sizeof name, "Pool_%03d", p);
        Pool* pool = pools->AppendPool(BytesToText(name));
        // With no provinces the modulo would divide by zero, so pools stay without regions;
        // otherwise regions wrap, e.g. with 255 provinces pool 13, region 5 gets (13*20+5)%255 =
        // 10.
        for (int k = 0; provinceCount > 0 && k < kBenchRegionsPerPool; ++k)
            pool->AddRegion((p * kBenchRegionsPerPool + k) % provinceCount);
    }
    for (int m = 0; m < kBenchMercenaries; ++m) {
        std::snprintf(name, sizeof name, "merc unit %03d", m);
        // Ids run 1000+m, the same ids the second loop gives each mercenary, so FindById finds its
        // eduType.
        unitNames.Add(UnitName{1000 + m, BytesToText(name), BytesToText(std::string("type ") + name)});
    }
    pools->SetUnitNames(unitNames);
    auto model = std::make_unique<MercenaryList>(std::move(pools));
    model->SetUnitNames(unitNames);
    for (int m = 0; m < kBenchMercenaries; ++m) {
        auto mercenary = std::make_unique<Mercenary>();
        std::snprintf(name, sizeof name, "Mercenary %03d", m);
        mercenary->SetName(BytesToText(name));
        mercenary->SetId(1000 + m);
        mercenary->SetEduType(unitNames.FindById(1000 + m).eduType);
        // Values vary with m, e.g. m=7 gives {7, 307, 0.10, 0.5, 5, 1}.
        mercenary->SetUniversalValues(MercValues{m % 9, 300 + m, 0.08f + (m % 5) * 0.01f, 0.5f, 4 + m % 3, 1});
        Mercenary* added = model->Append(std::move(mercenary));
        for (int p = 0; p < kBenchPools; ++p) {
            // Every fourth pool, shifted by m: mercenary 1 is offered in pools 3, 7, 11 and so on.
            if ((m + p) % 4 != 0)
                continue;
            const int32_t id = added->AddEntry(model->Pools().Pools()[static_cast<size_t>(p)].get());
            added->SetEntryValues(id, MercValues{p % 3 - 1, (p * 7) % 50 - 25, 0.01f * (p % 4), -0.125f, p % 5 - 2,
                                                 0});
        }
    }
    return model;
}
