// The unit catalog in database mode against the real throwaway server: the
// factions table gives empty lists, each unit table is read on first use
// only, propagation reads a target's table before copying into it, and the
// condition check over the generated demo data finds the same problems from
// the tables as from the local files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "levyscope/data/faction_table.h"
#include "levyscope/data/government.h"
#include "levyscope/data/province_list.h"
#include "levyscope/data/unit_catalog.h"
#include "levyscope/db/database.h"
#include "recording_map.h"
#include "temp_dir.h"
#include "test_database.h"
#include "tests/levyscope/data/recording_ui.h"

namespace {

wxString T(const char* text)
{
    return wxString::FromAscii(text);
}

// Builds a wxArrayString from ASCII literals, in the order given.
wxArrayString Names(std::initializer_list<const char*> names)
{
    wxArrayString array;
    for (const char* name : names)
        array.push_back(T(name));
    return array;
}

std::vector<std::string> Strings(const wxArrayString& array)
{
    std::vector<std::string> out;
    for (const wxString& s : array)
        out.push_back(s.ToStdString());
    return out;
}

// One flag per faction list, in catalog order, telling whether that faction's unit table has been
// read yet.
std::vector<bool> LoadedFlags(const UnitCatalog& catalog)
{
    std::vector<bool> loaded;
    for (size_t i = 0; i < catalog.Count(); ++i)
        loaded.push_back(catalog.List(i).IsLoaded());
    return loaded;
}

// Provinces Alba, Britannia, Corsica, Dacia; factions Rome, Gaul, Numidia,
// each with a unit table whose province columns stand in another order.
class CatalogDatabaseTest : public DatabaseTest {
protected:
    // Province columns are created in the reverse of the list's order (Dacia, Corsica, Britannia,
    // Alba), so the catalog must map columns by name and not by position.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        for (const char* name : {"Alba", "Britannia", "Corsica", "Dacia"})
            provinces_.Add(T(name), Colour(1, 1, 1));
        Exec("CREATE TABLE factions (k VARCHAR(32), n VARCHAR(32))");
        Exec("INSERT INTO factions VALUES ('rome', 'Rome'), ('gaul', 'Gaul'), ('numidia', 'Numidia')");
        const char* columns = " (UNIT_NAME VARCHAR(64), EDU VARCHAR(8), MIC_C VARCHAR(8), "
                              "MIC VARCHAR(8), Dacia VARCHAR(4), Corsica VARCHAR(4), "
                              "Britannia VARCHAR(4), Alba VARCHAR(4))";
        for (const char* table : {"rome", "gaul", "numidia"})
            Exec(std::string("CREATE TABLE ") + table + columns);
        Exec("INSERT INTO rome VALUES ('Hastati', '300', '5', '13', '0', '1', '0', '1'),"
             "('Equites', '12', '15', '3', '1', '0', '0', '0')");
        // Gaul's Hastati row has Dacia 0, Corsica 0, Britannia 1, Alba 0; in list order (Alba,
        // Britannia, Corsica, Dacia) that becomes 0, 1, 0, 0, as checked further down.
        Exec("INSERT INTO gaul VALUES ('Hastati', '40', '7', '2', '0', '0', '1', '0'),"
             "('Warband', '41', '31', '1', '0', '0', '0', '1')");
        Exec("INSERT INTO numidia VALUES ('Skirmishers', '50', '15', '0', '1', '0', '0', '0')");

        catalog_.SetProvinces(&provinces_);
        catalog_.SetMap(&map_);
    }

    ProvinceList provinces_;
    UnitCatalog catalog_;
    RecordingMap map_;
    RecordingUi ui_;
};

// Loading reads only the factions table: three lists, named from column n and tabled from column
// k, all empty and unread, with no progress reported and no faction current.
TEST_F(CatalogDatabaseTest, FactionsGiveEmptyListsAndNoTableIsRead)
{
    ASSERT_TRUE(catalog_.LoadFromDatabase());
    EXPECT_EQ((std::vector<std::string>{"Rome", "Gaul", "Numidia"}), Strings(catalog_.FactionNames()));
    ASSERT_EQ(3u, catalog_.Count());
    EXPECT_EQ("rome", catalog_.List(0).TableName());
    EXPECT_EQ("numidia", catalog_.List(2).TableName());
    EXPECT_EQ((std::vector<bool>{false, false, false}), LoadedFlags(catalog_));
    for (size_t i = 0; i < catalog_.Count(); ++i)
        EXPECT_EQ(0u, catalog_.List(i).Count());
    EXPECT_TRUE(ui_.progress.empty());
    EXPECT_EQ(-1, catalog_.CurrentFaction());
}

// The cases run in turn on the same database, so the second one uses IF EXISTS, as the first has
// already dropped the table.
TEST_F(CatalogDatabaseTest, UnusableFactionsTableLoadsNothing)
{
    const struct {
        const char* what;
        const char* sql;
    } cases[] = {
        {"no factions table", "DROP TABLE factions"},
        {"a factions table without the name column",
         "DROP TABLE IF EXISTS factions; CREATE TABLE factions (k VARCHAR(32)); "
         "INSERT INTO factions VALUES ('rome')"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Exec(c.sql);
        UnitCatalog catalog;
        EXPECT_FALSE(catalog.LoadFromDatabase());
        EXPECT_EQ(0u, catalog.Count());
    }
}

// Each read of a unit table adds one progress entry, so the size of ui_.progress counts tables
// read. Selecting Gaul again, or calling LoadAllFactions a second time, adds none.
TEST_F(CatalogDatabaseTest, EachTableIsReadOnFirstUseOnly)
{
    ASSERT_TRUE(catalog_.LoadFromDatabase());

    // Colouring and looking a unit up read nothing.
    catalog_.Regenerate(T("Numidia"), T("Skirmishers"), T("ALL"), T("ALL"), false);
    EXPECT_EQ(2, catalog_.CurrentFaction());
    EXPECT_EQ(nullptr, catalog_.FindUnit(T("Gaul"), T("Hastati")));
    EXPECT_EQ((std::vector<bool>{false, false, false}), LoadedFlags(catalog_));
    EXPECT_TRUE(ui_.progress.empty());

    // Selecting reads the faction's table, once.
    catalog_.SelectFaction(T("Gaul"));
    EXPECT_EQ(1, catalog_.CurrentFaction());
    EXPECT_EQ((std::vector<bool>{false, true, false}), LoadedFlags(catalog_));
    catalog_.SelectFaction(T("Gaul"));
    EXPECT_EQ(1u, ui_.progress.size());
    EXPECT_EQ((std::vector<std::string>{"Hastati", "Warband"}),
              Strings(catalog_.FilteredNames(T("ALL"), T("ALL"), false)));
    const UnitRecord* hastati = catalog_.FindUnit(T("Gaul"), T("Hastati"));
    ASSERT_NE(nullptr, hastati);
    EXPECT_EQ((std::vector<uint8_t>{0, 1, 0, 0}),
              std::vector<uint8_t>(hastati->Flags(), hastati->Flags() + hastati->FlagCount()));

    // The unit details dialog's names read the table too.
    EXPECT_EQ((std::vector<std::string>{"Hastati", "Equites"}),
              Strings(catalog_.UnitNamesOfFaction(T("Rome"))));
    EXPECT_EQ((std::vector<bool>{true, true, false}), LoadedFlags(catalog_));
    EXPECT_EQ(2u, ui_.progress.size());

    catalog_.LoadAllFactions();
    EXPECT_EQ((std::vector<bool>{true, true, true}), LoadedFlags(catalog_));
    EXPECT_EQ(3u, ui_.progress.size());
    catalog_.LoadAllFactions();
    EXPECT_EQ(3u, ui_.progress.size());
    EXPECT_EQ(2u, catalog_.List(1).Count());
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(CatalogDatabaseTest, CheckReadsOnlyTheTablesOfFactionsWithAGovernment)
{
    ASSERT_TRUE(catalog_.LoadFromDatabase());
    FactionTable factions;
    factions.Add(T("Rome"), T("rome"));
    factions.Add(T("Gaul"), T("gaul"));
    factions.Add(T("Numidia"), T("numidia"));
    GovernmentList governments(provinces_, factions);
    for (const char* key : {"rome", "gaul"}) {
        Government government(T(key));
        government.SetBytes({'H', 0, 0, 0});
        governments.Add(government);
    }
    // Only Rome and Gaul have a government, so only their tables are read and Numidia's stays
    // unread.
    const ConditionProblems problems = catalog_.CheckConditions(&governments);
    // Numidia's Skirmishers (complex 15 in Dacia) would be a problem.
    EXPECT_EQ((std::vector<bool>{true, true, false}), LoadedFlags(catalog_));
    // The single problem is Rome's Equites in Dacia, province index 3 in list order. It points at
    // the catalog's own record, the second row of Rome's list.
    ASSERT_EQ(1u, problems.size());
    EXPECT_EQ(T("Rome"), problems[0]->factionName);
    EXPECT_EQ(T("Equites"), problems[0]->unit->Name());
    EXPECT_EQ(T("Dacia"), problems[0]->provinceName);
    EXPECT_EQ(3, problems[0]->provinceIndex);
    EXPECT_EQ(&catalog_.List(0).At(1), problems[0]->unit);
}

// Propagate copies Rome's Hastati into Gaul and Numidia. Each target's table is read before the
// copy, which makes three reads in all.
TEST_F(CatalogDatabaseTest, PropagationReadsTheTargetTableFirst)
{
    ASSERT_TRUE(catalog_.LoadFromDatabase());
    catalog_.SelectFaction(T("Rome"));
    catalog_.Regenerate(T("Rome"), T("Hastati"), T("ALL"), T("ALL"), false);
    catalog_.Propagate(Names({"Gaul", "Numidia"}));
    EXPECT_EQ((std::vector<bool>{true, true, true}), LoadedFlags(catalog_));

    // Gaul's table had Hastati: the copy replaced it instead of standing
    // beside it, and a later use reads nothing more.
    catalog_.SelectFaction(T("Gaul"));
    const FactionUnitList& gaul = catalog_.List(1);
    ASSERT_EQ(2u, gaul.Count());
    EXPECT_EQ((std::vector<std::string>{"Hastati", "Warband"}), Strings(gaul.UnitNames()));
    const UnitRecord& rome = catalog_.List(0).At(0);
    EXPECT_EQ(300, gaul.At(0).Edu());
    EXPECT_TRUE(gaul.At(0).SharesFlagsWith(rome));
    EXPECT_TRUE(gaul.At(0).IsModified());

    // Numidia had none: the copy follows the table's units, marked modified.
    const FactionUnitList& numidia = catalog_.List(2);
    EXPECT_EQ((std::vector<std::string>{"Skirmishers", "Hastati"}), Strings(numidia.UnitNames()));
    EXPECT_TRUE(numidia.At(1).IsModified());
    EXPECT_EQ(3u, ui_.progress.size());

    // Only the two copied, modified units are exported. Rome's Hastati flags in list order are
    // Alba 1, Britannia 0, Corsica 1, Dacia 0, hence Yes, No, Yes, No on both lines.
    EXPECT_EQ(T("gaul\tHastati\tYes\tNo\tYes\tNo\t\nnumidia\tHastati\tYes\tNo\tYes\tNo\t\n"),
              catalog_.ExportText());
}

// ---- The generated demo data ----

struct Place {
    std::string faction, unit, province;
    int index;
    // Equality and the stream operator below let gtest compare vectors of places and print them
    // when they differ.
    bool operator==(const Place& o) const
    {
        return faction == o.faction && unit == o.unit && province == o.province && index == o.index;
    }
};

std::ostream& operator<<(std::ostream& out, const Place& p)
{
    return out << p.faction << "/" << p.unit << "/" << p.province << "/" << p.index;
}

// The problems keep the order CheckConditions gave them, so comparing two results also compares
// their order.
std::vector<Place> Places(const ConditionProblems& problems)
{
    std::vector<Place> places;
    for (const auto& p : problems)
        places.push_back({p->factionName.ToStdString(), p->unit->Name().ToStdString(),
                          p->provinceName.ToStdString(), p->provinceIndex});
    return places;
}

class DemoCheckTest : public DatabaseTest {};

TEST_F(DemoCheckTest, TablesAndLocalFilesGiveTheSameProblems)
{
    TempDir dir;
    const std::string out = dir / "demo";
    // Runs the demo data tool with a fixed seed and fixed sizes, with DISPLAY removed from its
    // environment and its standard output thrown away. It writes both an SQL script and local data
    // files under the temporary folder.
    const std::string command = std::string("env -u DISPLAY '") + LEVYSCOPE_DEMO_DATA_TOOL +
                                "' --seed 3 --provinces 30 --factions 4 --units 25 --width 400 "
                                "--height 300 --out '" + out + "' >/dev/null";
    const int status = std::system(command.c_str());
    // The tool must have exited normally, and with status 0.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The generated script fills the test database with the same data the files hold.
    Exec(TempDir::ReadFile(out + "/levyscope.sql"));
    RecordingUi ui;

    const auto path = [&](const char* file) { return wxString::FromUTF8(out + "/Data/" + file); };
    ProvinceList fileProvinces;
    FactionTable fileFactions;
    GovernmentList fileGovernments(fileProvinces, fileFactions);
    UnitCatalog fileCatalog;
    ASSERT_TRUE(fileProvinces.LoadFromFile(path("province.pd")));
    ASSERT_TRUE(fileFactions.LoadFromFile(path("factions.fd")));
    ASSERT_TRUE(fileGovernments.LoadFromFile(path("gov.gd")));
    ASSERT_TRUE(fileCatalog.LoadFromFile(path("unit.ud")));
    // Both catalogs get their province list before the check, each from its own source.
    fileCatalog.SetProvinces(&fileProvinces);

    ProvinceList provinces;
    FactionTable factions;
    GovernmentList governments(provinces, factions);
    UnitCatalog catalog;
    ASSERT_TRUE(provinces.LoadFromDatabase());
    ASSERT_TRUE(factions.LoadFromDatabase());
    ASSERT_TRUE(governments.LoadFromDatabase());
    ASSERT_TRUE(catalog.LoadFromDatabase());
    catalog.SetProvinces(&provinces);

    const std::vector<Place> fromFiles = Places(fileCatalog.CheckConditions(&fileGovernments));
    const std::vector<Place> fromTables = Places(catalog.CheckConditions(&governments));
    // The check must find at least one problem, so equal results cannot come from both lists being
    // empty.
    EXPECT_FALSE(fromFiles.empty());
    EXPECT_EQ(fromFiles, fromTables);
    EXPECT_TRUE(ui.messages.empty());
    // One progress entry per faction: the check on the tables read each faction's unit table
    // exactly once.
    EXPECT_EQ(catalog.Count(), ui.progress.size());
}

} // namespace
