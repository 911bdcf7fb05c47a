/*
 * Holds each faction's per-province byte array and the list that loads, saves and queries those
 * arrays. A Government gets its bytes from a table row through FromRow, from a file record through
 * ReadFromFile, or directly through SetBytes. Each of these paths ends in SetBytes, which keeps
 * the homeland and expansion counts in step with the bytes. GovernmentList owns its governments
 * and turns a faction's shown name into its key through the faction table. It then answers
 * per-province questions, or builds highlight lists that ShowOnMap hands to the map view. The
 * governments file is one count byte followed by one record per government.
 */
#include "levyscope/data/government.h"

#include <algorithm>

#include "levyscope/data/binary_file.h"
#include "levyscope/data/faction_table.h"
#include "levyscope/data/province_columns.h"
#include "levyscope/data/province_list.h"
#include "levyscope/db/database.h"
#include "levyscope/db/text.h"

Government::Government(const wxString& name) : name_(name) {}

void Government::SetBytes(std::vector<uint8_t> bytes)
{
    provinces_ = std::move(bytes);
    // The counts are taken once here, so HomelandCount and ExpansionCount need no walk over the
    // bytes.
    homelandCount_ = static_cast<unsigned>(std::count(provinces_.begin(), provinces_.end(), kHomeland));
    expansionCount_ = static_cast<unsigned>(std::count(provinces_.begin(), provinces_.end(), kExpansion));
}

bool Government::IsHomelandAt(unsigned province) const
{
    // An index past the array answers false rather than reading outside it, so a province beyond
    // the government's bytes counts as neither homeland nor expansion.
    return province < provinces_.size() && provinces_[province] == kHomeland;
}

bool Government::IsExpansionAt(unsigned province) const
{
    return province < provinces_.size() && provinces_[province] == kExpansion;
}

// Collects every index whose byte passes test, in ascending order; the captureless lambdas below
// convert to this function pointer.
std::vector<int> Government::IndicesWhere(bool (*test)(uint8_t)) const
{
    std::vector<int> indices;
    for (size_t i = 0; i < provinces_.size(); ++i) {
        if (test(provinces_[i]))
            indices.push_back(static_cast<int>(i));
    }
    return indices;
}

std::vector<int> Government::Homelands() const
{
    return IndicesWhere([](uint8_t b) { return b == kHomeland; });
}

std::vector<int> Government::Expansions() const
{
    return IndicesWhere([](uint8_t b) { return b == kExpansion; });
}

std::vector<int> Government::Others() const
{
    // Both kNoColumn and kOther bytes land here, so provinces that had no table column also show
    // as others.
    return IndicesWhere([](uint8_t b) { return b != kHomeland && b != kExpansion; });
}

bool Government::FromRow(const std::vector<std::string>& row, unsigned columnCount,
                         const std::vector<int>& columnMap)
{
    // Cells past the row's end or past the column count are never touched; with no cells at all
    // the name is empty.
    const size_t cells = std::min<size_t>(columnCount, row.size());
    name_ = cells > 0 ? BytesToText(row[0]) : wxString();

    // One byte per province column; a missing or unmatched column leaves the
    // provinces after it at higher indices, so the array covers them all.
    size_t count = columnCount > 1 ? columnCount - 1 : 0;
    // Example: columnCount 4 with a four-cell row and columnMap {-1, 5, -1, 2}. count starts at 3,
    // column 1 raises it to 6 and column 3 leaves it there. The six bytes start blank, then byte 5
    // takes row[1] and byte 2 takes row[3].
    const size_t mapped = std::min(cells, columnMap.size());
    for (size_t i = 1; i < mapped; ++i) {
        if (columnMap[i] >= 0)
            count = std::max(count, static_cast<size_t>(columnMap[i]) + 1);
    }
    std::vector<uint8_t> bytes(count, kNoColumn);
    for (size_t i = 1; i < mapped; ++i) {
        if (columnMap[i] < 0)
            continue;
        const std::string& cell = row[i];
        // Only the exact texts "H" and "E" match; any other text, including an empty cell, becomes
        // kOther.
        bytes[static_cast<size_t>(columnMap[i])] =
            cell == "H" ? kHomeland : cell == "E" ? kExpansion : kOther;
    }
    SetBytes(std::move(bytes));
    return true;
}

bool Government::WriteToFile(AtomicFileWriter& out) const
{
    if (!out.IsOpen() || provinces_.size() > kMaxFileProvinces)
        return false;
    // Record layout: the name in a kNameWidth-byte field, one count byte, then that many province
    // bytes; ReadFromFile reads in the same order.
    out.WriteField(TextToBytes(name_), kNameWidth);
    out.WriteU8(static_cast<uint8_t>(provinces_.size()));
    out.Write(provinces_.data(), provinces_.size());
    return true;
}

bool Government::ReadFromFile(BinaryReader& in)
{
    std::string name;
    uint8_t count;
    if (!in.ReadField(kNameWidth, name) || !in.ReadU8(count))
        return false;
    std::vector<uint8_t> bytes(count);
    // A zero count reads nothing and leaves an empty array.
    if (count > 0 && !in.Read(bytes.data(), count))
        return false;
    // The government changes only after every read has succeeded.
    name_ = BytesToText(name);
    SetBytes(std::move(bytes));
    return true;
}

GovernmentList::GovernmentList(const ProvinceList& provinces, const FactionTable& factions)
    : provinces_(provinces), factions_(factions)
{
}

void GovernmentList::Add(const Government& government)
{
    governments_.push_back(std::make_unique<Government>(government));
}

bool GovernmentList::LoadFromFile(const wxString& path)
{
    BinaryReader in;
    uint8_t count;
    if (!in.Open(path) || !in.ReadU8(count))
        return false;
    for (unsigned i = 0; i < count; ++i) {
        auto government = std::make_unique<Government>();
        // A short record stops the load, and the governments read before it stay in the list.
        if (!government->ReadFromFile(in))
            return false;
        governments_.push_back(std::move(government));
    }
    return true;
}

bool GovernmentList::LoadFromDatabase()
{
    Database& db = Database::Instance();
    // DESCRIBE yields one row per table column, in column order, with the column's name in the
    // first cell; columnMap is indexed by that position, and SELECT * returns cells in the same
    // order.
    if (!db.Query("DESCRIBE governments"))
        return false;
    unsigned rows = 0, columns = 0;
    const auto described = db.FetchStrings(0, rows, columns);
    if (!described)
        return false;
    const std::vector<int> columnMap = MapColumns(*described);

    if (!db.Query("SELECT * FROM governments"))
        return false;
    // columns now takes the width of the SELECT result, which FromRow uses to bound each row.
    const auto data = db.FetchStrings(0, rows, columns);
    return data && AddFromRows(*data, columns, columnMap);
}

std::vector<int> GovernmentList::MapColumns(const StringTable& described) const
{
    // Column 0 holds the government's name, so it is neither looked up nor mapped; every later
    // column is expected to name a province.
    static const ProvinceColumnRules rules{1, 1, {}};
    return MapProvinceColumns(described, provinces_, rules);
}

bool GovernmentList::AddFromRows(const StringTable& rows, unsigned columns,
                                 const std::vector<int>& columnMap)
{
    if (rows.empty())
        return false;
    for (const auto& row : rows) {
        auto government = std::make_unique<Government>();
        government->FromRow(row, columns, columnMap);
        governments_.push_back(std::move(government));
    }
    return true;
}

bool GovernmentList::SaveToFile(const wxString& path) const
{
    if (governments_.size() > kMaxFileCount)
        return false;
    AtomicFileWriter out;
    if (!out.Open(path))
        return false;
    // The cast cannot truncate, because the size was checked against kMaxFileCount above.
    out.WriteU8(static_cast<uint8_t>(governments_.size()));
    for (const auto& government : governments_) {
        if (!government->WriteToFile(out))
            return false; // the writer drops its temporary file
    }
    return out.Commit();
}

const Government* GovernmentList::Find(const wxString& factionName) const
{
    // The shown name is turned into a key once; when several governments carry that key, the first
    // one wins.
    const wxString key = factions_.KeyOf(factionName);
    for (const auto& government : governments_) {
        if (government->Name() == key)
            return government.get();
    }
    return nullptr;
}

bool GovernmentList::IsHomeland(unsigned province, const wxString& factionName) const
{
    const Government* government = Find(factionName);
    return government && government->IsHomelandAt(province);
}

bool GovernmentList::IsExpansion(unsigned province, const wxString& factionName) const
{
    const Government* government = Find(factionName);
    return government && government->IsExpansionAt(province);
}

HighlightList GovernmentList::Highlights(const wxString& factionName, bool homeland,
                                         bool expansion, bool other) const
{
    HighlightList list;
    if (!map_)
        return list;
    const Government* government = Find(factionName);
    if (!government)
        return list;
    auto append = [&list](const std::vector<int>& indices, const Colour& colour) {
        for (int index : indices)
            list.emplace_back(colour, index);
    };
    // The three blocks are disjoint, since each province byte falls into exactly one of them, so
    // no province gets two entries.
    if (homeland)
        append(government->Homelands(), kHomelandColour);
    if (expansion)
        append(government->Expansions(), kExpansionColour);
    if (other)
        append(government->Others(), kOtherColour);
    return list;
}

void GovernmentList::ShowOnMap(const wxString& factionName, bool homeland, bool expansion,
                               bool other) const
{
    // Without a map, no highlight list is built at all.
    if (map_)
        map_->HighlightProvinces(Highlights(factionName, homeland, expansion, other));
}
