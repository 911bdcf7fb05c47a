#include "levyscope/mercenary/editor_grid.h"

#include <algorithm>
#include <cfloat>
#include <charconv>

#include "levyscope/db/text.h"
#include "levyscope/mercenary/mercenary_model.h"
#include "levyscope/mercenary/number_text.h"

namespace {

// Digits and signs are ASCII: each byte becomes one character.
wxString AsciiText(const char* begin, const char* end)
{
    return wxString::FromAscii(begin, static_cast<size_t>(end - begin));
}

wxString IntText(int32_t value)
{
    char buffer[kMaxIntChars];
    return AsciiText(buffer, WriteInt(buffer, value));
}

wxString FloatText(float value)
{
    char buffer[kMaxFloatChars];
    return AsciiText(buffer, WriteFloat(buffer, value));
}

wxString IdText(int32_t id)
{
    // "%u" of the id.
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<uint32_t>(id));
    return AsciiText(buffer, result.ptr);
}

// The member of a column 2 to 7 as a double (exact for every member).
double Member(const MercValues& values, int column)
{
    switch (column) {
    case 2: return values.exp;
    case 3: return values.cost;
    case 4: return values.replenishLow;
    case 5: return values.replenishHigh;
    case 6: return values.max;
    default: return values.initial;
    }
}

int32_t& IntMember(MercValues& values, int column)
{
    switch (column) {
    case 2: return values.exp;
    case 3: return values.cost;
    case 6: return values.max;
    default: return values.initial;
    }
}

int32_t IntMember(const MercValues& values, int column)
{
    MercValues copy = values;
    return IntMember(copy, column);
}

float& FloatMember(MercValues& values, int column)
{
    return column == 4 ? values.replenishLow : values.replenishHigh;
}

float FloatMember(const MercValues& values, int column)
{
    return column == 4 ? values.replenishLow : values.replenishHigh;
}

CellEditorKind EditorOf(int column)
{
    return IsFloatColumn(column) ? CellEditorKind::Float : CellEditorKind::Integer;
}

// Columns 2 to 7 of a row: the values in their formats, their editors, and
// read-only with the editor.
void FillValueCells(EditorRow& row, const MercValues& values, bool readOnly)
{
    row.cells[2].text = IntText(values.exp);
    row.cells[3].text = IntText(values.cost);
    row.cells[4].text = FloatText(values.replenishLow);
    row.cells[5].text = FloatText(values.replenishHigh);
    row.cells[6].text = IntText(values.max);
    row.cells[7].text = IntText(values.initial);
    for (int column = kFirstValueColumn; column <= kLastValueColumn; ++column) {
        row.cells[column].readOnly = readOnly;
        row.cells[column].editor = EditorOf(column);
    }
}

CellShade CompareShade(double real, double base)
{
    if (real > base)
        return CellShade::Above;
    if (real < base)
        return CellShade::Below;
    return CellShade::Default;
}

// The new stored member for a number typed into a value cell, in a type wide
// enough that no case overflows (64-bit integers, doubles): the base row
// stores what was typed; an entry row with real values shown stores the
// difference to the base (a negative real value counts as 0); an entry row
// with relative values shown stores what was typed unless the real value
// would fall below 0, where it stores -base and sets `limited` (the cell's
// text is then rewritten).
template <typename Wide>
Wide NewMember(Wide entered, Wide base, bool baseRow, bool showReal, bool& limited)
{
    if (baseRow)
        return entered;
    if (showReal)
        return entered < 0 ? -base : entered - base;
    if (base + entered >= 0)
        return entered;
    limited = true;
    return -base;
}

// The lowest base an integer column stores: every offer of the mercenary can
// then still be limited to a real value of 0 (-base fits in 32 bits), which a
// base of -2147483648 would not allow.
constexpr int64_t kLowestIntBase = -int64_t{INT32_MAX};

} // namespace

Colour ShadeColour(CellShade shade)
{
    switch (shade) {
    case CellShade::Above: return Colour(148, 204, 206);
    case CellShade::Below:
    case CellShade::NoRegions: return Colour(255, 51, 83);
    case CellShade::Sums: return Colour(0, 255, 255);
    case CellShade::Default: break;
    }
    return Colour(255, 255, 255);
}

bool IsIntegerColumn(int column)
{
    return column == 2 || column == 3 || column == 6 || column == 7;
}

bool IsFloatColumn(int column)
{
    return column == 4 || column == 5;
}

std::vector<EditorRow> PoolRows(const Pool& pool, bool showReal, bool readOnly)
{
    const EntryList& entries = pool.Entries();
    std::vector<EditorRow> rows(entries.size() + (showReal ? 1 : 0));
    // Sums of the shown (real) values, wide enough never to overflow.
    double sumLow = 0.0;
    double sumHigh = 0.0;
    int64_t sumMax = 0;
    int64_t sumInitial = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const PoolEntry& entry = *entries[i];
        EditorRow& row = rows[i];
        row.kind = RowKind::Entry;
        row.cells[kIdColumn].text = IdText(entry.Id());
        row.cells[kNameColumn].text = entry.MercenaryName();
        const MercValues shown = showReal ? entry.RealValues() : entry.Values();
        FillValueCells(row, shown, readOnly);
        sumLow += shown.replenishLow;
        sumHigh += shown.replenishHigh;
        sumMax += shown.max;
        sumInitial += shown.initial;
    }
    if (showReal) {
        EditorRow& sums = rows.back();
        sums.kind = RowKind::Sums;
        sums.cells[4].text = FloatText(ClampToFloat(sumLow));
        sums.cells[5].text = FloatText(ClampToFloat(sumHigh));
        sums.cells[6].text = IntText(ClampToInt32(sumMax));
        sums.cells[7].text = IntText(ClampToInt32(sumInitial));
        for (EditorCell& cell : sums.cells) {
            cell.shade = CellShade::Sums;
            cell.readOnly = true;
        }
    }
    return rows;
}

std::vector<EditorRow> MercenaryRows(const Mercenary& mercenary, bool showReal, bool readOnly)
{
    const EntryList& entries = mercenary.Entries();
    const MercValues base = mercenary.UniversalValues();
    std::vector<EditorRow> rows(entries.size() + 1);
    EditorRow& baseRow = rows[0];
    baseRow.kind = RowKind::Base;
    baseRow.cells[kNameColumn].text = wxS("Base Data");
    FillValueCells(baseRow, base, readOnly);
    for (size_t i = 0; i < entries.size(); ++i) {
        const PoolEntry& entry = *entries[i];
        EditorRow& row = rows[i + 1];
        row.kind = RowKind::Entry;
        row.cells[kIdColumn].text = IdText(entry.Id());
        row.cells[kNameColumn].text = entry.PoolName();
        if (!entry.GetPool() || entry.GetPool()->RegionCount() == 0)
            row.cells[kNameColumn].shade = CellShade::NoRegions;
        const MercValues real = entry.RealValues();
        FillValueCells(row, showReal ? real : entry.Values(), readOnly);
        for (int column = kFirstValueColumn; column <= kLastValueColumn; ++column)
            row.cells[column].shade = CompareShade(Member(real, column), Member(base, column));
    }
    return rows;
}

std::optional<int32_t> EntryIdOfText(const wxString& text)
{
    // Column 0 shows "%u": digits only, at most the 32-bit unsigned range.
    const std::string bytes = TextToBytes(text);
    if (bytes.empty() || bytes.size() > 10)
        return std::nullopt;
    uint64_t value = 0;
    for (char c : bytes) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    if (value > UINT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

CellEditResult ApplyCellEdit(EditorMode mode, RowKind kind, int column, const wxString& text,
                             const MercValues& current, const MercValues& base, bool showReal)
{
    CellEditResult result;
    result.values = current;
    if (column < kFirstValueColumn || column > kLastValueColumn || kind == RowKind::Sums)
        return result;
    result.changesValue = true;
    const std::string bytes = TextToBytes(text);
    const bool baseRow = mode == EditorMode::Mercenary && kind == RowKind::Base;

    // A stored value other than the one typed, because it did not fit,
    // replaces the typed text with what a refresh shows for the cell: the
    // stored value, or the real value it gives while real values are shown.
    const bool showsReal = showReal && !baseRow;
    double stored; // the new member, for the colour
    bool limited = false;
    if (IsIntegerColumn(column)) {
        const int64_t v = NewMember<int64_t>(ReadLeadingWideInt(bytes), IntMember(base, column), baseRow,
                                             showReal, limited);
        const int32_t value = baseRow ? static_cast<int32_t>(std::clamp<int64_t>(v, kLowestIntBase, INT32_MAX))
                                      : ClampToInt32(v);
        IntMember(result.values, column) = value;
        if (limited)
            result.rewrittenText = IntText(value); // "%ld"
        else if (value != v)
            result.rewrittenText = IntText(showsReal ? AddClamped(value, IntMember(base, column)) : value);
        stored = value;
    } else {
        const double v = NewMember<double>(ReadLeadingDouble(bytes), FloatMember(base, column), baseRow, showReal,
                                           limited);
        const float value = ClampToFloat(v);
        FloatMember(result.values, column) = value;
        if (limited) {
            const std::string general = FormatGeneral(value); // "%g"
            result.rewrittenText = AsciiText(general.data(), general.data() + general.size());
        } else if (v > FLT_MAX || v < -FLT_MAX) {
            result.rewrittenText = FloatText(showsReal ? AddClamped(value, FloatMember(base, column)) : value);
        }
        stored = value;
    }
    if (mode == EditorMode::Mercenary && !baseRow)
        result.shade = stored > 0 ? CellShade::Above : CellShade::Below;
    return result;
}

CopyCellsOutcome DecideCopyCells(const std::vector<GridCellPos>& selected)
{
    if (selected.empty())
        return CopyCellsOutcome::Cleared;
    for (const GridCellPos& cell : selected) {
        if (cell.column == kIdColumn || cell.column == kNameColumn)
            return CopyCellsOutcome::Invalid;
    }
    return CopyCellsOutcome::Copied;
}

std::vector<CellWrite> PasteCellWrites(const std::vector<GridCellPos>& selected,
                                       const std::vector<GridCellPos>& copied,
                                       const std::vector<wxString>& copiedTexts)
{
    std::vector<CellWrite> writes;
    const size_t remembered = std::min(copied.size(), copiedTexts.size());
    if (remembered == 0)
        return writes;
    size_t sameRow = 0;
    while (sameRow < remembered && copied[sameRow].row == copied[0].row)
        ++sameRow;
    writes.reserve(selected.size() * sameRow);
    for (const GridCellPos& target : selected) {
        for (size_t k = 0; k < sameRow; ++k)
            writes.push_back({{target.row, copied[k].column}, copiedTexts[k]});
    }
    return writes;
}

wxString PoolNameFromInput(const wxString& input)
{
    wxString name = input;
    for (wxString::iterator it = name.begin(); it != name.end(); ++it) {
        if (*it == wxUniChar(' ') || *it == wxUniChar('\t'))
            *it = wxUniChar('_');
    }
    return name;
}
