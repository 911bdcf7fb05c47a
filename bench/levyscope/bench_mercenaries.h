#pragma once
// The mercenary model of a large campaign, shared by the benchmarks: 500
// mercenaries, 100 pools of 20 regions, each mercenary offered in a quarter
// of the pools (12,500 entries).

#include <memory>

class MercenaryList;
class ProvinceList;
class UnitNameList;

constexpr int kBenchMercenaries = 500;
constexpr int kBenchPools = 100;
constexpr int kBenchRegionsPerPool = 20;

// Over the given provinces (the pools take them in turn); each mercenary's
// unit is added to `unitNames`, which the model refers to.
std::unique_ptr<MercenaryList> MakeBenchMercenaries(const ProvinceList& provinces, UnitNameList& unitNames);
