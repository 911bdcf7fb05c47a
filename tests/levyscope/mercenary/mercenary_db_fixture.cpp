/*
 * Builds the shared setup for mercenary database tests on top of DatabaseTest. SetUp fills five
 * provinces and two unit names before the first NewModel, because every PoolList is built over
 * `provinces` and is given `unitNames`. The Add helpers change the current `model` only. LoadCopy
 * reads an independent model back from the tables. Describe, Content and Tables read through
 * `raw_`, apart from the Database singleton. Summary turns a model into text, so that two models
 * can be compared with one string check.
 */
#include "mercenary_db_fixture.h"

#include <sstream>

#include "levyscope/mercenary/number_text.h"

void MercenaryDbTest::SetUp()
{
    DatabaseTest::SetUp();
    // The red channel runs from 1 to 5, so each province has a colour of its own.
    for (const char* name : {"Alpha", "Beta", "Gamma", "Delta", "O'Brien's Reach"})
        provinces.Add(name, Colour(static_cast<uint8_t>(provinces.Count() + 1), 0, 0));
    unitNames.Add(UnitName{41, "Archers", "merc archers"});
    unitNames.Add(UnitName{42, "Pikes", "merc pikemen"});
    NewModel();
}

void MercenaryDbTest::TearDown()
{
    model.reset();
    DatabaseTest::TearDown();
}

void MercenaryDbTest::NewModel()
{
    // The old model goes first; its pools are owned by it, since the new PoolList is moved into
    // the new MercenaryList.
    model.reset();
    auto pools = std::make_unique<PoolList>(provinces);
    pools->SetUnitNames(unitNames);
    model = std::make_unique<MercenaryList>(std::move(pools));
    model->SetUnitNames(unitNames);
}

Pool* MercenaryDbTest::AddPool(const wxString& name, std::initializer_list<const char*> regions)
{
    Pool* pool = pools().AppendPool(name);
    // Regions are given by province name and turned into indices with IndexOf.
    for (const char* region : regions)
        pool->AddRegion(provinces.IndexOf(region));
    return pool;
}

Mercenary* MercenaryDbTest::AddMercenary(const wxString& name, int32_t id, const MercValues& base)
{
    auto mercenary = std::make_unique<Mercenary>();
    mercenary->SetName(name);
    mercenary->SetId(id);
    mercenary->SetUniversalValues(base);
    mercenary->SetEduType(unitNames.FindById(id).eduType); // as the editor's "Add" does
    return model->Append(std::move(mercenary));
}

PoolEntry* MercenaryDbTest::Offer(Mercenary* mercenary, const wxString& pool, const MercValues& relative)
{
    // AddEntry returns the id that SetEntryValues needs; the entry just added is the last one in
    // Entries().
    const int32_t id = mercenary->AddEntry(pools().Find(pool));
    mercenary->SetEntryValues(id, relative);
    return mercenary->Entries().back();
}

std::unique_ptr<MercenaryList> MercenaryDbTest::LoadCopy(bool* mercenariesLoaded)
{
    auto pools = std::make_unique<PoolList>(provinces);
    // The pools load before the mercenary list takes them, so that the mercenaries are read
    // against pools that are already filled.
    pools->LoadFromDatabase();
    pools->SetUnitNames(unitNames);
    auto copy = std::make_unique<MercenaryList>(std::move(pools));
    copy->SetUnitNames(unitNames);
    const bool loaded = copy->LoadFromDatabase();
    // The copy is returned even when the mercenary load fails; callers who care pass a flag to
    // learn that.
    if (mercenariesLoaded)
        *mercenariesLoaded = loaded;
    return copy;
}

Rows MercenaryDbTest::Describe(const std::string& table)
{
    Rows columns;
    for (const auto& row : raw_.Select("SHOW COLUMNS FROM `" + table + "`"))
        columns.push_back({row[0], row[1]});
    return columns;
}

Rows MercenaryDbTest::Content(const std::string& table)
{
    return raw_.Select("SELECT * FROM `" + table + "`");
}

std::vector<std::string> MercenaryDbTest::Tables()
{
    std::vector<std::string> names;
    for (const auto& row : raw_.Select("SHOW TABLES"))
        names.push_back(row[0]);
    // Sorting makes the list independent of the order in which the server returns it.
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

std::string ValuesText(const MercValues& v)
{
    // The six values joined by commas, with ints and floats each through their own formatter.
    return FormatInt(v.exp) + "," + FormatInt(v.cost) + "," + FormatFloat(v.replenishLow) + "," +
           FormatFloat(v.replenishHigh) + "," + FormatInt(v.max) + "," + FormatInt(v.initial);
}

} // namespace

std::string Summary(const MercenaryList& list, const ProvinceList& provinces)
{
    std::ostringstream out;
    for (const auto& pool : list.Pools().Pools()) {
        out << "pool [" << pool->Name().utf8_string() << "]:";
        for (int32_t region : pool->RegionsRef())
            out << " " << provinces.NameAt(static_cast<unsigned>(region)).utf8_string();
        out << "\n";
    }
    for (const auto& m : list.Mercenaries()) {
        out << "mercenary [" << m->Name().utf8_string() << "] id " << m->Id() << " type ["
            << m->EduType().utf8_string() << "] base " << ValuesText(m->UniversalValues()) << "\n";
        for (const PoolEntry* e : m->Entries())
            out << "  in [" << e->PoolName().utf8_string() << "] " << ValuesText(e->Values()) << "\n";
    }
    return out.str();
}
