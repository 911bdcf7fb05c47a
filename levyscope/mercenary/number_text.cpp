#include "levyscope/mercenary/number_text.h"

#include <cfloat>
#include <cstdint>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <system_error>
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

// The value of text that DecimalPrefix accepted, independent of the
// process's locale. from_chars takes neither white space nor a plus sign, and
// leaves out-of-range values to strtod in the "C" locale, which answers them
// with an infinity or zero of the right sign.
double DecimalValue(std::string_view number)
{
    size_t start = 0;
    while (start < number.size() && IsSpace(number[start]))
        ++start;
    if (start < number.size() && number[start] == '+')
        ++start;
    double value = 0.0;
    const auto result =
        std::from_chars(number.data() + start, number.data() + number.size(), value);
    if (result.ec == std::errc())
        return value;
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    const std::string text(number);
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

char* WriteFloat(char* out, float value)
{
    // "%f" of a float is its exact binary value rounded to six decimals. For
    // the values offers hold, that is an integer product and one shift with
    // round-half-even, much cheaper than the general conversion below.
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 31) != 0;
    const uint32_t biased = (bits >> 23) & 0xFF;
    const uint64_t mantissa = biased ? ((bits & 0x7FFFFFu) | 0x800000u) : (bits & 0x7FFFFFu);
    const int exponent = biased ? static_cast<int>(biased) - 150 : -149;
    if (biased == 0xFF || exponent > 39) {
        // Infinities and values of 2^63 and more: the general conversion.
        return std::to_chars(out, out + kMaxFloatChars, static_cast<double>(value),
                             std::chars_format::fixed, 6).ptr;
    }
    uint64_t whole;
    uint64_t millionths;
    if (exponent >= 0) {
        whole = mantissa << exponent; // below 2^63
        millionths = 0;
    } else {
        // mantissa * 10^6 < 2^44: exact in 64 bits.
        const uint64_t scaled = mantissa * 1000000u;
        const int shift = -exponent;
        uint64_t quotient = 0;
        if (shift < 64) {
            quotient = scaled >> shift;
            const uint64_t rest = scaled & ((uint64_t{1} << shift) - 1);
            const uint64_t half = uint64_t{1} << (shift - 1);
            if (rest > half || (rest == half && (quotient & 1)))
                ++quotient;
        } // else the value is far below half a millionth
        whole = quotient / 1000000u;
        millionths = quotient % 1000000u;
    }
    char* p = out;
    if (negative)
        *p++ = '-';
    if (whole < 10)
        *p++ = static_cast<char>('0' + whole);
    else
        p = std::to_chars(p, out + kMaxFloatChars, whole).ptr;
    *p++ = '.';
    const uint32_t six = static_cast<uint32_t>(millionths);
    std::memcpy(p, kTwoDigits + 2 * (six / 10000), 2);
    std::memcpy(p + 2, kTwoDigits + 2 * (six / 100 % 100), 2);
    std::memcpy(p + 4, kTwoDigits + 2 * (six % 100), 2);
    return p + 6;
}

void AppendInt(std::string& out, int32_t value)
{
    char buffer[kMaxIntChars];
    out.append(buffer, static_cast<size_t>(WriteInt(buffer, value) - buffer));
}

void AppendFloat(std::string& out, float value)
{
    char buffer[kMaxFloatChars];
    out.append(buffer, static_cast<size_t>(WriteFloat(buffer, value) - buffer));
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
    return CellToInt(cell);
}

int64_t ReadLeadingWideInt(std::string_view cell)
{
    return CellToWideInt(cell);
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
    return ClampToFloat(ReadLeadingDouble(cell));
}

double ReadLeadingDouble(std::string_view cell)
{
    const std::string text = CommasAsPoints(cell);
    const size_t length = DecimalPrefix(text);
    if (length == 0)
        return 0.0;
    const double value = DecimalValue(std::string_view(text).substr(0, length));
    if (value > DBL_MAX)
        return DBL_MAX;
    if (value < -DBL_MAX)
        return -DBL_MAX;
    return value;
}

std::string FormatGeneral(double value)
{
    // to_chars in general format with a precision is "%g" without the locale.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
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
