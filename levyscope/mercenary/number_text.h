#pragma once
// Numbers as the mercenary tables and the game file write them, and the
// readers of table cells. Nothing here looks at the user's locale: GTK may set
// a decimal comma, while the tables and the game always use a point.
//
// Writers: integers like printf's "%d", floats widened to double like "%f"
// (fixed notation, six decimals).
// Readers: only decimal text is a number. "nan", "inf" and hexadecimal forms
// are not, so nothing read from a table can be an infinity or NaN.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

// Writers into a caller's buffer, answering the end of what they wrote: an
// integer takes at most kMaxIntChars, a float at most kMaxFloatChars.
constexpr size_t kMaxIntChars = 11;
constexpr size_t kMaxFloatChars = 48;

// "00" to "99", for writing two decimals at a time.
inline constexpr char kTwoDigits[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Inline: the game file writes four per unit line, nearly all of them below
// 10,000, which take a few moves here instead of the general conversion.
inline char* WriteInt(char* out, int32_t value)
{
    const uint32_t small = static_cast<uint32_t>(value);
    if (small < 10) {
        *out = static_cast<char>('0' + small);
        return out + 1;
    }
    if (small < 100) {
        std::memcpy(out, kTwoDigits + 2 * small, 2);
        return out + 2;
    }
    if (small < 1000) {
        *out = static_cast<char>('0' + small / 100);
        std::memcpy(out + 1, kTwoDigits + 2 * (small % 100), 2);
        return out + 3;
    }
    if (small < 10000) {
        std::memcpy(out, kTwoDigits + 2 * (small / 100), 2);
        std::memcpy(out + 2, kTwoDigits + 2 * (small % 100), 2);
        return out + 4;
    }
    return std::to_chars(out, out + kMaxIntChars, value).ptr;
}
char* WriteFloat(char* out, float value);

void AppendInt(std::string& out, int32_t value);
void AppendFloat(std::string& out, float value);
std::string FormatInt(int32_t value);
std::string FormatFloat(float value);

// The cell's leading integer (leading white space, an optional sign, digits;
// reading stops at the first other character), 0 without one, clamped to the
// 32-bit range.
int32_t ReadLeadingInt(std::string_view cell);
// The same number before its clamp: exact within the 32-bit range, beyond it
// on the same side when the digits go beyond it.
int64_t ReadLeadingWideInt(std::string_view cell);

// The value when the whole cell is one integer (leading white space and a
// sign allowed, nothing after the digits) within the 32-bit range.
std::optional<int32_t> ReadWholeInt(std::string_view cell);

// Floats accept "," as the decimal separator: every comma is read as a point
// first. The leading decimal number of the cell (white space, sign, digits
// with an optional fraction and exponent), 0 without one, clamped to the
// float range.
float ReadLeadingFloat(std::string_view cell);

// The value when the whole cell is one decimal number within the float range.
std::optional<float> ReadWholeFloat(std::string_view cell);

// ReadLeadingFloat in double precision, clamped to the double range (a
// number beyond it gives the largest double of its sign).
double ReadLeadingDouble(std::string_view cell);

// printf's "%g" (six significant digits, the shorter of fixed and
// exponential notation, no trailing zeros) of a value widened to double.
std::string FormatGeneral(double value);
