// The rebuild's load of the whole model from both tables: a model only when
// both could be read, so that a failed load never stands in for the data. A
// table that does not exist yet is read as an empty one: a database whose
// mercenary data were never exported has neither table until the first
// export creates them.
#include <gtest/gtest.h>

#include "levyscope/mercenary/table_swap.h"
#include "mercenary_db_fixture.h"

namespace {

class ModelLoadTest : public MercenaryDbTest {
protected:
    void SetUp() override
    {
        MercenaryDbTest::SetUp();
        AddPool("North", {"Alpha", "Beta"});
        AddPool("South", {});
        Offer(AddMercenary("Archers", 41, MercValues{3, 100, 0.5f, 1.25f, 10, 2}), "North",
              MercValues{-1, 0, 0.25f, 0.0f, 5, 0});
        ASSERT_EQ(MercenaryExportResult::Exported, ExportMercenaryTables(*model));
    }

    // The two tables as SHOW TABLES lists them, sorted.
    virtual std::vector<std::string> BothTables() const { return {"Pools", "mercenaries"}; }

    void ExpectMissingTablesReadAsEmpty();
    void ExpectTheFirstExportCreatesTheTables();
};

// A server that keeps table names in lower case (it lists `pools`).
class FoldedNamesModelLoadTest : public ModelLoadTest {
protected:
    std::string ServerHost() const override { return env_.host3; }
    std::vector<std::string> BothTables() const override { return {"mercenaries", "pools"}; }
};

TEST_F(ModelLoadTest, BothTablesGiveTheModelWithItsUnitNames)
{
    const auto loaded = LoadMercenaryModel(provinces, &unitNames);
    ASSERT_NE(nullptr, loaded);
    EXPECT_EQ(Summary(*model, provinces), Summary(*loaded, provinces));
    EXPECT_EQ(&unitNames, loaded->UnitNames());
    EXPECT_EQ(&unitNames, loaded->Pools().UnitNames());
}

TEST_F(ModelLoadTest, AMercenaryTableWithoutRowsIsAModelWithoutMercenaries)
{
    NewModel();
    AddPool("North", {"Alpha"});
    ASSERT_EQ(MercenaryExportResult::Exported, ExportMercenaryTables(*model));
    const auto loaded = LoadMercenaryModel(provinces, &unitNames);
    ASSERT_NE(nullptr, loaded);
    EXPECT_EQ("pool [North]: Alpha\n", Summary(*loaded, provinces));
}

void ModelLoadTest::ExpectMissingTablesReadAsEmpty()
{
    struct Case {
        const char* drop;
        TableRead pools;
        TableRead mercenaries;
        const char* summary;
    };
    const Case cases[] = {
        // The mercenary's "Yes" for North names a pool that is not there.
        {"DROP TABLE Pools", TableRead::Missing, TableRead::Rows,
         "mercenary [Archers] id 41 type [merc archers] base 3,100,0.500000,1.250000,10,2\n"},
        {"DROP TABLE mercenaries", TableRead::Rows, TableRead::Missing, "pool [North]: Alpha Beta\npool [South]:\n"},
        {"DROP TABLE Pools, mercenaries", TableRead::Missing, TableRead::Missing, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drop);
        ASSERT_EQ(MercenaryExportResult::Exported, ExportMercenaryTables(*model));
        Exec(c.drop);
        const auto loaded = LoadMercenaryModel(provinces, &unitNames);
        ASSERT_NE(nullptr, loaded);
        EXPECT_EQ(c.summary, Summary(*loaded, provinces));

        // Each table's own import: a missing table is told apart, and still
        // answers false where the import answers whether it read the table.
        EXPECT_EQ(c.pools, PoolList(provinces).ReadFromDatabase());
        EXPECT_EQ(c.pools != TableRead::Missing, PoolList(provinces).LoadFromDatabase());
        MercenaryList mercenaries(std::make_unique<PoolList>(provinces));
        EXPECT_EQ(c.mercenaries, mercenaries.ReadFromDatabase());
    }
}

// The first export over a database without the tables creates both; an
// empty model has no pool to make a column of table `Pools` from, so its
// export is refused and creates neither.
void ModelLoadTest::ExpectTheFirstExportCreatesTheTables()
{
    Exec("DROP TABLE Pools, mercenaries");
    model = LoadMercenaryModel(provinces, &unitNames);
    ASSERT_NE(nullptr, model);
    ASSERT_EQ("", Summary(*model, provinces));

    wxString problem;
    EXPECT_EQ(MercenaryExportResult::PoolTableFailed, ExportMercenaryTables(*model, {}, &problem));
    EXPECT_EQ("There is no pool: table Pools needs at least one.", problem.utf8_string());
    EXPECT_EQ(std::vector<std::string>{}, Tables());

    AddPool("North", {"Gamma"});
    Offer(AddMercenary("Pikes", 42, MercValues{1, 50, 0.25f, 0.5f, 4, 1}), "North",
          MercValues{0, 10, 0.0f, 0.25f, 1, 0});
    ASSERT_EQ(MercenaryExportResult::Exported, ExportMercenaryTables(*model));
    EXPECT_EQ(BothTables(), Tables());
    const auto loaded = LoadMercenaryModel(provinces, &unitNames);
    ASSERT_NE(nullptr, loaded);
    EXPECT_EQ(Summary(*model, provinces), Summary(*loaded, provinces));
}

TEST_F(ModelLoadTest, AMissingTableReadsAsAnEmptyOne)
{
    ExpectMissingTablesReadAsEmpty();
}

TEST_F(FoldedNamesModelLoadTest, AMissingTableReadsAsAnEmptyOne)
{
    ASSERT_EQ(BothTables(), Tables());
    ExpectMissingTablesReadAsEmpty();
}

TEST_F(ModelLoadTest, TheFirstExportCreatesTheTables)
{
    ExpectTheFirstExportCreatesTheTables();
}

TEST_F(FoldedNamesModelLoadTest, TheFirstExportCreatesTheTables)
{
    ExpectTheFirstExportCreatesTheTables();
}

// A table that is there but cannot be read is no empty table: the load
// gives nothing, and the data held stay in use.
TEST_F(ModelLoadTest, ATableThatCannotBeReadGivesNoModel)
{
    struct Case {
        const char* spoil;
        const char* mend;
    };
    // A view whose table is gone exists, and every read of it fails.
    const Case cases[] = {
        {"ALTER TABLE mercenaries DROP COLUMN data, DROP COLUMN North, DROP COLUMN South", ""},
        {"DROP TABLE Pools; CREATE TABLE gone (a INT); CREATE VIEW Pools AS SELECT a FROM gone; DROP TABLE gone",
         "DROP VIEW Pools"},
        {"DROP TABLE mercenaries; CREATE TABLE gone (a INT); CREATE VIEW mercenaries AS SELECT a FROM gone; "
         "DROP TABLE gone",
         "DROP VIEW mercenaries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spoil);
        ASSERT_EQ(MercenaryExportResult::Exported, ExportMercenaryTables(*model));
        Exec(c.spoil);
        EXPECT_EQ(nullptr, LoadMercenaryModel(provinces, &unitNames));
        if (*c.mend)
            Exec(c.mend);
    }
}

} // namespace
