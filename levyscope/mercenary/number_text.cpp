#include "levyscope/mercenary/number_text.h"

#include <cfloat>
#include <cstdint>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <locale.h>

#include "levyscope/db/cell.h"
#include "levyscope/mercenary/merc_values.h"

namespace {

bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the decimal number at the start of `text` (after white space),
// or 0 when it does not start with one. The grammar is that of strtod's
// decimal form: sign, digits with an optional point and fraction (at least one
// digit in all), then an exponent only when digits follow its letter.
size_t DecimalPrefix(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

// strtod in the "C" locale, whatever the process's locale is. Only called on
// text that DecimalPrefix accepted.
double DecimalValue(std::string_view number)
{
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    std::string text(number);
    return strtod_l(text.c_str(), nullptr, cLocale);
}

std::string CommasAsPoints(std::string_view cell)
{
    std::string text(cell);
    for (char& c : text) {
        if (c == ',')
            c = '.';
    }
    return text;
}

} // namespace

void AppendInt(std::string& out, int32_t value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendFloat(std::string& out, float value)
{
    // The widest float in fixed notation: 39 integer digits, a sign, the point
    // and six decimals.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                      std::chars_format::fixed, 6);
    out.append(buffer, result.ptr);
}

std::string FormatInt(int32_t value)
{
    std::string out;
    AppendInt(out, value);
    return out;
}

std::string FormatFloat(float value)
{
    std::string out;
    AppendFloat(out, value);
    return out;
}

int32_t ReadLeadingInt(std::string_view cell)
{
    return CellToInt(std::string(cell));
}

std::optional<int32_t> ReadWholeInt(std::string_view cell)
{
    size_t i = 0;
    while (i < cell.size() && IsSpace(cell[i]))
        ++i;
    bool negative = false;
    if (i < cell.size() && (cell[i] == '+' || cell[i] == '-')) {
        negative = cell[i] == '-';
        ++i;
    }
    const size_t firstDigit = i;
    int64_t magnitude = 0;
    for (; i < cell.size() && IsDigit(cell[i]); ++i) {
        magnitude = magnitude * 10 + (cell[i] - '0');
        if (magnitude > int64_t{1} << 32)
            return std::nullopt; // out of range whatever follows
    }
    if (i == firstDigit || i != cell.size())
        return std::nullopt;
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

float ReadLeadingFloat(std::string_view cell)
{
    const std::string text = CommasAsPoints(cell);
    const size_t length = DecimalPrefix(text);
    if (length == 0)
        return 0.0f;
    return ClampToFloat(DecimalValue(std::string_view(text).substr(0, length)));
}

std::optional<float> ReadWholeFloat(std::string_view cell)
{
    const std::string text = CommasAsPoints(cell);
    const size_t length = DecimalPrefix(text);
    if (length == 0 || length != text.size())
        return std::nullopt;
    const double value = DecimalValue(text);
    if (value > FLT_MAX || value < -FLT_MAX)
        return std::nullopt;
    return static_cast<float>(value);
}
