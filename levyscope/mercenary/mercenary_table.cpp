// Table `mercenaries`: the columns EDU, mercenary and data, then one column
// per pool named exactly as the pool, in list order, all varchar(12) but the
// name (varchar(256)). Each mercenary is a block of seven rows: a row of
// "Yes"/"No" flags (has an entry in the pool), then one row per value in the
// order exp, cost, replenish low, replenish high, max, initial, with the base
// value in `data` and the first entry's relative value (or zero) in each
// pool column.
#include <functional>
#include <optional>
#include <unordered_map>

#include "levyscope/db/database.h"
#include "levyscope/db/text.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/number_text.h"
#include "levyscope/mercenary/table_swap.h"
#include "levyscope/mercenary/unit_names.h"

namespace {

constexpr const char* kTable = "mercenaries";
constexpr size_t kValueBytes = 12;
constexpr size_t kNameBytes = 256;
constexpr int kValueRows = 6;
constexpr size_t kFixedColumns = 3;

bool IsFloatMember(int member)
{
    return member == 2 || member == 3;
}

void AppendMember(std::string& out, const MercValues& values, int member)
{
    switch (member) {
    case 0: AppendInt(out, values.exp); break;
    case 1: AppendInt(out, values.cost); break;
    case 2: AppendFloat(out, values.replenishLow); break;
    case 3: AppendFloat(out, values.replenishHigh); break;
    case 4: AppendInt(out, values.max); break;
    default: AppendInt(out, values.initial); break;
    }
}

// Appends the member as a quoted cell; false when it is longer than a value
// column holds (the server would refuse or cut it).
bool AppendMemberCell(std::string& row, const MercValues& values, int member)
{
    row += ",'";
    const size_t start = row.size();
    AppendMember(row, values, member);
    const bool fits = row.size() - start <= kValueBytes;
    row += '\'';
    return fits;
}

void SetMember(MercValues& values, int member, int32_t integer, float real)
{
    switch (member) {
    case 0: values.exp = integer; break;
    case 1: values.cost = integer; break;
    case 2: values.replenishLow = real; break;
    case 3: values.replenishHigh = real; break;
    case 4: values.max = integer; break;
    default: values.initial = integer; break;
    }
}

// A base value: the cell's leading number, 0 without one.
void ReadBaseMember(MercValues& values, int member, const std::string& cell)
{
    if (IsFloatMember(member))
        SetMember(values, member, 0, ReadLeadingFloat(cell));
    else
        SetMember(values, member, ReadLeadingInt(cell), 0.0f);
}

// A relative value is taken only from a cell that is one whole number; any
// other cell leaves that member at zero.
void ReadRelativeMember(MercValues& values, int member, const std::string& cell)
{
    if (IsFloatMember(member)) {
        if (const auto real = ReadWholeFloat(cell))
            SetMember(values, member, 0, *real);
    } else if (const auto integer = ReadWholeInt(cell)) {
        SetMember(values, member, *integer, 0.0f);
    }
}

using EntryOfPool = std::unordered_map<const Pool*, const PoolEntry*>;

// The mercenary's entries that the pool columns show: the first, in entry
// order, in each pool. Every further one in a pool goes to `leftOut`.
void FindStoredEntries(const Mercenary& mercenary, EntryOfPool& stored,
                       const std::function<void(const PoolEntry&)>& leftOut = {})
{
    stored.clear();
    for (const PoolEntry* entry : mercenary.Entries()) {
        if (!stored.emplace(entry->GetPool(), entry).second && leftOut)
            leftOut(*entry);
    }
}

} // namespace

std::vector<LeftOutOffer> MercenaryList::OffersLeftOutOfTable() const
{
    std::vector<LeftOutOffer> leftOut;
    EntryOfPool stored;
    for (const auto& mercenary : mercenaries_) {
        FindStoredEntries(*mercenary, stored, [&](const PoolEntry& entry) {
            leftOut.push_back({mercenary->Name(), entry.PoolName(), entry.Id()});
        });
    }
    return leftOut;
}

bool MercenaryList::ExportToDatabase(TableSwap* swap, wxString* problem) const
{
    TableContent content;
    if (!MakeTableContent(content, problem))
        return false;
    return TableSwap::StageOrSwap(swap, kTable, content) || RefuseExport(problem, ServerRefusedExport());
}

bool MercenaryList::MakeTableContent(TableContent& content, wxString* problem) const
{
    if (const wxString columns = PoolColumnProblem(*pools_); !columns.empty())
        return RefuseExport(problem, columns);
    Database& db = Database::Instance();
    const auto& pools = pools_->Pools();

    content = TableContent();
    content.columns = {{"EDU", "varchar(12)"}, {"mercenary", "varchar(256)"}, {"data", "varchar(12)"}};
    for (const auto& pool : pools)
        content.columns.push_back({TextToBytes(pool->Name()), "varchar(12)"});

    // The cells of a pool the mercenary has no entry in, one per row.
    static const char* const kAbsent[1 + kValueRows] = {
        ",'No'", ",'0'", ",'0'", ",'0.000000'", ",'0.000000'", ",'0'", ",'0'"};

    content.rows.reserve(mercenaries_.size() * (1 + kValueRows));
    EntryOfPool firstEntry;
    std::vector<const PoolEntry*> entryOfColumn(pools.size());
    for (const auto& mercenary : mercenaries_) {
        const std::string name = TextToBytes(mercenary->Name());
        if (name.size() > kNameBytes)
            return RefuseExport(problem, wxS("The mercenary name \"") + mercenary->Name() +
                                       wxS("\" is longer than 256 characters."));
        const auto valueTooLong = [&] {
            return RefuseExport(problem, wxS("A value of the mercenary \"") + mercenary->Name() +
                                       wxS("\" is longer than the 12 characters its column holds."));
        };
        // Pool names are distinct (checked above), so the entry a pool column
        // shows is the first one, in entry order, in that very pool.
        FindStoredEntries(*mercenary, firstEntry);
        for (size_t p = 0; p < pools.size(); ++p) {
            const auto it = firstEntry.find(pools[p].get());
            entryOfColumn[p] = it == firstEntry.end() ? nullptr : it->second;
        }

        std::string lead = "(";
        AppendLiteral(lead, FormatInt(mercenary->Id()));
        lead += ',';
        AppendLiteral(lead, db.Escape(name));

        std::string flags = lead + ",'Yes'";
        for (const PoolEntry* entry : entryOfColumn)
            flags += entry ? ",'Yes'" : kAbsent[0];
        flags += ')';
        content.rows.push_back(std::move(flags));

        const MercValues base = mercenary->UniversalValues();
        for (int member = 0; member < kValueRows; ++member) {
            std::string row = lead;
            if (!AppendMemberCell(row, base, member))
                return valueTooLong();
            for (const PoolEntry* entry : entryOfColumn) {
                if (!entry)
                    row += kAbsent[1 + member];
                else if (!AppendMemberCell(row, entry->Values(), member))
                    return valueTooLong();
            }
            row += ')';
            content.rows.push_back(std::move(row));
        }
    }
    return true;
}

bool MercenaryList::LoadFromDatabase()
{
    return ReadFromDatabase() == TableRead::Rows;
}

MercenaryList::TableRead MercenaryList::ReadFromDatabase()
{
    Database& db = Database::Instance();
    if (!db.Query("DESCRIBE mercenaries"))
        return db.LastQueryFoundNoTable() ? TableRead::Missing : TableRead::Failed;
    unsigned rows = 0, columns = 0;
    const auto describe = db.FetchStrings(0, rows, columns);
    if (!describe)
        return TableRead::Failed;
    const auto poolNames = PoolColumnNames(*describe, columns);
    if (!poolNames)
        return TableRead::Failed;

    if (!db.Query("SELECT * FROM mercenaries"))
        return TableRead::Failed;
    const auto table = db.FetchStrings(0, rows, columns);
    if (!table || columns < kFixedColumns)
        return TableRead::Failed;
    if (table->empty())
        return TableRead::NoRows;
    return LoadFromRows(*poolNames, *table, columns) ? TableRead::Rows : TableRead::Failed;
}

std::optional<std::vector<wxString>> MercenaryList::PoolColumnNames(const StringTable& described,
                                                                    unsigned columns)
{
    if (described.size() < kFixedColumns || columns < 1)
        return std::nullopt;
    std::vector<wxString> poolNames;
    for (size_t i = kFixedColumns; i < described.size(); ++i)
        poolNames.push_back(BytesToText(described[i][0]));
    return poolNames;
}

bool MercenaryList::LoadFromRows(const std::vector<wxString>& poolNames, const StringTable& rows,
                                 unsigned columns)
{
    // Every row the walk reads needs its three fixed cells.
    if (rows.empty() || columns < kFixedColumns)
        return false;

    // The pool of each pool column, looked up once (first pool of a name).
    const size_t poolColumns = std::min(poolNames.size(), size_t{columns} - kFixedColumns);
    std::unordered_map<wxString, Pool*> poolByName;
    for (const auto& pool : pools_->Pools())
        poolByName.emplace(pool->Name(), pool.get());
    std::vector<Pool*> poolOfColumn(poolColumns, nullptr);
    for (size_t j = 0; j < poolColumns; ++j) {
        const auto it = poolByName.find(poolNames[j]);
        if (it != poolByName.end())
            poolOfColumn[j] = it->second;
    }

    const StringTable& cells = rows;
    for (size_t r = 0; r < cells.size();) {
        const std::optional<int32_t> id = ReadWholeInt(cells[r][0]);
        if (!id) {
            ++r;
            continue;
        }
        if (cells.size() - r <= static_cast<size_t>(kValueRows))
            break; // a block cut off at the end is not loaded

        auto mercenary = std::make_unique<Mercenary>();
        mercenary->SetName(BytesToText(cells[r][1]));
        mercenary->SetId(*id);
        MercValues base;
        for (int member = 0; member < kValueRows; ++member)
            ReadBaseMember(base, member, cells[r + 1 + member][2]);
        mercenary->SetUniversalValues(base);
        if (unitNames_) {
            if (const UnitName* unit = unitNames_->Lookup(*id))
                mercenary->SetEduType(unit->eduType);
        }
        Mercenary* added = Append(std::move(mercenary));

        for (size_t j = 0; j < poolColumns; ++j) {
            if (!poolOfColumn[j] || cells[r][kFixedColumns + j] != "Yes")
                continue;
            MercValues relative;
            for (int member = 0; member < kValueRows; ++member)
                ReadRelativeMember(relative, member, cells[r + 1 + member][kFixedColumns + j]);
            added->SetEntryValues(added->AddEntry(poolOfColumn[j]), relative);
        }
        r += 1 + kValueRows;
    }
    return true;
}
