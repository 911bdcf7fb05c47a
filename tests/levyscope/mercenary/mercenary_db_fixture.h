#pragma once
// A mercenary model over a small province list, with a fresh database of its
// own on the throwaway server, and helpers to look at the tables through a
// separate bare connection (never through the code under test).

#include <memory>
#include <string>
#include <vector>

#include "levyscope/data/province_list.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/pool_list.h"
#include "levyscope/mercenary/unit_names.h"
#include "test_database.h"

using Rows = std::vector<std::vector<std::string>>;

class MercenaryDbTest : public DatabaseTest {
public: // the helpers are also used from lambdas in tables of cases
    ProvinceList provinces;
    UnitNameList unitNames;
    std::unique_ptr<MercenaryList> model;

    void SetUp() override;
    void TearDown() override;

    // A new empty model (the old one is destroyed first).
    void NewModel();
    PoolList& pools() { return model->Pools(); }

    Pool* AddPool(const wxString& name, std::initializer_list<const char*> regions);
    Mercenary* AddMercenary(const wxString& name, int32_t id, const MercValues& base);
    PoolEntry* Offer(Mercenary* mercenary, const wxString& pool, const MercValues& relative);

    // Loads a second model from the tables, as another copy of the program would.
    std::unique_ptr<MercenaryList> LoadCopy(bool* mercenariesLoaded = nullptr);

    // Every column (name, type) and every row of a table, in the server's order.
    Rows Describe(const std::string& table);
    Rows Content(const std::string& table);
    std::vector<std::string> Tables();
};

// A readable summary of a model: mercenaries with their entries, pools with
// their regions (names), for comparing two models.
std::string Summary(const MercenaryList& list, const ProvinceList& provinces);
