// Exporting both tables: they change together or not at all, so a failure at
// any step leaves what every other copy of the program reads as it was.
#include <gtest/gtest.h>

#include "levyscope/db/database.h"
#include "levyscope/mercenary/table_swap.h"
#include "mercenary_db_fixture.h"

namespace {

// Keeps what the first, successful export stored, so that every test can check that a failed or
// unfinished export left the live tables exactly as they were.
class ExportSafetyTest : public MercenaryDbTest {
protected:
    // Column lists (name, type) and full row sets of `mercenaries` and `Pools`, read through the
    // fixture's separate connection right after SetUp's export; ExpectTablesAsBefore compares
    // against these.
    Rows oldMercenaryColumns, oldMercenaries, oldPoolColumns, oldPools;

    // Live tables written by an earlier, successful export.
    void SetUp() override
    {
        MercenaryDbTest::SetUp();
        AddPool("North", {"Alpha", "Beta"});
        AddPool("South", {"Gamma"});
        Mercenary* archers = AddMercenary("Archers", 41, MercValues{3, 100, 0.5f, 1.25f, 10, 2});
        Offer(archers, "North", MercValues{-1, 0, 0.25f, 0.0f, 5, 0});
        // ASSERT inside SetUp ends the test at once if the baseline export fails, so no later
        // comparison runs against tables that were never written.
        ASSERT_EQ(MercenaryExportResult::Exported, ExportMercenaryTables(*model));
        oldMercenaryColumns = Describe("mercenaries");
        oldMercenaries = Content("mercenaries");
        oldPoolColumns = Describe("Pools");
        oldPools = Content("Pools");
        // Fixing the row counts here means a baseline that changed shape fails in SetUp, not as a
        // confusing mismatch in some later case.
        ASSERT_EQ(7u, oldMercenaries.size());
        ASSERT_EQ(2u, oldPools.size());
    }

    // Uses EXPECT rather than ASSERT, so one call reports every one of the four differences, each
    // tagged with `why` to name the case.
    void ExpectTablesAsBefore(const std::string& why)
    {
        EXPECT_EQ(oldMercenaryColumns, Describe("mercenaries")) << why;
        EXPECT_EQ(oldMercenaries, Content("mercenaries")) << why;
        EXPECT_EQ(oldPoolColumns, Describe("Pools")) << why;
        EXPECT_EQ(oldPools, Content("Pools")) << why;
    }

    // A fresh model that differs from the stored one in every table.
    void NewValidModel()
    {
        // NewModel destroys the model that SetUp exported, so North, South and Archers are gone;
        // an export of this model would change both tables.
        NewModel();
        AddPool("East", {"Delta"});
        AddPool("West", {"Alpha"});
        Mercenary* pikes = AddMercenary("Pikes", 42, MercValues{1, 2, 3, 4, 5, 6});
        Offer(pikes, "West", MercValues{1, 1, 1, 1, 1, 1});
    }
};

TEST_F(ExportSafetyTest, ModelsTheTablesCannotHoldChangeNothing)
{
    // One model each table cannot hold: `spoil` breaks a valid model, `result` says which table's
    // export reports the failure, and `reason` must appear somewhere in the problem text.
    struct Case {
        const char* why;
        std::function<void(ExportSafetyTest&)> spoil;
        MercenaryExportResult result;
        const char* reason; // what the user is told, in part
    };
    // Most cases add to the valid model from NewValidModel, for example "EAST" clashing with its
    // "East". The "no pools" case calls NewModel itself, which leaves only a mercenary.
    const Case cases[] = {
        {"no pools", [](ExportSafetyTest& t) { t.NewModel(); t.AddMercenary("Lone", 1, {}); },
         MercenaryExportResult::PoolTableFailed, "There is no pool"},
        {"an empty pool name", [](ExportSafetyTest& t) { t.AddPool("", {}); },
         MercenaryExportResult::MercenaryTableFailed, "A pool has no name."},
        {"a pool name of 65 bytes", [](ExportSafetyTest& t) { t.AddPool(wxString('p', 65), {}); },
         MercenaryExportResult::MercenaryTableFailed, "is longer than 64 characters"},
        {"pool names that differ only in case", [](ExportSafetyTest& t) { t.AddPool("EAST", {}); },
         MercenaryExportResult::MercenaryTableFailed, "\"EAST\" is used twice"},
        {"a pool named like a fixed column", [](ExportSafetyTest& t) { t.AddPool("Data", {}); },
         MercenaryExportResult::MercenaryTableFailed, "\"Data\" is used twice"},
        {"a pool name ending in a blank", [](ExportSafetyTest& t) { t.AddPool("East ", {}); },
         MercenaryExportResult::MercenaryTableFailed, "cannot be a column name"},
        {"a pool name outside single-byte text",
         [](ExportSafetyTest& t) { t.AddPool(wxString::FromUTF8("\xe2\x82\xac"), {}); },
         MercenaryExportResult::MercenaryTableFailed, "holds characters the tables cannot store"},
        {"a mercenary name of 257 bytes",
         [](ExportSafetyTest& t) { t.AddMercenary(wxString('m', 257), 9, {}); },
         MercenaryExportResult::MercenaryTableFailed, "is longer than 256 characters"},
        {"a base value of 13 characters",
         [](ExportSafetyTest& t) { t.AddMercenary("Rich", 9, MercValues{0, 0, 100000.0f, 0, 0, 0}); },
         MercenaryExportResult::MercenaryTableFailed, "A value of the mercenary \"Rich\" is longer than the 12"},
        {"a relative value of 13 characters",
         [](ExportSafetyTest& t) {
             t.Offer(t.AddMercenary("Slow", 9, {}), "East", MercValues{0, 0, 0, -10000.5f, 0, 0});
         },
         MercenaryExportResult::MercenaryTableFailed, "A value of the mercenary \"Slow\""},
        {"a province name of 65 bytes",
         [](ExportSafetyTest& t) {
             t.provinces.Add(wxString('q', 65), Colour(9, 9, 9));
             // Count() - 1, read right after Add, is taken as the index of the 65-byte province.
             // That index is then put into the pool "East".
             t.pools().Find("East")->AddRegion(static_cast<int32_t>(t.provinces.Count() - 1));
         },
         MercenaryExportResult::PoolTableFailed, "The province name \"qqq"},
    };
    // NewValidModel runs at the start of each case, so one case's spoiling never carries into the
    // next.
    for (const auto& c : cases) {
        NewValidModel();
        c.spoil(*this);
        wxString problem;
        EXPECT_EQ(c.result, ExportMercenaryTables(*model, {}, &problem)) << c.why;
        // The problem text is converted to UTF-8 and searched for the expected fragment; on a
        // mismatch the whole text is printed.
        EXPECT_NE(std::string::npos, problem.utf8_string().find(c.reason)) << c.why << ": " << problem;
        ExpectTablesAsBefore(c.why);
        // Tables() sorts byte-wise, so "Pools" comes before "mercenaries" (upper case sorts
        // first). A leftover staging table would show up as an extra name.
        EXPECT_EQ((std::vector<std::string>{"Pools", "mercenaries"}), Tables()) << c.why;
    }
}

TEST_F(ExportSafetyTest, TheServerRefusingThePoolsLeavesBothTables)
{
    // Something the staging table cannot be created over.
    Exec("CREATE VIEW `Pools__export` AS SELECT 1 AS x");
    NewValidModel();
    wxString problem;
    EXPECT_EQ(MercenaryExportResult::PoolTableFailed, ExportMercenaryTables(*model, {}, &problem));
    // The text must equal ServerRefusedExport() exactly, not just contain it.
    EXPECT_EQ(ServerRefusedExport(), problem);
    ExpectTablesAsBefore("pools not staged");
    EXPECT_EQ((std::vector<std::string>{"Pools", "Pools__export", "mercenaries"}), Tables());
}

TEST_F(ExportSafetyTest, AFailedSwapLeavesBothTables)
{
    NewValidModel();
    // Drives the swap by hand: both lists stage into one TableSwap, then Commit is made to fail,
    // then Discard drops what was staged.
    TableSwap swap;
    ASSERT_TRUE(model->ExportToDatabase(&swap));
    ASSERT_TRUE(pools().ExportToDatabase(&swap));
    // Staged but not swapped: the live tables are untouched so far.
    ExpectTablesAsBefore("staged");
    // The second pair cannot be renamed: the statement does nothing at all.
    Exec("CREATE TABLE `Pools__previous` (x INT)");
    EXPECT_FALSE(swap.Commit());
    swap.Discard();
    ExpectTablesAsBefore("swap refused");
    // The blocking table was made by the test, so it stays; the staged tables do not.
    EXPECT_EQ((std::vector<std::string>{"Pools", "Pools__previous", "mercenaries"}), Tables());
}

TEST_F(ExportSafetyTest, StagedTablesAreDroppedWhenNotCommitted)
{
    NewValidModel();
    {
        // The swap is destroyed at the end of this block with neither Commit nor Discard called.
        // The check below shows that its staged table is gone all the same.
        TableSwap swap;
        ASSERT_TRUE(model->ExportToDatabase(&swap));
        ASSERT_TRUE(swap.IsStaged("mercenaries"));
    }
    ExpectTablesAsBefore("never committed");
    EXPECT_EQ((std::vector<std::string>{"Pools", "mercenaries"}), Tables());
}

TEST_F(ExportSafetyTest, ASuccessfulExportReplacesBothAndLeavesNothingElse)
{
    NewValidModel();
    int progressCalls = 0;
    ASSERT_EQ(MercenaryExportResult::Exported, ExportMercenaryTables(*model, [&] { ++progressCalls; }));
    // A whole export of both tables reports progress exactly once.
    EXPECT_EQ(1, progressCalls);
    EXPECT_EQ((std::vector<std::string>{"Pools", "mercenaries"}), Tables());
    EXPECT_EQ((Rows{{"Delta", "Alpha"}}), Content("Pools"));
    // "42" is the id of Pikes, the only mercenary in the new model.
    EXPECT_EQ("42", Content("mercenaries")[0][0]);
    // Loading the tables the way another copy of the program would must give back the same pools,
    // regions, mercenaries and values.
    EXPECT_EQ(Summary(*model, provinces), Summary(*LoadCopy(), provinces));
}

TEST_F(ExportSafetyTest, LeftoversOfAnAbortedExportAreCleared)
{
    // Tables with the staging and previous names, as an interrupted export would leave them; a
    // successful export must not leave them behind.
    Exec("CREATE TABLE `mercenaries__export` (x INT); CREATE TABLE `Pools__previous` (x INT)");
    NewValidModel();
    ASSERT_EQ(MercenaryExportResult::Exported, ExportMercenaryTables(*model));
    EXPECT_EQ((std::vector<std::string>{"Pools", "mercenaries"}), Tables());
}

TEST_F(ExportSafetyTest, AFirstExportCreatesTheTables)
{
    // With no live tables at all, the export has nothing to rename away and must create both.
    Exec("DROP TABLE mercenaries, Pools");
    NewValidModel();
    ASSERT_EQ(MercenaryExportResult::Exported, ExportMercenaryTables(*model));
    EXPECT_EQ(Summary(*model, provinces), Summary(*LoadCopy(), provinces));
}

TEST_F(ExportSafetyTest, AnExportAfterTheServerClosedTheConnectionCompletes)
{
    NewValidModel();
    // The server ends this program's connection between two exports; the
    // next statement reconnects, and the export still completes whole.
    RawConnection admin;
    // A second connection of its own, so that it can kill the program's connection from outside.
    ASSERT_TRUE(admin.Open(env_.host, env_.user, env_.password, dbName_));
    ASSERT_TRUE(Database::Instance().Query("SELECT CONNECTION_ID()"));
    unsigned rows = 0, columns = 0;
    const auto id = Database::Instance().FetchStrings(0, rows, columns);
    ASSERT_TRUE(id && rows == 1);
    // Ends the Database singleton's connection by its id; the export that follows must reconnect
    // on its own.
    admin.Exec("KILL CONNECTION " + (*id)[0][0]);
    ASSERT_EQ(MercenaryExportResult::Exported, ExportMercenaryTables(*model));
    EXPECT_EQ(Summary(*model, provinces), Summary(*LoadCopy(), provinces));
}

// A server that keeps table names in lower case reports `pools` for
// `Pools` (the default of servers on some other systems): exports must
// still replace both tables, and leave them as they were when one fails.
class FoldedNamesExportTest : public ExportSafetyTest {
protected:
    // Points the whole fixture at env_.host3, whose lower_case_table_names is 1, as the first test
    // checks.
    std::string ServerHost() const override { return env_.host3; }
};

TEST_F(FoldedNamesExportTest, ExportsReplaceBothTables)
{
    ASSERT_EQ((std::vector<std::string>{"1"}), Select("SELECT @@lower_case_table_names")[0]);
    ASSERT_EQ((std::vector<std::string>{"mercenaries", "pools"}), Tables());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        NewValidModel();
        // The second round adds a third pool, so that its export writes contents different from
        // the first round's.
        if (round)
            AddPool("North", {"Beta"});
        ASSERT_EQ(MercenaryExportResult::Exported, ExportMercenaryTables(*model));
        EXPECT_EQ((std::vector<std::string>{"mercenaries", "pools"}), Tables());
        EXPECT_EQ(Summary(*model, provinces), Summary(*LoadCopy(), provinces));
    }
}

TEST_F(FoldedNamesExportTest, AFailedSwapLeavesBothTables)
{
    NewValidModel();
    TableSwap swap;
    ASSERT_TRUE(model->ExportToDatabase(&swap));
    ASSERT_TRUE(pools().ExportToDatabase(&swap));
    // On this server the name is stored as `pools__previous`, as the expected table list shows.
    // Lookups ignore case, so Describe("Pools") in ExpectTablesAsBefore still finds the live
    // table.
    Exec("CREATE TABLE `Pools__previous` (x INT)");
    EXPECT_FALSE(swap.Commit());
    swap.Discard();
    ExpectTablesAsBefore("swap refused");
    EXPECT_EQ((std::vector<std::string>{"mercenaries", "pools", "pools__previous"}), Tables());
}

} // namespace
