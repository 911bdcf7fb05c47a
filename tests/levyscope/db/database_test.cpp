// Database against the real throwaway server.
#include <gtest/gtest.h>

#include "levyscope/db/database.h"
#include "test_database.h"

namespace {

// Fixture for the database layer; the tests also use the Exec, Select, env_ and dbName_ that
// DatabaseTest supplies.
class DatabaseLayerTest : public DatabaseTest {
protected:
    // Every test reaches the layer through Instance(), so all calls in a test act on the same
    // Database object.
    Database& db() { return Database::Instance(); }

    // Copies the result in slot 0 and sets rows and columns through the references. A missing
    // result is only an EXPECT failure and gives an empty table, so the caller's own ASSERTs on
    // rows report it instead of dereferencing an empty optional.
    StringTable Fetch(unsigned& rows, unsigned& columns)
    {
        auto table = db().FetchStrings(0, rows, columns);
        EXPECT_TRUE(table.has_value());
        return table ? *table : StringTable();
    }
};

TEST_F(DatabaseLayerTest, FetchWithoutResultAnswersNoneAndZeroCounts)
{
    // Both counts start at 7 so the checks below show that a call without a result writes 0 into
    // them, rather than leaving them alone.
    unsigned rows = 7, columns = 7;
    // Drops any result left from earlier calls, so the first check really runs without one.
    db().FreeResults();
    EXPECT_FALSE(db().FetchStrings(0, rows, columns).has_value());
    EXPECT_EQ(0u, rows);
    EXPECT_EQ(0u, columns);

    // A CREATE TABLE succeeds but makes no result set, so the fetch still answers none and zeroes
    // the counts.
    ASSERT_TRUE(db().Query("CREATE TABLE t (a INT)"));
    rows = columns = 7;
    EXPECT_FALSE(db().FetchStrings(0, rows, columns).has_value());
    EXPECT_EQ(0u, rows);
    EXPECT_EQ(0u, columns);

    // INSERT and UPDATE succeed without a result too; the UPDATE is the last statement, so nothing
    // from the INSERT is left to fetch.
    ASSERT_TRUE(db().Query("INSERT INTO t VALUES (1)"));
    ASSERT_TRUE(db().Query("UPDATE t SET a = 2"));
    rows = columns = 7;
    EXPECT_FALSE(db().FetchStrings(0, rows, columns).has_value());
    EXPECT_EQ(0u, rows);
}

TEST_F(DatabaseLayerTest, OtherSlotsAnswerNoneAndLeaveCountsAlone)
{
    // A result exists in slot 0, so the only reason for the answers below is the slot number
    // itself.
    ASSERT_TRUE(db().Query("SELECT 1, 2"));
    unsigned rows = 5, columns = 6;
    // For a slot other than 0 the counts stay at 5 and 6; this differs from the no-result case,
    // which zeroes them.
    EXPECT_FALSE(db().FetchStrings(1, rows, columns).has_value());
    EXPECT_FALSE(db().FetchStrings(-1, rows, columns).has_value());
    EXPECT_EQ(5u, rows);
    EXPECT_EQ(6u, columns);
}

// An empty SELECT is still a result: it has a value, 0 rows and the table's 3 columns.
TEST_F(DatabaseLayerTest, EmptySelectHasTheTablesColumns)
{
    Exec("CREATE TABLE t (a INT, b TEXT, c TEXT)");
    ASSERT_TRUE(db().Query("SELECT * FROM t"));
    unsigned rows = 9, columns = 9;
    StringTable table = Fetch(rows, columns);
    EXPECT_EQ(0u, rows);
    EXPECT_EQ(3u, columns);
    EXPECT_TRUE(table.empty());
}

TEST_F(DatabaseLayerTest, CellsKeepServerOrderNullIsEmptyZeroByteCuts)
{
    Exec("CREATE TABLE t (id INT, v VARBINARY(20))");
    // Row 3 holds the five bytes a, b, zero, c, d. The fetched cell stops at the zero byte, so it
    // reads "ab". The NULL in row 2 reads as an empty string.
    Exec("INSERT INTO t VALUES (1, 'one'), (2, NULL), (3, CONCAT('ab', CHAR(0), 'cd'))");
    ASSERT_TRUE(db().Query("SELECT id, v FROM t ORDER BY id"));
    unsigned rows, columns;
    StringTable table = Fetch(rows, columns);
    ASSERT_EQ(3u, rows);
    ASSERT_EQ(2u, columns);
    EXPECT_EQ((std::vector<std::string>{"1", "one"}), table[0]);
    EXPECT_EQ((std::vector<std::string>{"2", ""}), table[1]);
    EXPECT_EQ((std::vector<std::string>{"3", "ab"}), table[2]);
}

// Fetching one result twice keeps its counts, 2 by 2, but the second table holds only empty cells.
// A test that needs the data twice must therefore run the query again.
TEST_F(DatabaseLayerTest, SecondFetchOfOneResultGivesEmptyCells)
{
    ASSERT_TRUE(db().Query("SELECT 'x', 'y' UNION ALL SELECT 'z', 'w'"));
    unsigned rows, columns;
    Fetch(rows, columns);
    StringTable again = Fetch(rows, columns);
    EXPECT_EQ(2u, rows);
    EXPECT_EQ(2u, columns);
    ASSERT_EQ(2u, again.size());
    for (const auto& row : again)
        EXPECT_EQ((std::vector<std::string>{"", ""}), row);
}

// The rows a visitor sees, copied while it sees them.
struct VisitedRows {
    bool answered = false;
    unsigned rows = 7;
    unsigned columns = 7;
    StringTable table;

    // Runs VisitRows on construction. The counts start at 7 so a caller can tell whether VisitRows
    // wrote them, and answered keeps its return value.
    explicit VisitedRows(Database& db, int slot = 0)
    {
        answered = db.VisitRows(slot, rows, columns, [this](const CellRow& row) {
            // Every visited row has as many cells as the column count. VisitRows has already set
            // that count when this runs, because the lambda reads columns through this.
            EXPECT_EQ(columns, row.size());
            // Builds owned strings from the row's cells, so the table stays valid once the visit
            // is over.
            table.emplace_back(row.begin(), row.end());
        });
    }
};

TEST_F(DatabaseLayerTest, VisitorSeesTheCellsFetchWouldCopy)
{
    // NULL, a zero byte in a short and in a long cell, a long cell without one.
    Exec("CREATE TABLE t (id INT, v VARBINARY(40))");
    // Row 4 is 20 'x', a zero byte and "tail"; it must come back as just the 20 'x'. Row 5 is 30
    // 'y' with no zero byte, and row 6 is an empty string rather than NULL.
    Exec("INSERT INTO t VALUES (1, 'one'), (2, NULL), (3, CONCAT('ab', CHAR(0), 'cd')),"
         "(4, CONCAT(REPEAT('x', 20), CHAR(0), 'tail')), (5, REPEAT('y', 30)), (6, '')");
    const std::string select = "SELECT id, v FROM t ORDER BY id";
    ASSERT_TRUE(db().Query(select));
    unsigned rows, columns;
    const StringTable fetched = Fetch(rows, columns);

    // The query runs again because the fetch above has already used up the rows of the first
    // result.
    ASSERT_TRUE(db().Query(select));
    const VisitedRows visited(db());
    EXPECT_TRUE(visited.answered);
    EXPECT_EQ(6u, visited.rows);
    EXPECT_EQ(2u, visited.columns);
    EXPECT_EQ(fetched, visited.table);
    ASSERT_EQ(6u, visited.table.size());
    EXPECT_EQ("", visited.table[1][1]);
    EXPECT_EQ("ab", visited.table[2][1]);
    EXPECT_EQ(std::string(20, 'x'), visited.table[3][1]);
    EXPECT_EQ(std::string(30, 'y'), visited.table[4][1]);

    // A second visit of the same result: the same counts, every cell empty.
    const VisitedRows again(db());
    EXPECT_TRUE(again.answered);
    EXPECT_EQ(6u, again.rows);
    // A second visit gives 6 rows of 2 empty strings each, the same as a second FetchStrings.
    EXPECT_EQ(StringTable(6, std::vector<std::string>(2)), again.table);
}

TEST_F(DatabaseLayerTest, VisitorWithoutResultOrRowsVisitsNothing)
{
    db().FreeResults();
    // With no result, VisitRows answers false and zeroes both counts.
    const VisitedRows none(db());
    EXPECT_FALSE(none.answered);
    EXPECT_EQ(0u, none.rows);
    EXPECT_EQ(0u, none.columns);
    EXPECT_TRUE(none.table.empty());

    Exec("CREATE TABLE t (a INT, b TEXT)");
    ASSERT_TRUE(db().Query("SELECT * FROM t"));
    // An empty SELECT is answered: 0 rows, 2 columns, and the visitor is never called.
    const VisitedRows empty(db());
    EXPECT_TRUE(empty.answered);
    EXPECT_EQ(0u, empty.rows);
    EXPECT_EQ(2u, empty.columns);
    EXPECT_TRUE(empty.table.empty());

    // Slot 1 is refused, and both counts keep their starting 7.
    const VisitedRows otherSlot(db(), 1);
    EXPECT_FALSE(otherSlot.answered);
    EXPECT_EQ(7u, otherSlot.rows);
    EXPECT_EQ(7u, otherSlot.columns);

    // A failed query leaves no result behind, so the visit acts as if there had never been one.
    EXPECT_FALSE(db().Query("SELECT * FROM no_such_table"));
    const VisitedRows failed(db());
    EXPECT_FALSE(failed.answered);
    EXPECT_EQ(0u, failed.rows);
    EXPECT_TRUE(failed.table.empty());
}

TEST_F(DatabaseLayerTest, FailedStatementLeavesNoResult)
{
    // The earlier successful result must not outlive the failure that follows.
    ASSERT_TRUE(db().Query("SELECT 1"));
    EXPECT_FALSE(db().Query("SELECT * FROM no_such_table"));
    unsigned rows = 3, columns = 3;
    EXPECT_FALSE(db().FetchStrings(0, rows, columns).has_value());
    EXPECT_EQ(0u, rows);
    EXPECT_EQ(0u, columns);
}

// Callers that may meet a table not created yet tell that one failure
// apart; every other failure, and every success, reads differently. Each
// statement follows a missing-table failure, so an answer left over from
// the statement before would show.
TEST_F(DatabaseLayerTest, AMissingTableIsToldApartFromOtherFailures)
{
    // The view broken still exists, but the table it selects from is dropped. That gives a failure
    // that names a table without being a missing table of its own.
    Exec("CREATE TABLE t (a INT); CREATE TABLE gone (a INT); CREATE VIEW broken AS SELECT a FROM gone; "
         "DROP TABLE gone");
    struct Case {
        const char* statement;
        bool answer;
        bool noTable;
    };
    const Case cases[] = {
        {"SELECT * FROM no_such_table", false, true},
        {"DESCRIBE no_such_table", false, true},
        {"SELECT 1; SELECT * FROM no_such_table", false, true},
        {"SELECT b FROM t", false, false},
        {"SELEC 1", false, false},
        {"SELECT * FROM broken", false, false}, // exists, but its table is gone
        {"DESCRIBE t", true, false},
        {"UPDATE t SET a = 1", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        // Each case starts right after a missing-table failure, so a LastQueryFoundNoTable still
        // true from it would wrongly pass a case whose noTable is false.
        ASSERT_FALSE(db().Query("SELECT * FROM no_such_table"));
        EXPECT_EQ(c.answer, db().Query(c.statement));
        EXPECT_EQ(c.noTable, db().LastQueryFoundNoTable());
    }

    // No server to ask: nothing is known about the table.
    ASSERT_FALSE(db().Query("SELECT * FROM no_such_table"));
    // Points the layer at port 1, so the Connect and the Query after it both fail without reaching
    // a server.
    db().SetConnection(env_.host, dbName_, env_.user, env_.password, 1);
    ASSERT_FALSE(db().Connect());
    EXPECT_FALSE(db().Query("SELECT * FROM no_such_table"));
    EXPECT_FALSE(db().LastQueryFoundNoTable());
}

TEST_F(DatabaseLayerTest, MultipleStatementsStayInStep)
{
    // The three statements run in one call. The next query reads only its own value, 4, which
    // shows that nothing from the earlier statements was left pending.
    ASSERT_TRUE(db().Query("CREATE TABLE t (a INT); INSERT INTO t VALUES (4); SELECT 1"));
    ASSERT_TRUE(db().Query("SELECT a FROM t"));
    unsigned rows, columns;
    StringTable table = Fetch(rows, columns);
    ASSERT_EQ(1u, rows);
    EXPECT_EQ("4", table[0][0]);

    // The first result is the one kept; the others are read and dropped.
    ASSERT_TRUE(db().Query("SELECT 'first'; SELECT 'second'"));
    // Only "first" is fetched; the "second" result is gone, not waiting for the next call.
    table = Fetch(rows, columns);
    ASSERT_EQ(1u, rows);
    EXPECT_EQ("first", table[0][0]);

    // A failure in a later statement is the whole call's failure, and the
    // connection is still usable afterwards.
    EXPECT_FALSE(db().Query("SELECT 1; SELECT * FROM no_such_table; SELECT 3"));
    ASSERT_TRUE(db().Query("SELECT 'after'"));
    table = Fetch(rows, columns);
    ASSERT_EQ(1u, rows);
    EXPECT_EQ("after", table[0][0]);
}

TEST_F(DatabaseLayerTest, StatementAfterServerKilledConnectionRunsOnNewConnection)
{
    // The server reports the id of the session this layer uses.
    ASSERT_TRUE(db().Query("SELECT CONNECTION_ID()"));
    unsigned rows, columns;
    const std::string before = Fetch(rows, columns)[0][0];

    // Ends that session from the server side. The next Query still succeeds, but reports another
    // id, so it ran on a new connection.
    Exec("KILL " + before);
    ASSERT_TRUE(db().Query("SELECT CONNECTION_ID()"));
    const std::string after = Fetch(rows, columns)[0][0];
    EXPECT_NE(before, after);
}

TEST_F(DatabaseLayerTest, UnreachableServerFailsUntilALaterStatementConnects)
{
    // Port 1 on the test address is closed: the connection is refused at once.
    db().SetConnection(env_.host, dbName_, env_.user, env_.password, 1);
    // Connect fails, and so does a Query, which leaves the layer disconnected.
    EXPECT_FALSE(db().Connect());
    EXPECT_FALSE(db().IsConnected());
    EXPECT_FALSE(db().Query("SELECT 1"));
    EXPECT_FALSE(db().IsConnected());

    // Once the settings point at a reachable port, Query connects by itself, with no separate
    // Connect call.
    db().SetConnection(env_.host, dbName_, env_.user, env_.password, 3306);
    EXPECT_TRUE(db().Query("SELECT 1"));
    EXPECT_TRUE(db().IsConnected());
}

TEST_F(DatabaseLayerTest, WrongPasswordIsAFailedConnect)
{
    // Only the password differs, so the failure comes from the login, not from the address.
    db().SetConnection(env_.host, dbName_, env_.user, env_.password + "x", 3306);
    EXPECT_FALSE(db().Connect());
    EXPECT_FALSE(db().IsConnected());
}

TEST_F(DatabaseLayerTest, EscapedValuesAndQuotedNamesArriveUnchanged)
{
    // Holds a single quote, a backslash, double quotes, a newline, a carriage return, byte 0x1a, a
    // zero byte and "tail". The check below expects all of it back, so Select must return the full
    // bytes, unlike FetchStrings, which stops at a zero byte.
    const std::string awkward = std::string("it's a \\ \"test\"\n\r\x1a end") + '\0' + "tail";
    const std::string table = "odd`name";
    Exec("CREATE TABLE " + QuoteIdentifier(table) + " (v VARBINARY(100))");

    const std::string insert =
        "INSERT INTO " + QuoteIdentifier(table) + " VALUES ('" + db().Escape(awkward) + "')";
    ASSERT_TRUE(db().Query(insert));
    // The name is written by hand with its backquote doubled, so this also checks that
    // QuoteIdentifier produced the same quoting.
    auto rows = Select("SELECT v FROM `odd``name`");
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(awkward, rows[0][0]);
}

TEST_F(DatabaseLayerTest, EscapeWithoutConnectionMakesSafeLiterals)
{
    const std::string awkward = "it's \\ \"q\"\n";
    // Connect fails first, so Escape runs with no connection; its result still has to load the
    // string unchanged.
    db().SetConnection(env_.host, dbName_, env_.user, env_.password, 1);
    EXPECT_FALSE(db().Connect());
    const std::string escaped = db().Escape(awkward);

    Exec("CREATE TABLE t (v VARBINARY(100))");
    Exec("INSERT INTO t VALUES ('" + escaped + "')");
    auto rows = Select("SELECT v FROM t");
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(awkward, rows[0][0]);
}

TEST_F(DatabaseLayerTest, SingleByteTextSurvivesTheRoundTrip)
{
    std::string all;
    // Bytes 1 to 255. Byte 0 is left out because a fetched cell stops at a zero byte.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    // A latin1 column takes each of these bytes as one character, so the stored value can come
    // back byte for byte.
    Exec("CREATE TABLE t (v VARCHAR(300) CHARACTER SET latin1)");
    ASSERT_TRUE(db().Query("INSERT INTO t VALUES ('" + db().Escape(all) + "')"));
    ASSERT_TRUE(db().Query("SELECT v FROM t"));
    unsigned rows, columns;
    StringTable table = Fetch(rows, columns);
    ASSERT_EQ(1u, rows);
    EXPECT_EQ(all, table[0][0]);
}

TEST(QuoteIdentifierTest, DoublesBackquotes)
{
    // Each name is wrapped in backquotes and each backquote inside it is doubled. So "`" becomes
    // "````": the outer pair plus the doubled one. An empty name becomes "``".
    EXPECT_EQ("`plain`", QuoteIdentifier("plain"));
    EXPECT_EQ("`a``b`", QuoteIdentifier("a`b"));
    EXPECT_EQ("````", QuoteIdentifier("`"));
    EXPECT_EQ("``", QuoteIdentifier(""));
}

} // namespace
