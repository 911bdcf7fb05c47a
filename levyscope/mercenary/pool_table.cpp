// Table `Pools`: one varchar(64) column per pool, named exactly as the pool
// and in list order, holding the names of the pool's provinces from the top
// down; the table has as many rows as the largest pool has regions.
#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "levyscope/data/province_list.h"
#include "levyscope/db/database.h"
#include "levyscope/db/text.h"
#include "levyscope/mercenary/pool_list.h"
#include "levyscope/mercenary/table_swap.h"

namespace {

constexpr const char* kTable = "Pools";
constexpr size_t kColumnBytes = 64;    // a province name
constexpr size_t kIdentifierBytes = 64; // the server's limit for a column name

} // namespace

namespace {

// The fixed columns of table `mercenaries`, as the server compares column
// names: without regard to case.
const wxString kFixedColumns[] = {wxS("edu"), wxS("mercenary"), wxS("data")};

// Why one name cannot be a pool column on its own (the name rules without
// the comparison with the other pools), or empty text.
wxString PoolNameProblem(const wxString& name)
{
    if (name.empty())
        return wxS("A pool has no name.");
    if (!FitsInBytes(name))
        return wxS("The pool name \"") + name + wxS("\" holds characters the tables cannot store.");
    const std::string bytes = TextToBytes(name);
    if (bytes.size() > kIdentifierBytes)
        return wxS("The pool name \"") + name + wxS("\" is longer than 64 characters.");
    if (bytes.find('\0') != std::string::npos || bytes.back() == ' ')
        return wxS("The pool name \"") + name + wxS("\" cannot be a column name.");
    return wxString();
}

wxString UsedTwice(const wxString& name)
{
    return wxS("The pool name \"") + name + wxS("\" is used twice (letter case does not count).");
}

} // namespace

wxString PoolColumnProblem(const PoolList& pools)
{
    // The server compares column names without regard to case, so the three
    // fixed columns cannot be pool columns of `mercenaries` either.
    std::unordered_set<wxString> taken(std::begin(kFixedColumns), std::end(kFixedColumns));
    for (const auto& pool : pools.Pools()) {
        const wxString name = pool->Name();
        const wxString problem = PoolNameProblem(name);
        if (!problem.empty())
            return problem;
        if (!taken.insert(name.Lower()).second)
            return UsedTwice(name);
    }
    return wxString();
}

wxString PoolList::NameProblem(const wxString& name, const Pool* renamed) const
{
    if (name.empty())
        return wxS("The pool name is empty.");
    const wxString problem = PoolNameProblem(name);
    if (!problem.empty())
        return problem;
    const wxString lower = name.Lower();
    for (const wxString& fixed : kFixedColumns) {
        if (lower == fixed)
            return wxS("\"") + name + wxS("\" is one of the names EDU, mercenary and data that table mercenaries "
                                          "uses for its own columns (letter case does not count).");
    }
    for (const auto& pool : pools_) {
        if (pool.get() != renamed && pool->Name().Lower() == lower)
            return wxS("Another pool is already named \"") + pool->Name() + wxS("\" (letter case does not count).");
    }
    return wxString();
}

bool PoolList::ExportToDatabase(TableSwap* swap, wxString* problem) const
{
    TableContent content;
    if (!MakeTableContent(content, problem))
        return false;
    return TableSwap::StageOrSwap(swap, kTable, content) || RefuseExport(problem, ServerRefusedExport());
}

bool PoolList::MakeTableContent(TableContent& content, wxString* problem) const
{
    // A table needs at least one column.
    if (pools_.empty())
        return RefuseExport(problem, wxS("There is no pool: table Pools needs at least one."));
    if (const wxString columns = PoolColumnProblem(*this); !columns.empty())
        return RefuseExport(problem, columns);
    Database& db = Database::Instance();

    content = TableContent();
    size_t rows = 0;
    for (const auto& pool : pools_) {
        content.columns.push_back({TextToBytes(pool->Name()), "varchar(64)"});
        rows = std::max(rows, pool->RegionCount());
    }

    // Each province's name as an escaped literal, made once.
    std::unordered_map<int32_t, std::string> literals;
    content.rows.reserve(rows);
    for (size_t k = 0; k < rows; ++k) {
        std::string row = "(";
        for (size_t p = 0; p < pools_.size(); ++p) {
            if (p)
                row += ',';
            const RegionList& regions = pools_[p]->RegionsRef();
            if (k >= regions.size()) {
                row += "''";
                continue;
            }
            auto it = literals.find(regions[k]);
            if (it == literals.end()) {
                const wxString text = provinces_.NameAt(static_cast<unsigned>(regions[k]));
                const std::string name = TextToBytes(text);
                if (name.size() > kColumnBytes)
                    return RefuseExport(problem, wxS("The province name \"") + text +
                                               wxS("\" is longer than 64 characters."));
                std::string literal;
                AppendLiteral(literal, db.Escape(name));
                it = literals.emplace(regions[k], std::move(literal)).first;
            }
            row += it->second;
        }
        row += ')';
        content.rows.push_back(std::move(row));
    }
    return true;
}

bool PoolList::LoadFromDatabase()
{
    const TableRead read = ReadFromDatabase();
    return read == TableRead::Rows || read == TableRead::NoRows;
}

TableRead PoolList::ReadFromDatabase()
{
    Database& db = Database::Instance();
    if (!db.Query("DESCRIBE Pools"))
        return db.LastQueryFoundNoTable() ? TableRead::Missing : TableRead::Failed;
    unsigned rows = 0, columns = 0;
    const auto describe = db.FetchStrings(0, rows, columns);
    if (!describe || !AppendPoolsFromColumns(*describe, columns))
        return TableRead::Failed;

    if (!db.Query("SELECT * FROM Pools"))
        return TableRead::Failed;
    const auto table = db.FetchStrings(0, rows, columns);
    if (!table)
        return TableRead::Failed;
    AddRegionsFromRows(*table); // none: pools without regions
    return table->empty() ? TableRead::NoRows : TableRead::Rows;
}

bool PoolList::AppendPoolsFromColumns(const StringTable& described, unsigned columns)
{
    if (columns < 1)
        return false;
    for (const auto& row : described)
        AppendPool(BytesToText(row[0]));
    return true;
}

void PoolList::AddRegionsFromRows(const StringTable& rows)
{
    if (rows.empty())
        return;
    // Province names to indices, the first province of a name winning.
    std::unordered_map<std::string, int32_t> indexOf;
    for (unsigned i = 0; i < provinces_.Count(); ++i)
        indexOf.emplace(TextToBytes(provinces_.NameAt(i)), static_cast<int32_t>(i));

    for (const auto& row : rows) {
        for (size_t j = 0; j < row.size() && j < pools_.size(); ++j) {
            if (row[j].empty())
                continue;
            const auto it = indexOf.find(row[j]);
            if (it != indexOf.end())
                pools_[j]->AddRegion(it->second);
        }
    }
}
