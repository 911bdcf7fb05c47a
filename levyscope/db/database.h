#pragma once
// The program's one access object to its MySQL/MariaDB server: connection
// parameters, one open connection that every statement pings (and reconnects
// once when it has gone), and the stored result of the last statement,
// fetched as rows of byte strings (copied, or read in place by a visitor).
// Every operation answers with a success flag; callers decide what to show.
// Of the reasons for a failed statement only one is told apart: a table that
// does not exist, which some callers read as an empty one.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levyscope/db/cell.h"

struct st_mysql;
struct st_mysql_res;

// One fetched result: every row holds exactly as many cells as the result has
// columns; NULL reads as an empty string, a cell is cut at its first zero byte.
using StringTable = std::vector<std::vector<std::string>>;

class Database {
public:
    static constexpr unsigned kDefaultPort = 3306;

    static Database& Instance();

    // Stores the values for the next connect; touches no open connection.
    void SetConnection(const std::string& host, const std::string& database,
                       const std::string& user, const std::string& password,
                       unsigned port);

    bool Connect();
    bool Query(const std::string& statement);
    // Whether the last Query failed because the server knows no table of a
    // name the statement used (its error number for "doesn't exist"); false
    // after a success and after every other failure, a lost connection
    // included.
    bool LastQueryFoundNoTable() const;

    // Only slot 0 exists. Without a stored result: rows = columns = 0 and no
    // table. The rows of a result are read once: a second fetch of the same
    // result gives the same counts with every cell empty.
    std::optional<StringTable> FetchStrings(int slot, unsigned& rows, unsigned& columns);

    // The rows FetchStrings would copy, handed one by one, in order, to
    // `visit` without copying a cell: the counts are set before the first
    // row, and false (nothing visited) answers where FetchStrings answers
    // none. For large results that are turned into something else at once;
    // `visit` must run no statement, which would free the rows it reads.
    using RowVisitor = std::function<void(const CellRow& row)>;
    bool VisitRows(int slot, unsigned& rows, unsigned& columns, const RowVisitor& visit);

    void FreeResults();

    // The value escaped for use inside a single-quoted literal.
    std::string Escape(const std::string& value) const;

    bool IsConnected() const { return connection_ != nullptr; }

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

private:
    Database() = default;
    ~Database();

    bool ConnectOnce();
    void CloseConnection();

    st_mysql* connection_ = nullptr;
    std::string host_;
    std::string database_;
    std::string user_;
    std::string password_;
    unsigned port_ = kDefaultPort;
    unsigned reconnectAttempts_ = 1;
    st_mysql_res* result_ = nullptr;
    bool resultFetched_ = false;
    // The client library's error number of the last Query; 0 after a success.
    unsigned lastError_ = 0;
};

// Escaping for a single-quoted literal without a connection (the server's
// default SQL mode); Database::Escape uses it while none is open, and files of
// statements written for later loading use it.
std::string EscapeWithoutConnection(const std::string& value);

// A table or column name taken from data, as a quoted identifier: enclosed in
// backquotes with every inner backquote doubled.
std::string QuoteIdentifier(const std::string& name);
