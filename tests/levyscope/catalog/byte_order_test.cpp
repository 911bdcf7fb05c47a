// The byte order the condition check's columns sort by, and the answer a
// sort comparison gives for each direction.
#include <gtest/gtest.h>

#include "levyscope/data/byte_order.h"

namespace {

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

TEST(ByteOrder, UnsignedCaseSensitivePrefixFirst)
{
    const struct {
        std::string a;
        std::string b;
        int order;
    } cases[] = {
        {"Zeta", "alpha", -1},            // upper case before lower case
        {"Rho", "Rhodes", -1},            // a prefix first
        {"Rhodes", "Rho", 1},
        {"", "a", -1},
        {"", "", 0},
        {"Rome", "Rome", 0},
        {"z", "\xE9", -1},                // bytes above 127 count as large
        {"\xC4gypten", "Zama", 1},
        {std::string("a\0b", 3), std::string("a\0c", 3), -1},
        {"Rome", "Rom", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " / " + c.b);
        EXPECT_EQ(c.order, Sign(CompareBytes(c.a, c.b)));
    }
}

TEST(ByteOrder, DirectedAnswers)
{
    const struct {
        int comparison;
        bool ascending;
        int answer;
    } cases[] = {
        {5, true, 1}, {5, false, -1}, {-3, true, -1}, {-3, false, 1}, {0, true, 0}, {0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.comparison) + (c.ascending ? " ascending" : " descending"));
        EXPECT_EQ(c.answer, DirectedAnswer(c.comparison, c.ascending));
    }
}

TEST(ByteOrder, SortedTextsKeepEqualOnesInOrder)
{
    wxArrayString texts;
    for (const char* text : {"gaul", "Rhodes", "Zeta", "Gaul", "alpha", "Rho", "Gaul", ""})
        texts.push_back(wxString::FromAscii(text));
    texts.push_back(wxString(wxUniChar(0xE9)));  // the byte 0xE9 in tables and files
    const wxArrayString sorted = SortedInByteOrder(texts);
    std::vector<std::string> bytes;
    for (const wxString& text : sorted)
        bytes.push_back(text.ToStdString(wxConvISO8859_1));
    EXPECT_EQ((std::vector<std::string>{"", "Gaul", "Gaul", "Rho", "Rhodes", "Zeta", "alpha",
                                        "gaul", "\xE9"}),
              bytes);
}

} // namespace
