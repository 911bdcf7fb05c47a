#pragma once
// Database tests run against the throwaway MariaDB server that scripts/test
// starts; its address and login arrive in LEVYSCOPE_TEST_DB_* variables.
// Without them the tests fail with a message (they never skip).
//
// DatabaseTest gives every test a database of its own (so tests may run in
// parallel), points Database::Instance at it and drops it afterwards. Its
// helpers work through a separate bare client connection, so fixtures and
// checks never go through the code under test.

#include <gtest/gtest.h>
#include <string>
#include <vector>

struct st_mysql;

struct TestServerEnv {
    std::string host;
    std::string host2;
    std::string host3; // keeps table names in lower case (lower_case_table_names=1)
    std::string user;
    std::string password;
    std::string database;

    // Empty text when every variable is set, else which one is missing.
    static std::string Load(TestServerEnv& out);
};

// A bare client connection (used for fixtures, checks and baselines).
class RawConnection {
public:
    RawConnection() = default;
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Open(const std::string& host, const std::string& user, const std::string& password,
              const std::string& database);
    // Runs one or more statements; answers the server's error text, empty on success.
    std::string Exec(const std::string& sql);
    // Rows of the first result of a statement (NULL reads as "<NULL>").
    std::vector<std::vector<std::string>> Select(const std::string& sql, std::string* error = nullptr);
    unsigned long ThreadId() const;
    st_mysql* handle() const { return handle_; }

private:
    st_mysql* handle_ = nullptr;
};

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The server this test's database lives on (env_ is loaded by then).
    virtual std::string ServerHost() const { return env_.host; }

    // Runs statements in this test's database; fails the test on an error.
    void Exec(const std::string& sql);
    std::vector<std::vector<std::string>> Select(const std::string& sql);

    TestServerEnv env_;
    std::string dbName_;
    RawConnection raw_;
};
