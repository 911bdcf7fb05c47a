/*
 * Sorting of unit rows compares one field, picked by the sort state's column, and returns -1, 0 or
 * 1. Names are lower-cased by a fixed table, so the order does not depend on the user's locale.
 * The same file builds clipboard text from selected rows and card file paths from EDU numbers.
 */
#include "levyscope/ui/unit_rows.h"

#include "levyscope/data/unit_record.h"

namespace {

// Lower case over the characters that names can hold (each byte of a name is
// one ISO-8859-1 character): ASCII letters and the accented capitals. Done
// here rather than through the C library, whose answer would follow the
// user's locale.
wxUniChar::value_type LowerCase(wxUniChar::value_type c)
{
    // 0xD7 sits inside the accented capitals but is not a letter, so it is kept as it is. Each
    // capital's lower case is 0x20 above it, e.g. 'A' 0x41 gives 'a' 0x61.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    return c;
}

int CompareNames(const wxString& a, const wxString& b)
{
    wxString::const_iterator i = a.begin();
    wxString::const_iterator j = b.begin();
    for (; i != a.end() && j != b.end(); ++i, ++j) {
        const auto x = LowerCase((*i).GetValue());
        const auto y = LowerCase((*j).GetValue());
        if (x != y)
            return x < y ? -1 : 1;
    }
    // The loop stops at the shorter string's end. If a ended there too, the names are equal or a
    // is a prefix of b and comes first, e.g. "Ab" before "abc".
    if (i == a.end())
        return j == b.end() ? 0 : -1;
    return 1;
}

template <typename T>
int Order(T a, T b)
{
    // Only operator< is used, so two values where neither is less than the other count as equal.
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

void UnitSortState::Click(int clickedColumn)
{
    if (clickedColumn == column) {
        ascending = !ascending;
    } else {
        // column starts at -1, so the first click always takes this branch and sorts ascending.
        column = clickedColumn;
        ascending = true;
    }
}

float UnitSortLevel(int micLevel)
{
    const unsigned level = static_cast<unsigned>(micLevel);
    if (level <= 10)
        return static_cast<float>(level);
    // Example: level 12 gives 2.5, between levels 2 and 3.
    return static_cast<float>(level) - 9.5f;
}

int CompareUnitRows(const UnitRecord& a, const UnitRecord& b, const UnitSortState& state)
{
    int order = 0;
    switch (state.column) {
    case kSortByName:
        order = CompareNames(a.Name(), b.Name());
        break;
    case kSortByComplex:
        // Cast to unsigned, so a negative complex sorts after every non-negative one.
        order = Order(static_cast<unsigned>(a.MicComplex()), static_cast<unsigned>(b.MicComplex()));
        break;
    case kSortByLevel:
        order = Order(UnitSortLevel(a.MicLevel()), UnitSortLevel(b.MicLevel()));
        break;
    case kSortByProvinces:
        order = Order(static_cast<int>(a.RecruitableCount()), static_cast<int>(b.RecruitableCount()));
        break;
    default:
        return 0;
    }
    // Negating -1, 0 or 1 stays in that range, and rows that compare equal stay 0 in both
    // directions.
    return state.ascending ? order : -order;
}

wxString UnitRowsCopyText(const std::vector<CopiedRow>& rows)
{
    wxString text;
    for (const CopiedRow& row : rows) {
        // The separator goes before every row but the first, which leaves no trailing line feed.
        if (!text.empty())
            text += wxS('\n');
        text << row.firstColumn << wxS(" Complex:") << row.record->MicComplexText() << wxS(" Level:")
             << row.record->MicLevelText();
    }
    return text;
}

wxString UnitCardPath(int edu)
{
    const unsigned number = static_cast<unsigned>(edu);
    wxString path = wxS("UnitCards/");
    // Example: 7 passes both tests and becomes "007"; 42 passes only this one and becomes "042".
    if (number <= 99)
        path += wxS('0');
    if (number <= 9)
        path += wxS('0');
    path << wxString::Format(wxS("%u"), number) << wxS(".jpg");
    return path;
}

wxString MissingUnitCardPath()
{
    return wxS("UnitCards/Not Available.jpg");
}
