/*
 * Parses script numbers with one shared reader, ReadLeading, which takes blanks, a sign and digits
 * and caps the magnitude so that no text can overflow it. ParseWholeNumber requires the digits to
 * end the text and the value to fit 32 bits. ReadColourComponent and ReadLookValue build on these
 * two, and LimitLookValue then holds a look value to window limits. Problems are returned as
 * report texts, and the caller decides what to do with them.
 */
#include "runcard/script/script_values.h"

#include <cstdint>
#include <limits>

namespace runcard {
namespace {

bool IsBlank(wxUniChar::value_type c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

bool IsDigit(wxUniChar::value_type c)
{
    return c >= L'0' && c <= L'9';
}

// Reads blanks, a sign and digits from the front of the text. *digits is the
// number of digits read, *end the position after them; the magnitude is
// held at a bound beyond the 32-bit range, so no text can overflow it.
int64_t ReadLeading(const wxString& text, size_t* digits, size_t* end)
{
    // The magnitude is below 2^40 before each step, so ten times it plus a digit stays far inside
    // int64; later digits are still counted but no longer added.
    constexpr int64_t kBeyond = int64_t(1) << 40;
    size_t i = 0;
    const size_t n = text.length();
    while (i < n && IsBlank(text[i].GetValue()))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == L'+' || text[i] == L'-')) {
        negative = text[i] == L'-';
        ++i;
    }
    int64_t magnitude = 0;
    *digits = 0;
    while (i < n && IsDigit(text[i].GetValue())) {
        if (magnitude < kBeyond)
            magnitude = magnitude * 10 + (text[i].GetValue() - L'0');
        ++i;
        ++*digits;
    }
    *end = i;
    return negative ? -magnitude : magnitude;
}

struct LookWords {
    const wchar_t* name;         // "X", "Y", "Width", "Height"
    int noParentValue;
    int defaultPercent;
    int invalidValue;
};

// Height shares the final return with any value the switch does not list.
LookWords WordsFor(LookValue which)
{
    switch (which) {
    case LookValue::X:
        return {L"X", 0, 50, 0};
    case LookValue::Y:
        return {L"Y", 0, 50, 0};
    case LookValue::Width:
        return {L"Width", 100, 80, 100};
    case LookValue::Height:
        break;
    }
    return {L"Height", 100, 80, 100};
}

int HoldToInt(int64_t value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace

bool ParseWholeNumber(const wxString& text, int* value)
{
    size_t digits = 0;
    size_t end = 0;
    const int64_t number = ReadLeading(text, &digits, &end);
    // No digits rejects "", "+" and blanks alone; end before the length rejects "12px" and
    // trailing blanks, while " -7" is accepted.
    if (digits == 0 || end != text.length())
        return false;
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
        return false;
    *value = static_cast<int>(number);
    return true;
}

unsigned char ReadColourComponent(const wxString& text, bool* valid)
{
    // Validity and the returned value are worked out separately: "300" gives 255, "12abc" gives
    // 12, "-5" gives 0 and "abc" gives 0, all with *valid false.
    int whole = 0;
    *valid = ParseWholeNumber(text, &whole) && whole >= 0 && whole <= 255;
    size_t digits = 0;
    size_t end = 0;
    const int64_t leading = ReadLeading(text, &digits, &end);
    if (leading > 255)
        return 255;
    if (leading < 0)
        return 0;
    return static_cast<unsigned char>(leading);
}

int ReadLookValue(LookValue which, const wxString& text, const wxString& elementID,
                  const int* parentDimension, wxString* problem)
{
    problem->clear();
    const LookWords words = WordsFor(which);
    const wxString name(words.name);
    const wxString element = wxS("ElementFactory: Element: ") + elementID;
    if (!text.empty() && text[0] == L'%') {
        if (!parentDimension) {
            *problem = element + wxS(" Has no parent. Cant use Percent ") + name + wxS(" value.");
            return words.noParentValue;
        }
        int percent = 0;
        // An unreadable percentage is reported and its default percent is still applied to the
        // parent dimension.
        if (!ParseWholeNumber(text.Mid(1), &percent)) {
            *problem = element + wxS(" Has Invalid ") + name + wxS(" Value: ") + text;
            percent = words.defaultPercent;
        }
        // Both factors fit 32 bits, so their product fits 64.
        return HoldToInt(int64_t(percent) * int64_t(*parentDimension) / 100);
    }
    int value = 0;
    if (!ParseWholeNumber(text, &value)) {
        *problem = element + wxS(" Has invalid ") + name + wxS(" value: ") + text;
        return words.invalidValue;
    }
    return value;
}

int LimitLookValue(LookValue which, const wxString& text, int value, const wxString& elementID,
                   wxString* problem)
{
    problem->clear();
    const bool position = which == LookValue::X || which == LookValue::Y;
    const int lowest = position ? kLowestPosition : kSmallestSize;
    const int highest = position ? kHighestPosition : kLargestSize;
    if (value >= lowest && value <= highest)
        return value;
    // For example a width of 40000 becomes 32767, and a size of -5 becomes -1.
    const int used = value < lowest ? lowest : highest;
    wxString given = text;
    // For a percentage the computed value is shown too, for example "%200 (1600)".
    if (!text.empty() && text[0] == L'%')
        given += wxString::Format(wxS(" (%d)"), value);
    const wxString range = position ? wxString::Format(wxS("Positions go from %d to %d"), lowest, highest)
                                    : wxString::Format(wxS("Sizes go from %d (the default size) to %d"),
                                                       lowest, highest);
    *problem = wxS("ElementFactory: Element: ") + elementID + wxS(" Has ") + WordsFor(which).name +
               wxS(" value out of range: ") + given + wxS(". ") + range +
               wxString::Format(wxS("; %d is used."), used);
    return used;
}

} // namespace runcard
