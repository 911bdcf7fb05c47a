// Table `Pools` against the real server: layout, round trips and the import.
#include <gtest/gtest.h>

#include "mercenary_db_fixture.h"

namespace {

class PoolTableTest : public MercenaryDbTest {};

TEST_F(PoolTableTest, OneColumnPerPoolWithItsProvincesFromTheTop)
{
    // Each pool becomes a varchar(64) column named after it, and its provinces fill the rows from
    // the top in the order given. A shorter column reads as empty text below its last province.
    AddPool("A", {"Alpha", "Beta", "Gamma"});
    AddPool("B", {"Delta"});
    ASSERT_TRUE(pools().ExportToDatabase());
    EXPECT_EQ((Rows{{"A", "varchar(64)"}, {"B", "varchar(64)"}}), Describe("Pools"));
    EXPECT_EQ((Rows{{"Alpha", "Delta"}, {"Beta", ""}, {"Gamma", ""}}), Content("Pools"));
    // Export creates no table besides Pools.
    EXPECT_EQ(std::vector<std::string>{"Pools"}, Tables());

    // Loading into a fresh model gives the same summary, so the round trip keeps both the pools
    // and their provinces.
    auto copy = LoadCopy();
    EXPECT_EQ(Summary(*model, provinces), Summary(*copy, provinces));
}

TEST_F(PoolTableTest, PoolsWithoutRegions)
{
    // A pool with no regions still gets its own column, holding only empty cells.
    AddPool("Empty", {});
    AddPool("Full", {"Beta", "Alpha"});
    ASSERT_TRUE(pools().ExportToDatabase());
    EXPECT_EQ((Rows{{"", "Beta"}, {"", "Alpha"}}), Content("Pools"));
    EXPECT_EQ(Summary(*model, provinces), Summary(*LoadCopy(), provinces));

    NewModel();
    AddPool("X", {});
    AddPool("Y", {});
    // With no regions anywhere, the table keeps its columns but has no rows, and loading it back
    // still yields both pools.
    ASSERT_TRUE(pools().ExportToDatabase());
    EXPECT_EQ(2u, Describe("Pools").size());
    EXPECT_TRUE(Content("Pools").empty());
    EXPECT_EQ("pool [X]:\npool [Y]:\n", Summary(*LoadCopy(), provinces));
}

TEST_F(PoolTableTest, RoundTripKeepsQuotesKeywordsAndBackquotes)
{
    // Pool and province names holding a quote, an SQL keyword, a backquote or a tab come back
    // unchanged.
    AddPool("select", {"O'Brien's Reach", "Alpha"});
    AddPool("we`ird", {"Beta"});
    AddPool("Tab\tand space", {"Gamma"});
    ASSERT_TRUE(pools().ExportToDatabase());
    EXPECT_EQ(Summary(*model, provinces), Summary(*LoadCopy(), provinces));
}

TEST_F(PoolTableTest, NoPoolsAnswersFalseAndKeepsTheTable)
{
    AddPool("A", {"Alpha"});
    ASSERT_TRUE(pools().ExportToDatabase());
    NewModel();
    // An empty model exports nothing and leaves the earlier table as it was.
    EXPECT_FALSE(pools().ExportToDatabase());
    EXPECT_EQ((Rows{{"Alpha"}}), Content("Pools"));
}

TEST_F(PoolTableTest, ImportOfHandMadeTables)
{
    Exec("CREATE TABLE Pools (A varchar(64), B varchar(64), C varchar(64))");
    Exec("INSERT INTO Pools VALUES ('Alpha', 'Alpha', 'Nowhere'), ('Atlantis', '', 'Gamma'), "
         "('Beta', 'Alpha', 'Delta')");
    // The empty cell in column B adds nothing to that pool.
    EXPECT_TRUE(pools().LoadFromDatabase());
    // An unknown name is skipped, the same province goes to two pools, and
    // a column naming a province twice gives it once.
    EXPECT_EQ("pool [A]: Alpha Beta\npool [B]: Alpha\npool [C]: Gamma Delta\n", Summary(*model, provinces));
}

TEST_F(PoolTableTest, AMissingTableOrNoRows)
{
    // Without a Pools table, loading answers false and leaves no pools; a table with columns but
    // no rows answers true.
    EXPECT_FALSE(pools().LoadFromDatabase());
    EXPECT_TRUE(pools().Pools().empty());

    // Pools without regions: the table was read.
    Exec("CREATE TABLE Pools (A varchar(64), B varchar(64))");
    EXPECT_TRUE(pools().LoadFromDatabase());
    EXPECT_EQ("pool [A]:\npool [B]:\n", Summary(*model, provinces));
}

} // namespace
