// The first connection and the REDIRECT chain against the two throwaway
// servers (both listen on port 3306, on addresses of their own).
#include <gtest/gtest.h>

#include "levyscope/app/connection.h"
#include "levyscope/db/database.h"
#include "startup_test_support.h"
#include "tests/levyscope/data/recording_ui.h"

namespace {

using namespace startuptest;

// A named fixture, so each case's build function can take it and call its helpers.
class RedirectChainTest : public TwoServersTest {};

// Where the chain should end: a database of the case's own, on its server.
struct ChainCase {
    const char* name;
    // Builds the databases and tables; answers the server and database the
    // chain must end on.
    std::function<std::pair<int, std::string>(RedirectChainTest&, const std::string& first)> build;
};

TEST_F(RedirectChainTest, EndsOnTheRightServer)
{
    const ChainCase cases[] = {
        {"no REDIRECT table",
         [](RedirectChainTest&, const std::string& first) { return std::make_pair(1, first); }},
        {"to a server without REDIRECT",
         [](RedirectChainTest& t, const std::string& first) {
             const std::string second = t.MakeDatabase(2);
             t.Redirect(1, first, t.Server(2, second));
             return std::make_pair(2, second);
         }},
        {"two hops",
         [](RedirectChainTest& t, const std::string& first) {
             const std::string second = t.MakeDatabase(2);
             const std::string third = t.MakeDatabase(1);
             t.Redirect(1, first, t.Server(2, second));
             t.Redirect(2, second, t.Server(1, third));
             return std::make_pair(1, third);
         }},
        {"loop back to the first server",
         [](RedirectChainTest& t, const std::string& first) {
             const std::string second = t.MakeDatabase(2);
             t.Redirect(1, first, t.Server(2, second));
             // The second server points back at the first database, which was already visited.
             // That row is not followed, so the chain ends on the second server instead of
             // cycling.
             t.Redirect(2, second, t.Server(1, first));
             return std::make_pair(2, second);
         }},
        {"row naming the server itself",
         [](RedirectChainTest& t, const std::string& first) {
             // A row that points at the server and database it sits in does not move the
             // connection.
             t.Redirect(1, first, t.Server(1, first));
             return std::make_pair(1, first);
         }},
        {"unreachable target",
         [](RedirectChainTest& t, const std::string& first) {
             ConnectionSettings nowhere = t.Server(1, first);
             // A target that cannot be reached, or whose login fails (next case), leaves the
             // connection on the server that held the row. This is not reported, because
             // ui.messages stays empty.
             nowhere.host = Text(UnreachableHost(t.env_.host));
             t.Redirect(1, first, nowhere);
             return std::make_pair(1, first);
         }},
        {"target refuses the login",
         [](RedirectChainTest& t, const std::string& first) {
             const std::string second = t.MakeDatabase(2);
             ConnectionSettings wrong = t.Server(2, second);
             wrong.password = wxS("not the password");
             t.Redirect(1, first, wrong);
             return std::make_pair(1, first);
         }},
        {"REDIRECT with three columns",
         [](RedirectChainTest& t, const std::string& first) {
             const std::string second = t.MakeDatabase(2);
             // A REDIRECT table with only three columns is not followed, even though it names a
             // real database.
             t.Exec(1, first,
                    "CREATE TABLE REDIRECT (host TEXT, dbname TEXT, user TEXT); INSERT INTO "
                    "REDIRECT VALUES ('" + t.Host(2) + "', '" + second + "', '" + t.env_.user +
                        "')");
             return std::make_pair(1, first);
         }},
        {"REDIRECT without rows",
         [](RedirectChainTest& t, const std::string& first) {
             t.Exec(1, first, "CREATE TABLE REDIRECT (host TEXT, dbname TEXT, user TEXT, pwd TEXT)");
             return std::make_pair(1, first);
         }},
        {"first row and first four columns only",
         [](RedirectChainTest& t, const std::string& first) {
             const std::string second = t.MakeDatabase(2);
             // Only the first row and its first four columns count: the extra columns and the
             // second row, which names no real server, are ignored.
             t.Exec(1, first,
                    "CREATE TABLE REDIRECT (host TEXT, dbname TEXT, user TEXT, pwd TEXT, "
                    "note TEXT, n INT); INSERT INTO REDIRECT VALUES ('" + t.Host(2) + "', '" +
                        second + "', '" + t.env_.user + "', '" + t.env_.password +
                        "', 'extra', 1), ('nowhere', 'none', 'none', 'none', '', 2)");
             return std::make_pair(2, second);
         }},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingUi ui;
        // Each case starts from a fresh database on server 1, so the REDIRECT tables of one case
        // cannot affect another.
        const std::string first = MakeDatabase(1);
        const auto [server, database] = c.build(*this, first);
        ConnectionSettings connection = Server(1, first);
        // Answers true and rewrites connection in place with the settings of the server where the
        // chain ended.
        ASSERT_TRUE(ConnectAndFollowRedirects(connection));
        const ConnectionSettings expected = Server(server, database);
        EXPECT_EQ(Utf8(expected.host), Utf8(connection.host));
        EXPECT_EQ(Utf8(expected.database), Utf8(connection.database));
        EXPECT_EQ(Utf8(expected.user), Utf8(connection.user));
        EXPECT_EQ(Utf8(expected.password), Utf8(connection.password));
        // The program goes on with a working connection to that server.
        EXPECT_EQ(database, CurrentDatabase());
        // No step of the chain shows a message; only a failed first connection is reported, as
        // FailedFirstConnectionIsReported checks.
        EXPECT_TRUE(ui.messages.empty());
    }
}

TEST_F(RedirectChainTest, LongChainStopsAfterSixteenHops)
{
    std::vector<std::string> chain;
    // Builds kMaxRedirectHops + 2 databases, each redirecting to the next, so the chain is one hop
    // longer than allowed. After kMaxRedirectHops hops the connection is on
    // chain[kMaxRedirectHops], and the row there pointing to the last database is not followed.
    for (int i = 0; i <= kMaxRedirectHops + 1; ++i)
        chain.push_back(MakeDatabase(1));
    for (size_t i = 0; i + 1 < chain.size(); ++i)
        Redirect(1, chain[i], Server(1, chain[i + 1]));

    ConnectionSettings connection = Server(1, chain.front());
    ASSERT_TRUE(ConnectAndFollowRedirects(connection));
    EXPECT_EQ(chain[kMaxRedirectHops], Utf8(connection.database));
    EXPECT_EQ(chain[kMaxRedirectHops], CurrentDatabase());
}

TEST_F(RedirectChainTest, FailedFirstConnectionIsReported)
{
    RecordingUi ui;
    const std::string first = MakeDatabase(1);
    ConnectionSettings nowhere = Server(1, first);
    nowhere.host = Text(UnreachableHost(env_.host));
    // Unlike a failed redirect target, a failed first connection answers false and shows exactly
    // one plain error message.
    EXPECT_FALSE(ConnectAndFollowRedirects(nowhere));
    ASSERT_EQ(1u, ui.messages.size());
    EXPECT_EQ("Couldnt Establish connection with database.", Utf8(ui.messages[0].text));
    EXPECT_EQ("ERROR!", Utf8(ui.messages[0].caption));
    EXPECT_EQ(MessageKind::Plain, ui.messages[0].kind);
}

} // namespace
