/*
 * Holds one faction's unit records and answers the dialogs' questions about them: lookup and
 * selection by name, filtering by MIC complex and level, and per-province counts turned into
 * highlight colours. Records come from the faction's database table (columns described and mapped
 * to provinces, then rows appended) or from the unit data file. In that file, list records follow
 * a count byte and are read and written in sequence. FilterChoice parses the filter texts once, so
 * each record test is a few comparisons. The selection is an index into the deque and is checked
 * against its size on every use.
 */
#include "levyscope/data/faction_unit_list.h"

#include <algorithm>

#include "levyscope/data/binary_file.h"
#include "levyscope/data/province_columns.h"
#include "levyscope/data/province_list.h"
#include "levyscope/data/user_interface.h"
#include "levyscope/db/cell.h"
#include "levyscope/db/database.h"
#include "levyscope/db/text.h"

namespace {

// The filter choices read once per filter rather than once per record.
struct FilterChoice {
    enum class Complex { Any, Native, Regional, Number };
    Complex complex = Complex::Any;
    // Used only for Complex::Number; a value of -1 there passes every complex.
    int complexNumber = -1;
    bool anyLevel = true;
    unsigned level = 0;
    bool exact = false;

    FilterChoice(const wxString& micComplex, const wxString& micLevel, bool exactLevel)
        : exact(exactLevel)
    {
        if (micComplex == wxS("ALL")) {
            complex = Complex::Any;
        } else if (micComplex == wxS("Native")) {
            complex = Complex::Native;
        } else if (micComplex == wxS("Regional")) {
            complex = Complex::Regional;
        } else {
            complex = Complex::Number;
            // Any text other than the three names is taken as a complex number.
            complexNumber = CellToInt(TextToBytes(micComplex));
        }
        // "ALL" reads as level -1, so a typed -1 passes every level too.
        const int levelNumber = micLevel == wxS("ALL") ? -1 : CellToInt(TextToBytes(micLevel));
        anyLevel = levelNumber == -1;
        // For "ALL" the cast yields a huge unsigned value, but anyLevel makes Passes skip the
        // level test. Any other negative number also becomes a very large value, which as an upper
        // bound passes every level.
        level = static_cast<unsigned>(levelNumber);
    }

    bool Passes(const UnitRecord& unit) const
    {
        if (!anyLevel) {
            const unsigned l = unit.FilterLevel();
            // Exact mode needs equality; otherwise level is an upper bound. With level 3, filter
            // levels 0 to 3 pass and 4 fails.
            if (exact ? l != level : l > level)
                return false;
        }
        const int c = unit.MicComplex();
        switch (complex) {
        case Complex::Any: return true;
        // Complex 25 is Regional but not Native, and 13 to 19 and 27 to 29 pass neither.
        case Complex::Native: return c <= 12 || c >= 30;
        case Complex::Regional: return c >= 20 && c <= 26;
        case Complex::Number: return complexNumber == -1 || c == complexNumber;
        }
        return false;
    }
};

const ProvinceColumnRules& UnitTableRules()
{
    // A function-local static, so it is built on the first call and shared by every later
    // MapColumns.
    static const ProvinceColumnRules rules{0, 4, {"UNIT_NAME", "EDU", "MIC_C", "MIC"}};
    return rules;
}

} // namespace

FactionUnitList::FactionUnitList(const wxString& factionName, const std::string& tableName)
    : tableName_(tableName), factionName_(factionName)
{
}

UnitRecord* FactionUnitList::FindUnit(const wxString& name)
{
    for (UnitRecord& unit : units_) {
        if (unit.Name() == name)
            return &unit;
    }
    return nullptr;
}

const UnitRecord* FactionUnitList::FindUnit(const wxString& name) const
{
    // Reuses the mutable search; the pointer it finds is handed out only as const.
    return const_cast<FactionUnitList*>(this)->FindUnit(name);
}

UnitRecord* FactionUnitList::SelectUnit(const wxString& name)
{
    for (size_t i = 0; i < units_.size(); ++i) {
        if (units_[i].Name() == name) {
            // Only the index is stored, and ValidSelection checks it again on every use.
            selected_ = static_cast<int>(i);
            return &units_[i];
        }
    }
    return nullptr;
}

UnitRecord* FactionUnitList::SelectedUnit()
{
    return ValidSelection() ? &units_[static_cast<size_t>(selected_)] : nullptr;
}

wxString FactionUnitList::SelectedUnitName() const
{
    return ValidSelection() ? units_[static_cast<size_t>(selected_)].Name() : wxString();
}

uint8_t FactionUnitList::ToggleSelectedFlag(unsigned province)
{
    UnitRecord* unit = SelectedUnit();
    // Without a valid selection nothing changes and the answer is 0.
    return unit ? unit->ToggleFlag(province) : 0;
}

bool FactionUnitList::CopySelected(UnitRecord& out) const
{
    if (!ValidSelection())
        return false;
    out = units_[static_cast<size_t>(selected_)];
    return true;
}

void FactionUnitList::AddOrReplace(const UnitRecord& record)
{
    // The whole record is overwritten, including its modified mark, so the mark is set again
    // afterwards.
    if (UnitRecord* existing = FindUnit(record.Name())) {
        *existing = record;
        existing->SetModified(true);
        return;
    }
    Append(record);
}

UnitRecord& FactionUnitList::AddUnit(const wxString& name, unsigned flagCount)
{
    // Unlike Append, the new unit becomes the selection: its index is the last one.
    UnitRecord& unit = Append(UnitRecord(name, flagCount));
    selected_ = static_cast<int>(units_.size() - 1);
    return unit;
}

UnitRecord& FactionUnitList::Append(const UnitRecord& record)
{
    // Growing a deque at the back keeps references to earlier records valid, so pointers held by
    // dialogs survive.
    units_.push_back(record);
    return units_.back();
}

wxArrayString FactionUnitList::UnitNames() const
{
    wxArrayString names;
    names.reserve(units_.size());
    for (const UnitRecord& unit : units_)
        names.push_back(unit.Name());
    return names;
}

std::vector<UnitRecord> FactionUnitList::Filter(const wxString& micComplex,
                                                const wxString& micLevel, bool exact) const
{
    std::vector<UnitRecord> result;
    // An empty choice passes nothing, so it is checked before FilterChoice parses anything.
    if (micComplex.empty() || micLevel.empty())
        return result;
    const FilterChoice choice(micComplex, micLevel, exact);
    for (const UnitRecord& unit : units_) {
        if (choice.Passes(unit))
            result.push_back(unit);
    }
    return result;
}

wxArrayString FactionUnitList::FilteredNames(const wxString& micComplex, const wxString& micLevel,
                                             bool exact) const
{
    wxArrayString names;
    if (micComplex.empty() || micLevel.empty())
        return names;
    const FilterChoice choice(micComplex, micLevel, exact);
    for (const UnitRecord& unit : units_) {
        if (choice.Passes(unit))
            names.push_back(unit.Name());
    }
    return names;
}

std::vector<UnitRecord> FactionUnitList::UnitsInProvince(int province, const wxString& micComplex,
                                                         const wxString& micLevel, bool exact) const
{
    std::vector<UnitRecord> result;
    if (micComplex.empty() || micLevel.empty())
        return result;
    const FilterChoice choice(micComplex, micLevel, exact);
    // A unit counts here only if it passes the filter and has the flag of this province set.
    const unsigned index = static_cast<unsigned>(province);
    for (const UnitRecord& unit : units_) {
        if (choice.Passes(unit) && unit.FlagAt(index))
            result.push_back(unit);
    }
    return result;
}

std::vector<int> FactionUnitList::MicComplexes() const
{
    std::vector<int> complexes;
    for (const UnitRecord& unit : units_) {
        // Searching the found complexes instead of using a set keeps the order of first
        // occurrence.
        if (std::find(complexes.begin(), complexes.end(), unit.MicComplex()) == complexes.end())
            complexes.push_back(unit.MicComplex());
    }
    return complexes;
}

Colour FactionUnitList::CountColour(unsigned count)
{
    // For 1 to 4 the colour runs from red to yellow: count 1 gives (255,60,0), and 4 gives
    // (255,240,0). Above 4, green is full and red is 375 minus 40 per count, capped at 10: 5 gives
    // 175, 9 gives 15, and 10 or more gives 0.
    if (count <= 4)
        return Colour(255, static_cast<uint8_t>(60 * count), 0);
    const int red = 375 - 40 * static_cast<int>(std::min(count, 10u));
    return Colour(static_cast<uint8_t>(std::max(red, 0)), 255, 0);
}

HighlightList FactionUnitList::CountColours(const wxString& micComplex, const wxString& micLevel,
                                            bool exact) const
{
    HighlightList highlights;
    const std::vector<UnitRecord> filtered = Filter(micComplex, micLevel, exact);
    if (filtered.empty())
        return highlights;
    // The first unit's flag count decides which provinces are counted.
    const unsigned n = filtered.front().FlagCount();
    if (n < 1)
        return highlights;
    std::vector<unsigned> counts(n, 0);
    for (const UnitRecord& unit : filtered) {
        // A unit with fewer flags counts only its own, and flags beyond the first unit's count are
        // ignored.
        const unsigned limit = std::min(n, unit.FlagCount());
        const uint8_t* flags = unit.Flags();
        for (unsigned j = 0; j < limit; ++j)
            counts[j] += flags[j] != 0;
    }
    for (unsigned j = 0; j < n; ++j) {
        if (counts[j] > 0)
            highlights.emplace_back(CountColour(counts[j]), static_cast<int32_t>(j));
    }
    return highlights;
}

bool FactionUnitList::LoadFromDatabase(const ProvinceList& provinces)
{
    // A second call does not query again, so rows are not appended twice after a successful load.
    if (loaded_)
        return true;
    auto progress = CurrentUi().StartProgress(wxS("Database Interaction."), wxS("Getting data..."), 100);
    // The selection is cleared before any statement runs, so even a failed load leaves nothing
    // selected.
    selected_ = -1;

    Database& db = Database::Instance();
    // The table name is quoted as an identifier before it goes into the statement text.
    const std::string table = QuoteIdentifier(tableName_);
    if (!db.Query("DESCRIBE " + table))
        return false;
    unsigned rows = 0, columns = 0;
    const auto described = db.FetchStrings(0, rows, columns);
    if (!described)
        return false;
    // The map is built from the DESCRIBE answer and applied to the SELECT rows by column position.
    const std::vector<int> columnMap = MapColumns(*described, provinces);
    progress->Update(40);

    // A failed SELECT (the table vanished, no right to read it) is left for
    // the next use to try again rather than showing the faction as empty.
    if (!db.Query("SELECT * FROM " + table))
        return false;
    // Each record is built from its row where the client library holds it.
    if (!db.VisitRows(0, rows, columns,
                      [&](const CellRow& row) { AppendRow(row, columns, columnMap); }))
        return false;
    progress->Update(90);
    // The flag is set only after both statements and the row visit succeed.
    loaded_ = true;
    return true;
}

std::vector<int> FactionUnitList::MapColumns(const StringTable& described,
                                             const ProvinceList& provinces)
{
    return MapProvinceColumns(described, provinces, UnitTableRules());
}

void FactionUnitList::AppendRows(const StringTable& rows, unsigned columns,
                                 const std::vector<int>& columnMap)
{
    CellRow cells;
    for (const auto& row : rows) {
        // One CellRow is reused across rows, and each row's strings are copied into it.
        cells.assign(row.begin(), row.end());
        AppendRow(cells, columns, columnMap);
    }
}

void FactionUnitList::AppendRow(const CellRow& row, unsigned columns, const std::vector<int>& columnMap)
{
    UnitRecord& unit =
        units_.emplace_back(row.empty() ? wxString() : BytesToText(row[0].data(), row[0].size()));
    unit.FromRow(row, columns, columnMap);
}

wxString FactionUnitList::ExportText() const
{
    const wxString table = BytesToText(tableName_);
    wxString text;
    for (const UnitRecord& unit : units_) {
        const wxString line = unit.ExportLine();
        // Records whose export line is empty add nothing to the text.
        if (line.empty())
            continue;
        text += table;
        text += wxS('\t');
        text += line;
        text += wxS('\n');
    }
    return text;
}

bool FactionUnitList::WriteToFile(AtomicFileWriter& out) const
{
    // A closed writer or too many units is refused before any byte of this list is written.
    if (!out.IsOpen() || units_.size() > kMaxFileUnits)
        return false;
    out.WriteField(TextToBytes(factionName_), kNameWidth);
    // The check above keeps the count within 16 bits, so the cast loses nothing.
    out.WriteU16(static_cast<uint16_t>(units_.size()));
    for (const UnitRecord& unit : units_) {
        if (!unit.WriteToFile(out))
            return false;
    }
    return true;
}

bool FactionUnitList::ReadFromFile(BinaryReader& in)
{
    std::string name;
    uint16_t count;
    if (!in.ReadField(kNameWidth, name) || !in.ReadU16(count))
        return false;
    // The file keeps no table name; local mode names both by the faction.
    factionName_ = BytesToText(name);
    // The table name keeps the field's raw bytes, while the faction name is the converted text.
    tableName_ = name;
    for (unsigned i = 0; i < count; ++i) {
        // The record is added before it is read, so a failed read leaves it partly filled in the
        // list, with loaded_ still false.
        units_.emplace_back();
        if (!units_.back().ReadFromFile(in))
            return false;
    }
    loaded_ = true;
    return true;
}

bool SaveUnitFile(const wxString& path, const FactionUnitLists& lists)
{
    // Too many lists are refused before Open, so no temporary file is created.
    if (lists.size() > kMaxUnitFileLists)
        return false;
    AtomicFileWriter out;
    if (!out.Open(path))
        return false;
    // After the check above, the cast to one byte is exact.
    out.WriteU8(static_cast<uint8_t>(lists.size()));
    for (const auto& list : lists) {
        if (!list->WriteToFile(out))
            return false; // the writer drops its temporary file
    }
    return out.Commit();
}

bool LoadUnitFile(const wxString& path, FactionUnitLists& lists)
{
    BinaryReader in;
    uint8_t count;
    if (!in.Open(path) || !in.ReadU8(count))
        return false;
    for (unsigned i = 0; i < count; ++i) {
        // The list is appended before it is read, so after a failure it stays in lists too, partly
        // filled.
        lists.push_back(std::make_unique<FactionUnitList>(wxString(), std::string()));
        if (!lists.back()->ReadFromFile(in))
            return false;
    }
    return true;
}
