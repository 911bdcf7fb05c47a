#include "levyscope/mercenary/table_swap.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "levyscope/db/cell.h"
#include "levyscope/db/database.h"

bool RefuseExport(wxString* problem, const wxString& why)
{
    if (problem)
        *problem = why;
    return false;
}

wxString ServerRefusedExport()
{
    return wxS("The database did not accept the new tables; the tables are as they were.");
}

void AppendLiteral(std::string& row, const std::string& escaped)
{
    row += '\'';
    row += escaped;
    row += '\'';
}

TableSwap::~TableSwap()
{
    Discard();
}

bool TableSwap::IsStaged(const std::string& table) const
{
    return std::find(staged_.begin(), staged_.end(), table) != staged_.end();
}

bool TableSwap::StageOrSwap(TableSwap* swap, const std::string& table, const TableContent& content)
{
    if (swap)
        return swap->Stage(table, content);
    TableSwap own;
    return own.Stage(table, content) && own.Commit();
}

bool TableSwap::Stage(const std::string& table, const TableContent& content)
{
    Database& db = Database::Instance();
    staged_.erase(std::remove(staged_.begin(), staged_.end(), table), staged_.end());
    const std::string staging = QuoteIdentifier(StagingName(table));

    // Statements go in groups where the order allows it: every statement is
    // a round trip, and a ping before each, while the table is being written.
    // The server stops a group at its first failing statement.
    //
    // First the leftovers of an export that ended abnormally, then the new
    // table. InnoDB: the transaction is real, and a table without a key is
    // read back in the order its rows were inserted (the hidden row id).
    std::string begin = "DROP TABLE IF EXISTS " + staging + ", " + QuoteIdentifier(PreviousName(table)) +
                        "; CREATE TABLE " + staging + " (";
    for (size_t c = 0; c < content.columns.size(); ++c) {
        if (c)
            begin += ", ";
        begin += QuoteIdentifier(content.columns[c].name) + ' ' + content.columns[c].type;
    }
    begin += ") ENGINE=InnoDB; START TRANSACTION";
    staged_.push_back(table);
    if (!db.Query(begin) || !Fill(staging, content)) {
        db.Query("ROLLBACK; DROP TABLE IF EXISTS " + staging);
        staged_.pop_back();
        return false;
    }
    return true;
}

bool TableSwap::Fill(const std::string& staging, const TableContent& content)
{
    Database& db = Database::Instance();
    std::string head = "INSERT INTO " + staging + " (";
    for (size_t c = 0; c < content.columns.size(); ++c) {
        if (c)
            head += ',';
        head += QuoteIdentifier(content.columns[c].name);
    }
    head += ") VALUES ";

    std::string statement;
    statement.reserve(kStatementBytes + 4096);
    for (size_t r = 0; r < content.rows.size();) {
        statement = head;
        statement += content.rows[r++];
        while (r < content.rows.size() &&
               statement.size() + 1 + content.rows[r].size() <= kStatementBytes) {
            statement += ',';
            statement += content.rows[r++];
        }
        if (!db.Query(statement))
            return false;
    }

    // A connection that dropped and came back in the middle would have lost
    // the open transaction without any statement failing: the rows are
    // counted inside the transaction before it is committed.
    if (!db.Query("SELECT COUNT(*) FROM " + staging + "; COMMIT"))
        return false;
    unsigned rows = 0, columns = 0;
    const auto count = db.FetchStrings(0, rows, columns);
    return count && rows == 1 && columns == 1 &&
           static_cast<size_t>(CellToInt((*count)[0][0])) == content.rows.size();
}

bool TableSwap::Commit()
{
    if (staged_.empty())
        return true;
    Database& db = Database::Instance();
    // A server that keeps table names in one case (lower_case_table_names 1,
    // the default on some systems, or 2) reports `pools` for `Pools`, and
    // takes either spelling in a statement.
    unsigned rows = 0, columns = 0;
    if (!db.Query("SELECT @@lower_case_table_names"))
        return false;
    const auto setting = db.FetchStrings(0, rows, columns);
    if (!setting || setting->size() != 1 || columns < 1)
        return false;
    const bool foldsCase = CellToInt((*setting)[0][0]) != 0;
    const auto key = [foldsCase](std::string name) {
        if (foldsCase)
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return name;
    };

    if (!db.Query("SHOW TABLES"))
        return false;
    const auto tables = db.FetchStrings(0, rows, columns);
    if (!tables || columns < 1)
        return false;
    std::unordered_set<std::string> existing;
    for (const auto& row : *tables)
        existing.insert(key(row[0]));

    std::vector<std::string> clauses;
    std::vector<std::string> previous;
    for (const std::string& table : staged_) {
        if (existing.count(key(table))) {
            clauses.push_back(QuoteIdentifier(table) + " TO " + QuoteIdentifier(PreviousName(table)));
            previous.push_back(PreviousName(table));
        }
        clauses.push_back(QuoteIdentifier(StagingName(table)) + " TO " + QuoteIdentifier(table));
    }
    std::string rename = "RENAME TABLE ";
    for (size_t i = 0; i < clauses.size(); ++i)
        rename += (i ? ", " : "") + clauses[i];
    if (!db.Query(rename))
        return false;
    staged_.clear();

    if (!previous.empty()) {
        std::string drop = "DROP TABLE IF EXISTS ";
        for (size_t i = 0; i < previous.size(); ++i)
            drop += (i ? ", " : "") + QuoteIdentifier(previous[i]);
        // The new contents are in place; a table left over here is dropped by
        // the next export.
        db.Query(drop);
    }
    return true;
}

void TableSwap::Discard()
{
    if (staged_.empty())
        return;
    std::string drop = "DROP TABLE IF EXISTS ";
    for (size_t i = 0; i < staged_.size(); ++i)
        drop += (i ? ", " : "") + QuoteIdentifier(StagingName(staged_[i]));
    Database::Instance().Query(drop);
    staged_.clear();
}
