#include "levyscope/db/database.h"

#include <algorithm>
#include <cstring>
#include <mysql.h>
#include <mysqld_error.h>

namespace {

// The server's text must arrive as the same single bytes the program works
// with (see text.h), whatever the server's default character set is.
constexpr const char* kCharacterSet = "latin1";

// An unreachable host must not freeze the window for minutes.
constexpr unsigned kConnectTimeoutSeconds = 10;

} // namespace

Database& Database::Instance()
{
    static Database instance;
    return instance;
}

Database::~Database()
{
    FreeResults();
    CloseConnection();
}

void Database::SetConnection(const std::string& host, const std::string& database,
                             const std::string& user, const std::string& password,
                             unsigned port)
{
    host_ = host;
    database_ = database;
    user_ = user;
    password_ = password;
    port_ = port;
}

bool Database::ConnectOnce()
{
    MYSQL* handle = mysql_init(nullptr);
    if (!handle)
        return false;
    mysql_options(handle, MYSQL_SET_CHARSET_NAME, kCharacterSet);
    mysql_options(handle, MYSQL_OPT_CONNECT_TIMEOUT, &kConnectTimeoutSeconds);
    if (!mysql_real_connect(handle, host_.c_str(), user_.c_str(), password_.c_str(),
                            database_.c_str(), port_, nullptr, CLIENT_MULTI_STATEMENTS)) {
        lastError_ = mysql_errno(handle);
        mysql_close(handle);
        return false;
    }
    connection_ = handle;
    return true;
}

void Database::CloseConnection()
{
    if (connection_) {
        // A stored result belongs to the connection it came from.
        FreeResults();
        mysql_close(connection_);
        connection_ = nullptr;
    }
}

bool Database::Connect()
{
    if (!connection_)
        return ConnectOnce();
    CloseConnection();
    for (unsigned attempt = 0; attempt < reconnectAttempts_; ++attempt) {
        if (ConnectOnce())
            return true;
    }
    return false;
}

bool Database::Query(const std::string& statement)
{
    lastError_ = 0;
    if (!connection_ && !Connect())
        return false;
    if (mysql_ping(connection_) != 0 && !Connect())
        return false;

    FreeResults();
    if (mysql_real_query(connection_, statement.data(), statement.size()) != 0) {
        lastError_ = mysql_errno(connection_);
        return false;
    }

    MYSQL_RES* first = mysql_store_result(connection_);
    bool ok = first != nullptr || mysql_field_count(connection_) == 0;

    // With several statements in one call the server sends a result for each;
    // all of them must be read, or the next statement fails out of step. A
    // failure in any of them is a failure of the whole call.
    int more;
    while ((more = mysql_next_result(connection_)) == 0) {
        MYSQL_RES* extra = mysql_store_result(connection_);
        if (extra)
            mysql_free_result(extra);
        else if (mysql_field_count(connection_) != 0)
            ok = false;
    }
    if (more > 0)
        ok = false;

    if (!ok) {
        lastError_ = mysql_errno(connection_);
        if (first)
            mysql_free_result(first);
        return false;
    }
    result_ = first;
    resultFetched_ = false;
    return true;
}

bool Database::LastQueryFoundNoTable() const
{
    return lastError_ == ER_NO_SUCH_TABLE;
}

std::optional<StringTable> Database::FetchStrings(int slot, unsigned& rows, unsigned& columns)
{
    StringTable table;
    const bool fetched = VisitRows(slot, rows, columns, [&](const CellRow& row) {
        if (table.empty())
            table.reserve(rows);
        table.emplace_back(row.begin(), row.end());
    });
    if (!fetched)
        return std::nullopt;
    return table;
}

bool Database::VisitRows(int slot, unsigned& rows, unsigned& columns, const RowVisitor& visit)
{
    if (slot != 0)
        return false;
    if (!result_) {
        rows = 0;
        columns = 0;
        return false;
    }
    rows = static_cast<unsigned>(mysql_num_rows(result_));
    columns = mysql_num_fields(result_);
    // Unit tables bring hundreds of thousands of tiny cells: each is read
    // where the client library holds it, with the length it already knows.
    CellRow cells(columns);
    unsigned visited = 0;
    if (!resultFetched_) {
        for (; visited < rows; ++visited) {
            MYSQL_ROW row = mysql_fetch_row(result_);
            const unsigned long* lengths = row ? mysql_fetch_lengths(result_) : nullptr;
            if (!row || !lengths)
                break;
            for (unsigned c = 0; c < columns; ++c) {
                const char* cell = row[c];
                if (!cell) {
                    cells[c] = std::string_view();
                    continue;
                }
                // Up to the first zero byte; most cells are a byte or two.
                size_t length = lengths[c];
                if (length <= 16) {
                    size_t used = 0;
                    while (used < length && cell[used])
                        ++used;
                    length = used;
                } else if (const void* zero = std::memchr(cell, 0, length)) {
                    length = static_cast<size_t>(static_cast<const char*>(zero) - cell);
                }
                cells[c] = std::string_view(cell, length);
            }
            visit(cells);
        }
        resultFetched_ = true;
    }
    // Rows that can no longer be read (a second visit) have empty cells.
    if (visited < rows) {
        std::fill(cells.begin(), cells.end(), std::string_view());
        for (; visited < rows; ++visited)
            visit(cells);
    }
    return true;
}

void Database::FreeResults()
{
    if (result_) {
        mysql_free_result(result_);
        result_ = nullptr;
    }
    resultFetched_ = false;
}

std::string Database::Escape(const std::string& value) const
{
    if (!connection_)
        return EscapeWithoutConnection(value);
    std::string out(value.size() * 2 + 1, '\0');
    const unsigned long length =
        mysql_real_escape_string(connection_, out.data(), value.data(), value.size());
    out.resize(length);
    return out;
}

// Escaping without a connection: the characters that are special in a
// single-quoted literal under the server's default SQL mode.
std::string EscapeWithoutConnection(const std::string& value)
{
    std::string out;
    out.reserve(value.size() * 2);
    for (char c : value) {
        switch (c) {
        case '\0': out += "\\0"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\\': out += "\\\\"; break;
        case '\'': out += "\\'"; break;
        case '"': out += "\\\""; break;
        case '\032': out += "\\Z"; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string QuoteIdentifier(const std::string& name)
{
    std::string out = "`";
    for (char c : name) {
        out += c;
        if (c == '`')
            out += '`';
    }
    out += '`';
    return out;
}
