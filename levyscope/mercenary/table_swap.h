#pragma once
// Rewriting the shared tables `mercenaries` and `Pools` without ever leaving
// them half written: other copies of the program read them at any time, and
// an export that failed half-way used to lose the data everyone relies on.
//
// Each table's new content is written into a staging table beside it (in one
// transaction, in batched multi-row INSERTs that keep the row order), and its
// row count is checked. Commit then swaps every staged table into place with
// a single RENAME TABLE statement, which the server carries out for all pairs
// or for none, and drops the previous contents. Until Commit succeeds the
// live tables stay exactly as they were; whatever was staged and not swapped
// in is dropped when the TableSwap ends.
//
// Several tables staged into one TableSwap change together: the caller
// stages `mercenaries`, then `Pools`, and commits once.

#include <string>
#include <vector>
#include <wx/string.h>

struct TableColumn {
    std::string name; // bytes, written as a quoted identifier
    std::string type; // SQL type, e.g. "varchar(12)"
};

// The whole content of one table, built (and checked) before anything is
// sent. Each row is the parenthesised list of its values, e.g. ('1','a').
struct TableContent {
    std::vector<TableColumn> columns;
    std::vector<std::string> rows;
};

// Why an export did not happen, in words for the user: stored in `problem`
// when the caller asked for it. Always false, so that an export can end with
// `return RefuseExport(problem, ...)`.
bool RefuseExport(wxString* problem, const wxString& why);
// The reason when the server did not take the new tables: the live tables are
// then as they were.
wxString ServerRefusedExport();

// Appends one value as a single-quoted literal; `escaped` must already be
// escaped for a literal (or hold only characters that need no escaping).
void AppendLiteral(std::string& row, const std::string& escaped);

class TableSwap {
public:
    TableSwap() = default;
    ~TableSwap();
    TableSwap(const TableSwap&) = delete;
    TableSwap& operator=(const TableSwap&) = delete;

    // Writes the content into the staging table of `table` (an earlier
    // staging of the same table is replaced). False on any failure; the live
    // table is never touched here.
    bool Stage(const std::string& table, const TableContent& content);

    // Swaps every staged table into place in one statement and drops the old
    // contents. True also when nothing was staged. On failure nothing has
    // changed; the staged tables are dropped.
    bool Commit();

    // Drops every staged table that was not swapped in.
    void Discard();

    bool IsStaged(const std::string& table) const;

    // Stages the content into `swap` when the caller gathers several tables
    // into one swap, else swaps this one table in on its own.
    static bool StageOrSwap(TableSwap* swap, const std::string& table, const TableContent& content);

    static std::string StagingName(const std::string& table) { return table + "__export"; }
    static std::string PreviousName(const std::string& table) { return table + "__previous"; }

    // A statement never grows much past this many bytes.
    static constexpr size_t kStatementBytes = 1 << 20;

private:
    bool Fill(const std::string& staging, const TableContent& content);

    std::vector<std::string> staged_;
};
