// Loading a faction's unit table from the real throwaway server: columns
// matched to provinces by name, cell texts, messages, progress, failures and
// the retry on the next use.
#include <gtest/gtest.h>
#include <unistd.h>

#include "levyscope/data/faction_unit_list.h"
#include "levyscope/data/province_list.h"
#include "levyscope/db/database.h"
#include "levyscope/db/text.h"
#include "recording_ui.h"
#include "test_database.h"

namespace {

// Each test has the four provinces at indices 0 to 3, in the order added: Alba, Britannia,
// Corsica, Dacia. ui_ is a RecordingUi member, so it is the current interface for the whole test
// and collects the load's messages and progress.
class UnitTableTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        for (const char* name : {"Alba", "Britannia", "Corsica", "Dacia"})
            provinces_.Add(wxString::FromAscii(name), Colour(10, 20, 30));
    }

    // A unit table with the four unit columns and the given province columns.
    void CreateTable(const std::string& table, const std::vector<std::string>& provinceColumns)
    {
        // The four unit columns come first, in the order name, EDU, MIC_C, MIC. The tests below
        // read MIC_C as the complex and MIC as the level, so '300', '5', '13' give EDU 300,
        // complex 5 and level 13.
        std::string sql = "CREATE TABLE " + QuoteIdentifier(table) +
                          " (UNIT_NAME VARCHAR(64), EDU VARCHAR(32), MIC_C VARCHAR(32), MIC VARCHAR(32)";
        for (const std::string& column : provinceColumns)
            sql += ", " + QuoteIdentifier(column) + " VARCHAR(16)";
        Exec(sql + ")");
    }

    std::vector<uint8_t> FlagsOf(const UnitRecord& unit)
    {
        return std::vector<uint8_t>(unit.Flags(), unit.Flags() + unit.FlagCount());
    }

    ProvinceList provinces_;
    RecordingUi ui_;
};

TEST_F(UnitTableTest, LoadsRowsInOrderWithColumnsMatchedByName)
{
    CreateTable("rome", {"Corsica", "Alba", "Dacia", "Britannia"});
    // The last row has NULL in every province column, which reads as 0.
    Exec("INSERT INTO rome VALUES "
         "('Hastati', '300', '5', '13', '1', '0', '1', '0'),"
         "('Equites', '12', '22', '3', '0', '1', '0', '1'),"
         "('Velites', '7', '31', '0', NULL, NULL, NULL, NULL)");
    FactionUnitList list(wxS("Rome"), "rome");
    ASSERT_TRUE(list.LoadFromDatabase(provinces_));
    EXPECT_TRUE(list.IsLoaded());
    ASSERT_EQ(3u, list.Count());

    const UnitRecord& hastati = list.At(0);
    EXPECT_EQ(wxS("Hastati"), hastati.Name());
    EXPECT_EQ(300, hastati.Edu());
    EXPECT_EQ(5, hastati.MicComplex());
    EXPECT_EQ(13, hastati.MicLevel());
    EXPECT_FALSE(hastati.IsModified());
    // Alba, Britannia, Corsica, Dacia from the columns Corsica, Alba, Dacia, Britannia.
    EXPECT_EQ(std::vector<uint8_t>({0, 0, 1, 1}), FlagsOf(hastati));
    EXPECT_EQ(std::vector<uint8_t>({1, 1, 0, 0}), FlagsOf(list.At(1)));
    EXPECT_EQ(std::vector<uint8_t>({0, 0, 0, 0}), FlagsOf(list.At(2)));
    EXPECT_EQ(wxS("Velites"), list.At(2).Name());

    // There are no messages because every column matched. One progress dialog of range 100
    // receives 40 and then 90, and is closed when the load ends.
    EXPECT_TRUE(ui_.messages.empty());
    ASSERT_EQ(1u, ui_.progress.size());
    EXPECT_EQ(wxS("Database Interaction."), ui_.progress[0].title);
    EXPECT_EQ(wxS("Getting data..."), ui_.progress[0].message);
    EXPECT_EQ(100, ui_.progress[0].range);
    EXPECT_EQ(std::vector<int>({40, 90}), ui_.progress[0].updates);
    EXPECT_TRUE(ui_.progress[0].closed);
}

TEST_F(UnitTableTest, OnlyTheTextOneIsRecruitable)
{
    CreateTable("rome", {"Alba"});
    // A flag is set only by a cell whose text, up to its first zero byte, is exactly 1; spaces,
    // other digits and words give 0.
    const std::vector<std::pair<std::string, uint8_t>> cells = {
        {"'1'", 1}, {"'1 '", 0}, {"' 1'", 0}, {"'true'", 0}, {"'01'", 0},
        {"'0'", 0}, {"''", 0},   {"NULL", 0}, {"'Yes'", 0},  {"'2'", 0},
        // A cell is read up to its first zero byte.
        {"CONCAT('1', CHAR(0), 'x')", 1}, {"CONCAT('0', CHAR(0), '1')", 0}, {"CONCAT(CHAR(0), '1')", 0},
    };
    std::string sql = "INSERT INTO rome VALUES ";
    // One row per cell, named u0, u1 and so on, with zero numbers and the cell in the Alba column.
    for (size_t i = 0; i < cells.size(); ++i)
        sql += (i ? "," : "") + std::string("('u") + std::to_string(i) + "', '0', '0', '0', " +
               cells[i].first + ")";
    Exec(sql);
    FactionUnitList list(wxS("Rome"), "rome");
    ASSERT_TRUE(list.LoadFromDatabase(provinces_));
    ASSERT_EQ(cells.size(), list.Count());
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(cells[i].first);
        EXPECT_EQ(cells[i].second, list.At(i).FlagAt(0));
    }
}

TEST_F(UnitTableTest, NumbersAreLeadingDecimalsClampedTo32Bits)
{
    CreateTable("rome", {"Alba"});
    // The same cell goes into EDU, MIC_C and MIC. Leading spaces and a sign are taken, and reading
    // stops at the first non-digit. Values beyond 32 bits clamp to 2147483647 or -2147483648,
    // written as -2147483647 - 1 so the expression stays an int.
    const std::vector<std::pair<std::string, int>> cells = {
        {"'12abc'", 12},  {"' 7'", 7}, {"'-5'", -5}, {"'+9'", 9}, {"'abc'", 0}, {"''", 0},
        {"NULL", 0},      {"'99999999999'", 2147483647}, {"'-99999999999'", -2147483647 - 1},
    };
    std::string sql = "INSERT INTO rome VALUES ";
    for (size_t i = 0; i < cells.size(); ++i)
        sql += (i ? "," : "") + std::string("('u', ") + cells[i].first + ", " + cells[i].first +
               ", " + cells[i].first + ", '1')";
    Exec(sql);
    FactionUnitList list(wxS("Rome"), "rome");
    ASSERT_TRUE(list.LoadFromDatabase(provinces_));
    ASSERT_EQ(cells.size(), list.Count());
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(cells[i].first);
        EXPECT_EQ(cells[i].second, list.At(i).Edu());
        EXPECT_EQ(cells[i].second, list.At(i).MicComplex());
        EXPECT_EQ(cells[i].second, list.At(i).MicLevel());
    }
}

// Records are built from the rows where the client library holds them: a
// NULL or cut name, and a table without rows.
TEST_F(UnitTableTest, NullAndZeroByteNamesAndEmptyTables)
{
    CreateTable("rome", {"Alba", "Britannia"});
    // Row 1 is all NULL, row 2 has a name cut by a zero byte, and row 3 has empty text everywhere
    // but the Britannia column.
    Exec("INSERT INTO rome VALUES (NULL, NULL, NULL, NULL, NULL, NULL),"
         "(CONCAT('Ha', CHAR(0), 'stati'), '4', '5', '6', '1', '1'),"
         "('', '', '', '', '', '1')");
    FactionUnitList list(wxS("Rome"), "rome");
    ASSERT_TRUE(list.LoadFromDatabase(provinces_));
    ASSERT_EQ(3u, list.Count());
    EXPECT_EQ(wxString(), list.At(0).Name());
    EXPECT_EQ(0, list.At(0).Edu());
    EXPECT_EQ(std::vector<uint8_t>({0, 0}), FlagsOf(list.At(0)));
    // The name stops at the zero byte, while EDU and the flags read normally.
    EXPECT_EQ(wxS("Ha"), list.At(1).Name());
    EXPECT_EQ(4, list.At(1).Edu());
    EXPECT_EQ(std::vector<uint8_t>({1, 1}), FlagsOf(list.At(1)));
    EXPECT_EQ(wxString(), list.At(2).Name());
    EXPECT_EQ(std::vector<uint8_t>({0, 1}), FlagsOf(list.At(2)));

    CreateTable("empty", {"Alba"});
    FactionUnitList empty(wxS("Empty"), "empty");
    // A table with no rows is a successful load, and it marks the list loaded.
    EXPECT_TRUE(empty.LoadFromDatabase(provinces_));
    EXPECT_TRUE(empty.IsLoaded());
    EXPECT_EQ(0u, empty.Count());
    EXPECT_TRUE(ui_.messages.empty());
    ASSERT_EQ(2u, ui_.progress.size());
    // The second load opened a second dialog with the same steps, 40 and 90.
    EXPECT_EQ(std::vector<int>({40, 90}), ui_.progress[1].updates);
}

// The records match what the copied rows give (AppendRows, as the fuzzer
// feeds them) for the same table.
TEST_F(UnitTableTest, RowsReadInPlaceGiveTheRecordsOfCopiedRows)
{
    // Cells longer than 16 bytes too, with and without a zero byte.
    Exec("CREATE TABLE rome (UNIT_NAME VARCHAR(64), EDU VARCHAR(32), MIC_C VARCHAR(32), "
         "MIC VARCHAR(32), Dacia VARCHAR(40), Nowhere VARCHAR(40), Alba VARCHAR(40), "
         "Corsica VARCHAR(40))");
    // The column order is Dacia, Nowhere, Alba, Corsica, and Nowhere matches no province. Row 1
    // gives Alba 0, Corsica 1 and Dacia 1. Row 2 gives Alba 1, plus Corsica 1 from a 1 cut at its
    // zero byte. Row 3 sets nothing, as twenty 1s are not the text 1.
    Exec("INSERT INTO rome VALUES (REPEAT('Hastati', 5), '300', '5', '13', '1', '1', '0', '1'),"
         "(NULL, 'x', '22', NULL, NULL, '1', '1', CONCAT('1', CHAR(0), REPEAT('z', 20))),"
         "('Velites', CONCAT('7', CHAR(0), '9'), '31', '0', '0', '0', REPEAT('1', 20), '')");
    FactionUnitList read(wxS("Rome"), "rome");
    ASSERT_TRUE(read.LoadFromDatabase(provinces_));

    Database& db = Database::Instance();
    // FetchStrings sets rows and columns for each result; AppendRows reads the column count from
    // the SELECT.
    unsigned rows = 0, columns = 0;
    ASSERT_TRUE(db.Query("DESCRIBE rome"));
    const auto described = db.FetchStrings(0, rows, columns);
    ASSERT_TRUE(described);
    ASSERT_TRUE(db.Query("SELECT * FROM rome"));
    const auto data = db.FetchStrings(0, rows, columns);
    ASSERT_TRUE(data);
    FactionUnitList copied(wxS("Rome"), "rome");
    // MapColumns turns the described column names into the column-to-province map that AppendRows
    // applies to the copied cells.
    copied.AppendRows(*data, columns, FactionUnitList::MapColumns(*described, provinces_));

    ASSERT_EQ(3u, read.Count());
    ASSERT_EQ(copied.Count(), read.Count());
    for (size_t i = 0; i < read.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(copied.At(i).Name(), read.At(i).Name());
        EXPECT_EQ(copied.At(i).Edu(), read.At(i).Edu());
        EXPECT_EQ(copied.At(i).MicComplex(), read.At(i).MicComplex());
        EXPECT_EQ(copied.At(i).MicLevel(), read.At(i).MicLevel());
        EXPECT_EQ(FlagsOf(copied.At(i)), FlagsOf(read.At(i)));
        EXPECT_FALSE(read.At(i).IsModified());
    }
    EXPECT_EQ(wxS("HastatiHastatiHastatiHastatiHastati"), read.At(0).Name());
    EXPECT_EQ(std::vector<uint8_t>({0, 0, 1, 1}), FlagsOf(read.At(0)));
    EXPECT_EQ(std::vector<uint8_t>({1, 0, 1, 0}), FlagsOf(read.At(1)));
    // EDU reads up to the zero byte, so the cell 7, zero, 9 gives 7.
    EXPECT_EQ(7, read.At(2).Edu());
    EXPECT_EQ(std::vector<uint8_t>({0, 0, 0, 0}), FlagsOf(read.At(2)));
}

TEST_F(UnitTableTest, UnmatchedColumnIsReportedOnceAndSetsNothing)
{
    // Zanzibar matches nothing, and corsica differs from Corsica in case, so both are reported.
    CreateTable("rome", {"Alba", "Zanzibar", "corsica", "Britannia", "Dacia"});
    Exec("INSERT INTO rome VALUES ('u', '1', '1', '1', '0', '1', '1', '1', '1'),"
         "('v', '1', '1', '1', '1', '1', '1', '0', '0')");
    FactionUnitList list(wxS("Rome"), "rome");
    ASSERT_TRUE(list.LoadFromDatabase(provinces_));

    ASSERT_EQ(2u, ui_.messages.size());
    EXPECT_EQ(wxS("ERROR: Cant Match Province:Zanzibar"), ui_.messages[0].text);
    EXPECT_EQ(wxS("Data ERROR!"), ui_.messages[0].caption);
    EXPECT_EQ(MessageKind::Error, ui_.messages[0].kind);
    // Province names match case-sensitively.
    EXPECT_EQ(wxS("ERROR: Cant Match Province:corsica"), ui_.messages[1].text);

    ASSERT_EQ(2u, list.Count());
    // Five province columns give five flags, and no province sets the fifth. Row u sets Britannia
    // and Dacia; row v sets Alba.
    EXPECT_EQ(std::vector<uint8_t>({0, 1, 0, 1, 0}), FlagsOf(list.At(0)));
    EXPECT_EQ(std::vector<uint8_t>({1, 0, 0, 0, 0}), FlagsOf(list.At(1)));

    // Every load reports again.
    FactionUnitList again(wxS("Rome"), "rome");
    ASSERT_TRUE(again.LoadFromDatabase(provinces_));
    EXPECT_EQ(4u, ui_.messages.size());
}

// Without a column for Alba, the table has three province columns, yet
// Dacia is province 3: the flags must still reach it.
TEST_F(UnitTableTest, MissingProvinceColumnLosesNoOtherProvince)
{
    // The flags are sized to reach the highest matched province: there are three province columns,
    // yet Dacia at index 3 needs four entries.
    CreateTable("rome", {"Britannia", "Corsica", "Dacia"});
    Exec("INSERT INTO rome VALUES ('u', '1', '1', '1', '0', '1', '1')");
    FactionUnitList list(wxS("Rome"), "rome");
    ASSERT_TRUE(list.LoadFromDatabase(provinces_));
    ASSERT_EQ(1u, list.Count());
    EXPECT_EQ(std::vector<uint8_t>({0, 0, 1, 1}), FlagsOf(list.At(0)));
}

TEST_F(UnitTableTest, OddTableNamesAreQuoted)
{
    // The name holds a backtick and a semicolon; the load succeeds only if it quotes the table
    // name as CreateTable does.
    const std::string table = "odd`name; DROP TABLE x";
    CreateTable(table, {"Alba"});
    Exec("INSERT INTO " + QuoteIdentifier(table) + " VALUES ('u', '1', '2', '3', '1')");
    FactionUnitList list(wxS("Odd"), table);
    ASSERT_TRUE(list.LoadFromDatabase(provinces_));
    ASSERT_EQ(1u, list.Count());
    EXPECT_EQ(1, list.At(0).FlagAt(0));
}

TEST_F(UnitTableTest, NamesArriveAsLatin1Bytes)
{
    const std::string province = "\xC9mona";
    // A fifth province, at index 4, whose name has the Latin-1 byte 0xC9; its column matches
    // without a message.
    provinces_.Add(BytesToText(province), Colour(1, 2, 3));
    CreateTable("rome", {province});
    Exec("INSERT INTO rome VALUES ('\xC9quites d\xE9j\xE0', '1', '1', '1', '1')");
    FactionUnitList list(wxS("Rome"), "rome");
    ASSERT_TRUE(list.LoadFromDatabase(provinces_));
    EXPECT_TRUE(ui_.messages.empty());
    ASSERT_EQ(1u, list.Count());
    // The name's bytes come back unchanged through TextToBytes.
    EXPECT_EQ("\xC9quites d\xE9j\xE0", TextToBytes(list.At(0).Name()));
    EXPECT_EQ(1, list.At(0).FlagAt(4));
}

TEST_F(UnitTableTest, MissingTableLeavesTheListForALaterTry)
{
    FactionUnitList list(wxS("Rome"), "rome");
    EXPECT_FALSE(list.LoadFromDatabase(provinces_));
    EXPECT_FALSE(list.IsLoaded());
    EXPECT_EQ(0u, list.Count());
    // A dialog was opened and closed, but no step was reported before the failure.
    ASSERT_EQ(1u, ui_.progress.size());
    EXPECT_TRUE(ui_.progress[0].updates.empty());
    EXPECT_TRUE(ui_.progress[0].closed);

    // Once the table exists, the same list loads, since the failure did not mark it loaded.
    CreateTable("rome", {"Alba"});
    Exec("INSERT INTO rome VALUES ('u', '1', '1', '1', '1')");
    EXPECT_TRUE(list.LoadFromDatabase(provinces_));
    EXPECT_TRUE(list.IsLoaded());
    EXPECT_EQ(1u, list.Count());
}

// A user who may describe the table but not read it: DESCRIBE succeeds and
// SELECT fails. The faction must not look loaded and empty afterwards.
TEST_F(UnitTableTest, FailedSelectLeavesTheListForALaterTry)
{
    CreateTable("rome", {"Alba", "Britannia"});
    Exec("INSERT INTO rome VALUES ('u', '1', '1', '1', '1', '0')");
    // The process id keeps the user name apart from other test processes sharing the server.
    const std::string user = "lim" + std::to_string(getpid());
    const std::string account = "'" + user + "'@'127.%'";
    Exec("DROP USER IF EXISTS " + account + "; CREATE USER " + account +
         " IDENTIFIED BY 'pw'; GRANT INSERT ON `" + dbName_ + "`.`rome` TO " + account);
    // Removes the user when the test ends, even if an ASSERT returns early.
    struct DropUser {
        RawConnection& raw;
        std::string account;
        ~DropUser() { raw.Exec("DROP USER IF EXISTS " + account); }
    } dropUser{raw_, account};

    Database& db = Database::Instance();
    db.SetConnection(env_.host, dbName_, user, "pw", 3306);
    ASSERT_TRUE(db.Connect());

    FactionUnitList list(wxS("Rome"), "rome");
    EXPECT_FALSE(list.LoadFromDatabase(provinces_));
    EXPECT_FALSE(list.IsLoaded());
    EXPECT_EQ(0u, list.Count());
    ASSERT_EQ(1u, ui_.progress.size());
    // The first step, 40, is reported; 90 never is.
    EXPECT_EQ(std::vector<int>({40}), ui_.progress[0].updates);
    EXPECT_TRUE(ui_.progress[0].closed);

    // With SELECT granted, the next call tries again and loads the row.
    Exec("GRANT SELECT ON `" + dbName_ + "`.`rome` TO " + account);
    EXPECT_TRUE(list.LoadFromDatabase(provinces_));
    EXPECT_TRUE(list.IsLoaded());
    ASSERT_EQ(1u, list.Count());
    EXPECT_EQ(std::vector<uint8_t>({1, 0}), FlagsOf(list.At(0)));
}

TEST_F(UnitTableTest, LoadsOnceAppendingToPropagatedUnitsAndClearingTheSelection)
{
    CreateTable("rome", {"Alba"});
    Exec("INSERT INTO rome VALUES ('Hastati', '1', '1', '1', '1')");
    FactionUnitList list(wxS("Rome"), "rome");
    UnitRecord propagated(wxS("Propagated"), 4);
    list.AddOrReplace(propagated);
    ASSERT_NE(nullptr, list.SelectUnit(wxS("Propagated")));
    const UnitRecord* first = &list.At(0);

    // Loading appends the table's rows after the propagated unit, which keeps its address, and
    // clears the selection to -1.
    ASSERT_TRUE(list.LoadFromDatabase(provinces_));
    EXPECT_EQ(-1, list.SelectedIndex());
    ASSERT_EQ(2u, list.Count());
    EXPECT_EQ(first, &list.At(0));
    EXPECT_EQ(wxS("Hastati"), list.At(1).Name());

    // Once loaded, the list does not read again: the dropped table makes no difference, and no new
    // dialog opens.
    Exec("DROP TABLE rome");
    EXPECT_TRUE(list.LoadFromDatabase(provinces_));
    EXPECT_EQ(2u, list.Count());
    EXPECT_EQ(1u, ui_.progress.size());
}

TEST_F(UnitTableTest, TablesWithoutTheUnitColumnsStayInsideTheirRows)
{
    // With only two columns, the MIC_C, MIC and province cells are not read past the row, giving
    // level 0 and no flags.
    Exec("CREATE TABLE two (UNIT_NAME VARCHAR(64), EDU VARCHAR(8))");
    Exec("INSERT INTO two VALUES ('a', '5')");
    FactionUnitList list(wxS("Two"), "two");
    ASSERT_TRUE(list.LoadFromDatabase(provinces_));
    ASSERT_EQ(1u, list.Count());
    EXPECT_EQ(5, list.At(0).Edu());
    EXPECT_EQ(0, list.At(0).MicLevel());
    EXPECT_EQ(0u, list.At(0).FlagCount());
    EXPECT_TRUE(ui_.messages.empty());
}

TEST(UnitRecordFromRow, ReadsNoCellBeyondTheRowOrTheMap)
{
    // Six cells: the name, EDU 3, complex 4, level 5 and two province cells of 1.
    const CellRow row = {"u", "3", "4", "5", "1", "1"};
    // map[i] is the province for column i, or -1 for none. From the cases, the flag count is the
    // larger of the column count less four and one past the highest province matched. With a count
    // of 3, the level column is not read, so the level is 0.
    const struct {
        const char* what;
        unsigned columns;
        std::vector<int> map;
        std::vector<uint8_t> flags;
        int level;
    } cases[] = {
        {"whole row", 6, {-1, -1, -1, -1, 0, 1}, {1, 1}, 5},
        // A column count larger than the row: the missing cells are not read.
        {"count beyond the row", 9, {-1, -1, -1, -1, 0, 1, 2, 3, 4}, {1, 1, 0, 0, 0}, 5},
        // Cells beyond the column map are unmapped.
        {"map shorter than the row", 6, {-1, -1, -1, -1, 1}, {0, 1}, 5},
        {"count shorter than the row", 3, {-1, -1, -1, -1, 0, 1}, {}, 0},
        // A matched province beyond the column count widens the array.
        {"province beyond the count", 6, {-1, -1, -1, -1, 6, -1}, {0, 0, 0, 0, 0, 0, 1}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UnitRecord unit(wxS("u"));
        EXPECT_TRUE(unit.FromRow(row, c.columns, c.map));
        EXPECT_EQ(c.flags, std::vector<uint8_t>(unit.Flags(), unit.Flags() + unit.FlagCount()));
        EXPECT_EQ(c.level, unit.MicLevel());
        EXPECT_EQ(3, unit.Edu());
    }
}

} // namespace
