/*
 * Tests the byte–text conversions and the cell-number readers. BytesToText and TextToBytes map
 * each byte to the character of the same code, so only text up to U+00FF survives a round trip,
 * and FitsInBytes reports exactly that. CellToInt reads a cell's leading number and clamps it to
 * the 32-bit range, CellToWideInt gives the unclamped value, and CellToByte keeps the low eight
 * bits.
 */
#include <climits>
#include <gtest/gtest.h>

#include "levyscope/db/cell.h"
#include "levyscope/db/text.h"

namespace {

TEST(TextConversion, EveryByteRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const wxString text = BytesToText(all);
    EXPECT_EQ(256u, text.length());
    EXPECT_EQ(all, TextToBytes(text));
    // Byte 0xE9 becomes the character U+00E9: the character code is the byte value.
    EXPECT_EQ(wxUniChar(0xE9), BytesToText("\xE9")[0]);
}

TEST(TextConversion, CharactersWithoutAByteBecomeQuestionMarks)
{
    // The euro sign, U+20AC, has no byte, so it becomes '?', and the text around it is kept.
    EXPECT_EQ("a?b", TextToBytes(wxString::FromUTF8("a\xE2\x82\xAC" "b")));
}

TEST(TextConversion, TextFitsInBytesUpToU00FF)
{
    struct Case {
        const char* utf8;
        bool fits;
    };
    const Case cases[] = {
        {"", true},
        {"demo-user", true},
        {"\xC3\x89mile \xC3\xBF", true},      // U+00C9, U+00FF
        {"\xC4\x80", false},                  // U+0100
        {"\xC5\x81-editor", false},           // U+0141
        {"a\xE2\x82\xAC", false},              // U+20AC
        {"\xF0\x9F\x98\x80", false},          // beyond the BMP
    };
    for (const Case& c : cases) {
        const wxString text = wxString::FromUTF8(c.utf8);
        EXPECT_EQ(c.fits, FitsInBytes(text)) << c.utf8;
        // FitsInBytes is true exactly when a round trip gives back the same text. U+00FF passes,
        // and U+0100 fails.
        EXPECT_EQ(c.fits, BytesToText(TextToBytes(text)) == text) << c.utf8;
    }
}

struct CellCase {
    const char* text;
    int32_t value;
};

// Lets gtest print a case as the text and its expected value when a check fails.
void PrintTo(const CellCase& c, std::ostream* os)
{
    *os << '"' << c.text << "\" -> " << c.value;
}

class CellToIntTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellToIntTest, ReadsLeadingNumberClamped)
{
    // "12.9" reads as 12 and "  -7x" as -7. "2147483648" clamps to INT32_MAX, and anything below
    // INT32_MIN clamps to it.
    EXPECT_EQ(GetParam().value, CellToInt(GetParam().text));
}

// The cases are named case0, case1 and so on by index, since the texts do not make valid test
// names.
INSTANTIATE_TEST_SUITE_P(Cases, CellToIntTest, ::testing::Values(
    CellCase{"", 0}, CellCase{"abc", 0}, CellCase{"42", 42}, CellCase{"  -7x", -7},
    CellCase{"+15", 15}, CellCase{"12.9", 12}, CellCase{"-", 0},
    CellCase{"2147483647", INT32_MAX}, CellCase{"2147483648", INT32_MAX},
    CellCase{"99999999999999999999999", INT32_MAX}, CellCase{"-2147483648", INT32_MIN},
    CellCase{"-99999999999999999999", INT32_MIN}),
    [](const ::testing::TestParamInfo<CellCase>& info) { return "case" + std::to_string(info.index); });

// Before the clamp: exact within the 32-bit range, beyond it outside.
TEST(CellToWideInt, ReadsTheLeadingNumberWithoutClampingIt)
{
    EXPECT_EQ(-7, CellToWideInt("  -7x"));
    EXPECT_EQ(INT32_MAX, CellToWideInt("2147483647"));
    // One past the 32-bit maximum comes back exact, 2147483648, where CellToInt would clamp it.
    EXPECT_EQ(int64_t{INT32_MAX} + 1, CellToWideInt("2147483648"));
    EXPECT_EQ(INT32_MIN, CellToWideInt("-2147483648"));
    EXPECT_LT(CellToWideInt("-2147483649"), INT32_MIN);
    EXPECT_GT(CellToWideInt("99999999999"), INT32_MAX);
    EXPECT_GT(CellToWideInt("99999999999999999999999"), INT32_MAX);
    EXPECT_LT(CellToWideInt("-99999999999999999999"), INT32_MIN);
}

TEST(CellToByte, TakesLowEightBits)
{
    // 300 keeps its low eight bits: 300 − 256 = 44. "-1" gives 255, and text with no number gives
    // 0.
    EXPECT_EQ(44, CellToByte("300"));
    EXPECT_EQ(255, CellToByte("255"));
    EXPECT_EQ(0, CellToByte("x"));
    EXPECT_EQ(255, CellToByte("-1"));
}

} // namespace
