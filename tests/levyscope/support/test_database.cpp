/*
 * Connects database tests to the MariaDB test server. TestServerEnv::Load reads the server
 * settings from environment variables, and RawConnection wraps the MySQL C client to run
 * statements and read rows as text. DatabaseTest::SetUp loads the settings and creates a uniquely
 * named latin1 database through a short-lived admin connection. It then opens its own raw
 * connection to that database and points Database::Instance at it. TearDown frees the singleton's
 * results and drops the database through a second admin connection.
 */
#include "test_database.h"

#include <cstdlib>
#include <mysql.h>
#include <unistd.h>

#include "levyscope/db/database.h"

namespace {

// Answers the variable's value. An unset or empty variable is added to `missing`, separated by
// commas, and gives empty text.
std::string Var(const char* name, std::string& missing)
{
    const char* value = std::getenv(name);
    if (!value || !*value) {
        if (!missing.empty())
            missing += ", ";
        missing += name;
        return std::string();
    }
    return value;
}

} // namespace

std::string TestServerEnv::Load(TestServerEnv& out)
{
    std::string missing;
    // All six variables are read even after one is missing, so the message names every missing
    // variable.
    out.host = Var("LEVYSCOPE_TEST_DB_HOST", missing);
    out.host2 = Var("LEVYSCOPE_TEST_DB_HOST2", missing);
    out.host3 = Var("LEVYSCOPE_TEST_DB_HOST3", missing);
    out.user = Var("LEVYSCOPE_TEST_DB_USER", missing);
    out.password = Var("LEVYSCOPE_TEST_DB_PASSWORD", missing);
    out.database = Var("LEVYSCOPE_TEST_DB_NAME", missing);
    if (missing.empty())
        return missing;
    return "The test database server is not set up (missing " + missing +
           "); run the tests through scripts/test, which starts it.";
}

RawConnection::~RawConnection()
{
    if (handle_)
        mysql_close(handle_);
}

bool RawConnection::Open(const std::string& host, const std::string& user,
                         const std::string& password, const std::string& database)
{
    handle_ = mysql_init(nullptr);
    // The character set is set before connecting so that the session uses it from the start.
    mysql_options(handle_, MYSQL_SET_CHARSET_NAME, "latin1");
    // The port is fixed at 3306. An empty database name connects with no default database, as the
    // admin connections do. CLIENT_MULTI_STATEMENTS lets one Exec run several statements separated
    // by semicolons.
    if (!mysql_real_connect(handle_, host.c_str(), user.c_str(), password.c_str(),
                            database.empty() ? nullptr : database.c_str(), 3306, nullptr,
                            CLIENT_MULTI_STATEMENTS)) {
        // A failed connect leaves handle_ null, so Exec, Select and ThreadId report no connection
        // and the destructor closes nothing.
        mysql_close(handle_);
        handle_ = nullptr;
        return false;
    }
    return true;
}

std::string RawConnection::Exec(const std::string& sql)
{
    if (!handle_)
        return "no connection";
    std::string error;
    // An error in the first statement is reported here, before any results are read.
    if (mysql_real_query(handle_, sql.data(), sql.size()) != 0)
        return mysql_error(handle_);
    int more;
    // Every result must be read and freed before the next query, or the connection is out of sync.
    // mysql_next_result answers 0 while more results follow, −1 at the end, and a positive value
    // when a later statement failed.
    do {
        MYSQL_RES* result = mysql_store_result(handle_);
        if (result)
            mysql_free_result(result);
        more = mysql_next_result(handle_);
    } while (more == 0);
    if (more > 0)
        error = mysql_error(handle_);
    return error;
}

std::vector<std::vector<std::string>> RawConnection::Select(const std::string& sql, std::string* error)
{
    std::vector<std::vector<std::string>> rows;
    if (!handle_ || mysql_real_query(handle_, sql.data(), sql.size()) != 0) {
        if (error)
            *error = handle_ ? mysql_error(handle_) : "no connection";
        return rows;
    }
    MYSQL_RES* result = mysql_store_result(handle_);
    if (result) {
        const unsigned columns = mysql_num_fields(result);
        while (MYSQL_ROW row = mysql_fetch_row(result)) {
            unsigned long* lengths = mysql_fetch_lengths(result);
            std::vector<std::string> cells;
            for (unsigned c = 0; c < columns; ++c)
                cells.push_back(row[c] ? std::string(row[c], lengths[c]) : std::string("<NULL>"));
            rows.push_back(std::move(cells));
        }
        mysql_free_result(result);
    }
    // Results of any further statements are drained so that the connection stays usable.
    while (mysql_next_result(handle_) == 0) {
        if (MYSQL_RES* extra = mysql_store_result(handle_))
            mysql_free_result(extra);
    }
    return rows;
}

unsigned long RawConnection::ThreadId() const
{
    return handle_ ? mysql_thread_id(handle_) : 0;
}

void DatabaseTest::SetUp()
{
    const std::string problem = TestServerEnv::Load(env_);
    ASSERT_TRUE(problem.empty()) << problem;

    // The process id keeps names apart across test processes, and the counter keeps them apart
    // within one process.
    static int counter = 0;
    // dbName_ is set before any step that can fail, so TearDown still drops the database when
    // SetUp stops early.
    dbName_ = "t_" + std::to_string(getpid()) + "_" + std::to_string(++counter);

    RawConnection admin;
    ASSERT_TRUE(admin.Open(ServerHost(), env_.user, env_.password, std::string()))
        << "Cannot reach the test database server at " << ServerHost();
    ASSERT_EQ("", admin.Exec("DROP DATABASE IF EXISTS `" + dbName_ + "`; CREATE DATABASE `" +
                             dbName_ + "` CHARACTER SET latin1"));
    ASSERT_TRUE(raw_.Open(ServerHost(), env_.user, env_.password, dbName_));

    Database::Instance().SetConnection(ServerHost(), dbName_, env_.user, env_.password, 3306);
    ASSERT_TRUE(Database::Instance().Connect());
}

void DatabaseTest::TearDown()
{
    if (dbName_.empty())
        return;
    // Leave the process-wide object pointing at nothing usable for the next test.
    Database::Instance().FreeResults();
    RawConnection admin;
    // Dropping is best effort: a failed connect or drop is not reported.
    if (admin.Open(ServerHost(), env_.user, env_.password, std::string()))
        admin.Exec("DROP DATABASE IF EXISTS `" + dbName_ + "`");
}

void DatabaseTest::Exec(const std::string& sql)
{
    const std::string error = raw_.Exec(sql);
    // A fatal assertion here returns only from this helper; the calling test goes on.
    ASSERT_EQ("", error) << "in: " << sql;
}

std::vector<std::vector<std::string>> DatabaseTest::Select(const std::string& sql)
{
    std::string error;
    auto rows = raw_.Select(sql, &error);
    // This check is non-fatal, so the rows are still returned, empty after an error.
    EXPECT_EQ("", error) << "in: " << sql;
    return rows;
}
