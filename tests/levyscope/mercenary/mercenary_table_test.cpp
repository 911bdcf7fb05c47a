// Table `mercenaries` against the real server: the layout the export writes,
// round trips, and the import walk over tables written by hand.
#include <gtest/gtest.h>

#include "levyscope/mercenary/table_swap.h"
#include "mercenary_db_fixture.h"

namespace {

// Builds tables by hand so the import can be fed layouts and cells the export would never write.
class MercenaryTableTest : public MercenaryDbTest {
protected:
    // A hand-made table: the three fixed columns and the given pool columns,
    // filled with the rows in order.
    void MakeTable(const std::vector<std::string>& poolColumns, const Rows& rows)
    {
        // Every column is varchar, so each cell is stored as the exact text the case gives,
        // malformed numbers included.
        std::string create = "CREATE TABLE mercenaries (EDU varchar(12), mercenary varchar(256), data varchar(12)";
        // Backquotes let a pool name be used as a column name even when it is a keyword or has
        // spaces.
        for (const auto& pool : poolColumns)
            create += ", `" + pool + "` varchar(12)";
        // Dropping first lets a loop call this once per case on the same database.
        Exec("DROP TABLE IF EXISTS mercenaries");
        Exec(create + ")");
        for (const auto& row : rows) {
            std::string insert = "INSERT INTO mercenaries VALUES (";
            for (size_t i = 0; i < row.size(); ++i)
                insert += (i ? ",'" : "'") + row[i] + "'";
            Exec(insert + ")");
        }
    }
};

// One block of seven rows: flags, then exp, cost, low, high, max, initial.
Rows Block(const std::string& id, const std::string& name, const std::vector<std::string>& flags,
           const std::vector<std::vector<std::string>>& values)
{
    Rows rows;
    // The block's first row holds "Yes" in the data column, then one flag per pool column in
    // column order.
    std::vector<std::string> first = {id, name, "Yes"};
    first.insert(first.end(), flags.begin(), flags.end());
    rows.push_back(first);
    for (const auto& v : values) {
        // In each value row the first value fills the data column with the base value; the rest go
        // to the pool columns.
        std::vector<std::string> row = {id, name};
        row.insert(row.end(), v.begin(), v.end());
        rows.push_back(row);
    }
    return rows;
}

// A block missing its last row has six rows, a cut-off block for the import to skip.
Rows WithoutLastRow(Rows rows)
{
    rows.pop_back();
    return rows;
}

Rows Join(std::initializer_list<Rows> parts)
{
    Rows all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Archers has a North entry and no South entry; Pikes has none, so its pool flags are No.
TEST_F(MercenaryTableTest, ExportWritesSevenRowBlocksWithYesNoAndFormattedValues)
{
    AddPool("North", {"Alpha"});
    AddPool("South", {"Beta"});
    Mercenary* archers = AddMercenary("Archers", 41, MercValues{3, 100, 0.5f, 1.25f, 10, 2});
    Offer(archers, "North", MercValues{-1, 0, 0.25f, 0.0f, 5, 0});
    AddMercenary("Pikes", 42, MercValues{});

    ASSERT_TRUE(model->ExportToDatabase());
    // The three fixed columns come first, then one column per pool, all varchar(12).
    EXPECT_EQ((Rows{{"EDU", "varchar(12)"},
                    {"mercenary", "varchar(256)"},
                    {"data", "varchar(12)"},
                    {"North", "varchar(12)"},
                    {"South", "varchar(12)"}}),
              Describe("mercenaries"));
    // Floats are written with six decimals, for example 0.5 as 0.500000. A pool without an entry
    // gets zeros in its value rows.
    EXPECT_EQ((Rows{{"41", "Archers", "Yes", "Yes", "No"},
                    {"41", "Archers", "3", "-1", "0"},
                    {"41", "Archers", "100", "0", "0"},
                    {"41", "Archers", "0.500000", "0.250000", "0.000000"},
                    {"41", "Archers", "1.250000", "0.000000", "0.000000"},
                    {"41", "Archers", "10", "5", "0"},
                    {"41", "Archers", "2", "0", "0"},
                    {"42", "Pikes", "Yes", "No", "No"},
                    {"42", "Pikes", "0", "0", "0"},
                    {"42", "Pikes", "0", "0", "0"},
                    {"42", "Pikes", "0.000000", "0.000000", "0.000000"},
                    {"42", "Pikes", "0.000000", "0.000000", "0.000000"},
                    {"42", "Pikes", "0", "0", "0"},
                    {"42", "Pikes", "0", "0", "0"}}),
              Content("mercenaries"));
    // Nothing but the table itself is left behind.
    EXPECT_EQ(std::vector<std::string>{"mercenaries"}, Tables());
}

TEST_F(MercenaryTableTest, OnlyTheFirstEntryOfAPoolIsStored)
{
    AddPool("North", {"Alpha"});
    Mercenary* archers = AddMercenary("Archers", 41, MercValues{});
    Offer(archers, "North", MercValues{1, 0, 0, 0, 0, 0});
    Offer(archers, "North", MercValues{2, 0, 0, 0, 0, 0});
    ASSERT_TRUE(model->ExportToDatabase());
    // Row 1 is the exp row and column 3 is North; it holds 1 from the first offer, not 2.
    EXPECT_EQ("1", Content("mercenaries")[1][3]);
}

// The export names the offers the table leaves out: every one but the first,
// in entry order, of a mercenary in a pool (the order an editor sorted the
// entries into counts, as it does for the offer the table holds).
TEST_F(MercenaryTableTest, TheOffersTheTableLeavesOutAreNamed)
{
    AddPool("North", {"Alpha"});
    AddPool("South", {"Beta"});
    Mercenary* pikes = AddMercenary("Pikes", 42, MercValues{});
    Offer(pikes, "North", MercValues{});
    Offer(pikes, "South", MercValues{});
    // One offer per pool leaves nothing out.
    EXPECT_TRUE(model->OffersLeftOutOfTable().empty());

    Mercenary* archers = AddMercenary("Archers", 41, MercValues{});
    PoolEntry* first = Offer(archers, "North", MercValues{1, 0, 0, 0, 0, 0});
    Offer(archers, "South", MercValues{5, 0, 0, 0, 0, 0});
    PoolEntry* second = Offer(archers, "North", MercValues{2, 0, 0, 0, 0, 0});
    Offer(archers, "North", MercValues{3, 0, 0, 0, 0, 0});
    PoolEntry* southAgain = Offer(pikes, "South", MercValues{});
    std::swap(archers->Entries()[0], archers->Entries()[3]); // third, South, second, first

    std::vector<std::string> leftOut;
    for (const LeftOutOffer& offer : model->OffersLeftOutOfTable())
        leftOut.push_back((offer.mercenary + wxS(" ") + offer.pool).utf8_string() + " " +
                          std::to_string(offer.entryId));
    // Mercenaries are walked in the order they were added, Pikes first. In North the archers'
    // third offer now comes first and is stored, so the second and then the first are left out, in
    // entry order.
    EXPECT_EQ((std::vector<std::string>{"Pikes South " + std::to_string(southAgain->Id()),
                                        "Archers North " + std::to_string(second->Id()),
                                        "Archers North " + std::to_string(first->Id())}),
              leftOut);
    ASSERT_TRUE(model->ExportToDatabase());
    const Rows table = Content("mercenaries");
    // Archers is the second mercenary, so its exp row is 1 + 7 = 8. North holds 3 from the
    // now-first offer, and South holds 5.
    EXPECT_EQ("3", table[1 + 7][3]);
    EXPECT_EQ("5", table[1 + 7][4]);
}

TEST_F(MercenaryTableTest, NoPoolsGivesTheThreeFixedColumns)
{
    // Without pools only EDU, mercenary and data exist; the block keeps its seven rows, and its
    // first row has "Yes" in the data column.
    Mercenary* archers = AddMercenary("Archers", 41, MercValues{1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(model->ExportToDatabase());
    EXPECT_EQ(3u, Describe("mercenaries").size());
    const Rows rows = Content("mercenaries");
    ASSERT_EQ(7u, rows.size());
    EXPECT_EQ("Yes", rows[0][2]);

    bool loaded = false;
    // The reloaded mercenary has no entries but keeps its base values.
    auto copy = LoadCopy(&loaded);
    EXPECT_TRUE(loaded);
    ASSERT_EQ(1u, copy->Mercenaries().size());
    EXPECT_TRUE(copy->Mercenaries()[0]->Entries().empty());
    EXPECT_EQ(archers->UniversalValues(), copy->Mercenaries()[0]->UniversalValues());
}

TEST_F(MercenaryTableTest, NoMercenariesGivesAnEmptyTableThatLoadsNothing)
{
    AddPool("North", {});
    ASSERT_TRUE(model->ExportToDatabase());
    // The pool still makes a fourth column. An empty table loads with the flag false, and no
    // mercenary is made.
    EXPECT_EQ(4u, Describe("mercenaries").size());
    EXPECT_TRUE(Content("mercenaries").empty());
    bool loaded = true;
    auto copy = LoadCopy(&loaded);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(copy->Mercenaries().empty());
}

TEST_F(MercenaryTableTest, RoundTripKeepsQuotesKeywordsAndBackquotes)
{
    // Entries are made in pool order, the order the import recreates them in.
    AddPool("select", {"Alpha", "O'Brien's Reach"});
    AddPool("we`ird", {"Beta"});
    AddPool("Order", {});
    // The name carries a single quote, double quotes and a trailing backslash; the pools are a
    // keyword, a name with a backquote and "Order".
    Mercenary* quoted = AddMercenary("O'Neill's \"Free\" Company\\", 41, MercValues{3, 100, 0.5f, 1.25f, 10, 2});
    Offer(quoted, "select", MercValues{-1, 0, 0.25f, 0.0f, 5, 0});
    Offer(quoted, "Order", MercValues{0, -100, -0.5f, 3.75f, 0, -2});
    Mercenary* pikes = AddMercenary("Pikes", 42, MercValues{1, 50, 0.125f, 0.5f, 4, 1});
    Offer(pikes, "we`ird", MercValues{2, 3, 0, 0, 4, 5});
    AddMercenary("Unknown unit", 999, MercValues{});

    ASSERT_EQ(MercenaryExportResult::Exported, ExportMercenaryTables(*model));
    bool loaded = false;
    auto copy = LoadCopy(&loaded);
    ASSERT_TRUE(loaded);
    // Summary compares pools, regions, mercenaries and entries as text.
    EXPECT_EQ(Summary(*model, provinces), Summary(*copy, provinces));
    ASSERT_EQ(3u, copy->Mercenaries().size());
    // The type names come from the unit names, empty for an unknown unit.
    EXPECT_EQ("merc archers", copy->Mercenaries()[0]->EduType());
    EXPECT_EQ("", copy->Mercenaries()[2]->EduType());
}

TEST_F(MercenaryTableTest, RowsComeBackInOrderAcrossSeveralStatements)
{
    // About 2 MB of rows: the export needs several INSERT statements, and a
    // reader without any ordering clause must still see the blocks in order.
    for (int p = 0; p < 60; ++p)
        AddPool(wxString::Format("Pool%02d", p), {});
    // There are 300 mercenaries, each offered in every third of the 60 pools (20 offers each).
    // That gives 2100 rows of 63 columns.
    for (int m = 0; m < 300; ++m) {
        Mercenary* mercenary = AddMercenary(wxString::Format("Mercenary %03d", m), 1000 + m,
                                            MercValues{m, 2 * m, 0.25f * (m % 8), 1.0f, m % 7, 1});
        for (int p = m % 3; p < 60; p += 3)
            Offer(mercenary, wxString::Format("Pool%02d", p), MercValues{p, -p, 0.5f, 0.0f, 1, m % 5});
    }
    ASSERT_EQ(MercenaryExportResult::Exported, ExportMercenaryTables(*model));
    bool loaded = false;
    auto copy = LoadCopy(&loaded);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Summary(*model, provinces), Summary(*copy, provinces));
}

TEST_F(MercenaryTableTest, ImportWalkOverHandMadeTables)
{
    // Six value rows of zeros for the three columns data, North and South.
    const std::vector<std::vector<std::string>> zeros(6, {"0", "0", "0"});
    // The columns are base, North, South. "x" is no number and reads as 0, "0,5" reads as 0.5, and
    // "2 " reads as 2 for the base.
    const std::vector<std::vector<std::string>> values = {
        {"3", "-1", "x"}, {"100", "0", "7"}, {"0,5", "0,25", "0.5"}, {"1.25", "0", "1"},
        {"10", "5", "2"}, {"2 ", "4 ", "3"}};
    struct Case {
        const char* name;
        Rows rows;
        const char* summary;
    };
    // A stray row with an empty id or "12abc" starts no block, while " 42" reads as 42. Six rows
    // are no block, so a cut-off block is dropped. "yes" counts in any letter case. Duplicate ids
    // give two mercenaries. 4294967296 is 2^32, beyond int32, so its rows are passed over. "0x10",
    // "nan" and "inf" read as 0, while "1e3" reads as 1000.
    const Case cases[] = {
        {"decimal comma, whole and partial cells",
         Block("41", "Archers", {"Yes", "Yes"}, values),
         "mercenary [Archers] id 41 type [merc archers] base 3,100,0.500000,1.250000,10,2\n"
         // relative "0 " is not a whole number: that value stays 0
         "  in [North] -1,0,0.250000,0.000000,5,0\n"
         "  in [South] 0,7,0.500000,1.000000,2,3\n"},
        {"a stray row between blocks",
         Join({Block("41", "A", {"No", "No"}, zeros), Rows{{"", "stray", "x", "Yes", "Yes"}},
               Rows{{"12abc", "stray", "x", "Yes", "Yes"}}, Block(" 42", "B", {"No", "Yes"}, zeros)}),
         "mercenary [A] id 41 type [merc archers] base 0,0,0.000000,0.000000,0,0\n"
         "mercenary [B] id 42 type [merc pikemen] base 0,0,0.000000,0.000000,0,0\n"
         "  in [South] 0,0,0.000000,0.000000,0,0\n"},
        {"a cut-off last block",
         Join({Block("41", "A", {"No", "No"}, zeros), WithoutLastRow(Block("42", "B", {"No", "No"}, zeros))}),
         "mercenary [A] id 41 type [merc archers] base 0,0,0.000000,0.000000,0,0\n"},
        {"yes in other letter case",
         Block("41", "A", {"yes", "YES"}, zeros),
         "mercenary [A] id 41 type [merc archers] base 0,0,0.000000,0.000000,0,0\n"},
        {"duplicate ids",
         Join({Block("41", "A", {"Yes", "No"}, zeros), Block("41", "A2", {"No", "No"}, zeros)}),
         "mercenary [A] id 41 type [merc archers] base 0,0,0.000000,0.000000,0,0\n"
         "  in [North] 0,0,0.000000,0.000000,0,0\n"
         "mercenary [A2] id 41 type [merc archers] base 0,0,0.000000,0.000000,0,0\n"},
        {"an id beyond 32 bits starts no block",
         Join({Block("4294967296", "Big", {"No", "No"}, zeros), Block("42", "B", {"No", "No"}, zeros)}),
         "mercenary [B] id 42 type [merc pikemen] base 0,0,0.000000,0.000000,0,0\n"},
        {"nan, inf and hex are not numbers",
         Block("41", "A", {"Yes", "No"},
               {{"0x10", "0x10", "0"}, {"1", "inf", "0"}, {"nan", "1e3", "0"}, {"inf", "-inf", "0"},
                {"1", "7", "0"}, {"1", "1", "0"}}),
         "mercenary [A] id 41 type [merc archers] base 0,1,0.000000,0.000000,1,1\n"
         "  in [North] 0,0,1000.000000,0.000000,7,1\n"},
    };
    for (const auto& c : cases) {
        // A new model per case keeps mercenaries from one case out of the next. Both pools exist
        // before the import, which matches pool columns to pools by name.
        NewModel();
        AddPool("North", {});
        AddPool("South", {});
        MakeTable({"North", "South"}, c.rows);
        // Rows that were passed over do not make the load fail.
        ASSERT_TRUE(model->LoadFromDatabase()) << c.name;
        EXPECT_EQ(std::string("pool [North]:\npool [South]:\n") + c.summary, Summary(*model, provinces))
            << c.name;
    }
}

TEST_F(MercenaryTableTest, AYesForAMissingPoolIsPassedOver)
{
    AddPool("North", {});
    // Columns are data, Gone, North with values 0, 1, 2. The North entry gets 2, so pool columns
    // are matched by name, not position.
    MakeTable({"Gone", "North"}, Block("41", "A", {"Yes", "Yes"}, std::vector<std::vector<std::string>>(6, {"0", "1", "2"})));
    ASSERT_TRUE(model->LoadFromDatabase());
    ASSERT_EQ(1u, model->Mercenaries().size());
    ASSERT_EQ(1u, model->Mercenaries()[0]->Entries().size());
    EXPECT_EQ("North", model->Mercenaries()[0]->Entries()[0]->PoolName());
    EXPECT_EQ(2, model->Mercenaries()[0]->Entries()[0]->Values().exp);
}

TEST_F(MercenaryTableTest, TablesTheWalkCannotReadLoadNothing)
{
    using Read = MercenaryList::TableRead;
    struct Case {
        const char* name;
        const char* setup;
        Read read; // told apart for the rebuild: no mercenaries is a model too
    };
    const Case cases[] = {
        {"no table", "", Read::Missing},
        {"two columns",
         "CREATE TABLE mercenaries (EDU varchar(12), mercenary varchar(256));"
         "INSERT INTO mercenaries VALUES ('1','a'),('1','a'),('1','a'),('1','a'),('1','a'),('1','a'),('1','a')",
         Read::Failed},
        {"one column",
         "CREATE TABLE mercenaries (EDU varchar(12));"
         "INSERT INTO mercenaries VALUES ('1'),('1'),('1'),('1'),('1'),('1'),('1')",
         Read::Failed},
        {"no rows", "CREATE TABLE mercenaries (EDU varchar(12), mercenary varchar(256), data varchar(12))",
         Read::NoRows},
    };
    for (const auto& c : cases) {
        NewModel();
        Exec("DROP TABLE IF EXISTS mercenaries");
        // An empty setup leaves the table dropped, giving the Missing case.
        if (*c.setup)
            Exec(c.setup);
        EXPECT_FALSE(model->LoadFromDatabase()) << c.name;
        EXPECT_TRUE(model->Mercenaries().empty()) << c.name;
        // A fresh model so that ReadFromDatabase is not judged on what the load above left behind.
        NewModel();
        EXPECT_EQ(c.read, model->ReadFromDatabase()) << c.name;
    }
}

} // namespace
