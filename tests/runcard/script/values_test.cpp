// The numbers of a script: whole numbers as the toolkit's ToLong takes them,
// colour components with their hold to 0..255, and the "Look" values with
// their percentages, fall-backs and the ends of the int range; and the
// decoding of a script's texts.
#include "runcard/script/script_values.h"
#include "runcard/script/text.h"
#include "runcard_test_support.h"

#include <climits>
#include <gtest/gtest.h>

using runcard::LookValue;

// ParseWholeNumber takes leading spaces or tabs, one optional sign and decimal digits, with
// nothing after them. The result must fit an int, so INT_MIN and INT_MAX pass, while one past
// either and a very long number fail.
TEST(ScriptValues, WholeNumbersAreDigitsWithOptionalBlanksAndSignWithin32Bits)
{
    const struct {
        const char* text;
        bool whole;
        int value;
    } cases[] = {
        {"0", true, 0},          {"42", true, 42},           {"-7", true, -7},
        {"+7", true, 7},         {"  12", true, 12},         {"\t-3", true, -3},
        {"12 ", false, 0},       {"", false, 0},             {" ", false, 0},
        {"-", false, 0},         {"1e2", false, 0},          {"0x10", false, 0},
        {"1.5", false, 0},       {"2147483647", true, INT_MAX}, {"-2147483648", true, INT_MIN},
        {"2147483648", false, 0}, {"-2147483649", false, 0}, {"99999999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int value = 0;
        EXPECT_EQ(c.whole, runcard::ParseWholeNumber(wxString::FromUTF8(c.text), &value));
        // The value is compared only when the text is accepted.
        if (c.whole) {
            EXPECT_EQ(c.value, value);
        }
    }
}

// ReadColourComponent takes the leading number and holds it to 0..255. valid turns false when the
// value was held, when text follows the digits, or when there are no digits: "300" gives 255 and
// "12a" gives 12.
TEST(ScriptValues, ColourComponentsTakeTheLeadingNumberHeldToAByte)
{
    const struct {
        const char* text;
        int value;
        bool valid;
    } cases[] = {
        {"0", 0, true},    {"255", 255, true}, {"12", 12, true},  {" 7", 7, true},   {"300", 255, false},
        {"-5", 0, false},  {"12a", 12, false}, {"", 0, false},    {"abc", 0, false}, {"99999999999999", 255, false},
        {"-99999999999", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // valid starts as the opposite of the expected flag, so the check proves the function set
        // it.
        bool valid = !c.valid;
        EXPECT_EQ(c.value, runcard::ReadColourComponent(wxString::FromUTF8(c.text), &valid));
        EXPECT_EQ(c.valid, valid);
    }
}

// A percentage is taken of the parent size, rounds toward zero without overflowing, and is held to
// the int range. 99% of 2147483647 is 2126008810.53, giving 2126008810. -1% of 50 is -0.5, giving
// 0, and -3% is -1.5, giving -1. No case reports a problem.
TEST(ScriptValues, PercentagesNeverOverflow)
{
    const struct {
        LookValue which;
        const char* text;
        int parent;
        int value;
    } cases[] = {
        {LookValue::X, "%2147483647", 300, INT_MAX},
        {LookValue::Width, "%2147483647", 2147483647, INT_MAX},
        {LookValue::Y, "%-2147483648", 2147483647, INT_MIN},
        {LookValue::Height, "%1000", 2147483647, INT_MAX},
        {LookValue::X, "%100", 2147483647, INT_MAX},
        {LookValue::X, "%99", 2147483647, 2126008810},
        {LookValue::Y, "%-1", 50, 0},
        {LookValue::Y, "%-3", 50, -1},
        {LookValue::Width, "%50", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        wxString problem;
        EXPECT_EQ(c.value, runcard::ReadLookValue(c.which, wxString::FromUTF8(c.text), wxS("E"), &c.parent, &problem));
        EXPECT_EQ(wxS(""), problem);
    }
}

// With a parent of 200, a bad X percentage gives 100 and a bad Height percentage 160; a bad plain
// number gives 0 for Y and 100 for Width. Without a parent, percentages give 0 for X and 100 for
// Height, while plain numbers need no parent. Each problem names the element, the kind of value
// and the text.
TEST(ScriptValues, LookFallBacksDifferForPositionsAndSizes)
{
    const int parent = 200;
    const struct {
        LookValue which;
        const char* text;
        bool hasParent;
        int value;
        const char* problem;
    } cases[] = {
        {LookValue::X, "%", true, 100, "ElementFactory: Element: E Has Invalid X Value: %"},
        {LookValue::Height, "%x", true, 160, "ElementFactory: Element: E Has Invalid Height Value: %x"},
        {LookValue::Y, "y", true, 0, "ElementFactory: Element: E Has invalid Y value: y"},
        {LookValue::Width, "", true, 100, "ElementFactory: Element: E Has invalid Width value: "},
        {LookValue::X, "%5", false, 0, "ElementFactory: Element: E Has no parent. Cant use Percent X value."},
        {LookValue::Height, "%5", false, 100,
         "ElementFactory: Element: E Has no parent. Cant use Percent Height value."},
        {LookValue::Width, "40", false, 40, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        wxString problem;
        EXPECT_EQ(c.value, runcard::ReadLookValue(c.which, wxString::FromUTF8(c.text), wxS("E"),
                                                  c.hasParent ? &parent : nullptr, &problem));
        EXPECT_EQ(wxString::FromUTF8(c.problem), problem);
    }
}

// LimitLookValue gets the text and the value read from it. Sizes are held to -1..32767 and
// positions to -32768..32767, and the nearer end is used. The problem says so, adding the read
// value in brackets after a percentage.
TEST(ScriptValues, LookValuesAreHeldToWhatAWindowCanTake)
{
    const std::string sizes = ". Sizes go from -1 (the default size) to 32767; ";
    const std::string positions = ". Positions go from -32768 to 32767; ";
    const struct {
        LookValue which;
        const char* text;
        int value;
        int used;
        std::string problem;
    } cases[] = {
        {LookValue::Height, "-1", -1, -1, ""},
        {LookValue::Width, "32767", 32767, 32767, ""},
        {LookValue::Width, "0", 0, 0, ""},
        {LookValue::X, "-32768", -32768, -32768, ""},
        {LookValue::Y, "32767", 32767, 32767, ""},
        {LookValue::Y, "-2", -2, -2, ""},
        {LookValue::Height, "-50", -50, -1,
         "ElementFactory: Element: E Has Height value out of range: -50" + sizes + "-1 is used."},
        {LookValue::Width, "2147483647", INT_MAX, 32767,
         "ElementFactory: Element: E Has Width value out of range: 2147483647" + sizes + "32767 is used."},
        {LookValue::Width, "%10000", 48000, 32767,
         "ElementFactory: Element: E Has Width value out of range: %10000 (48000)" + sizes + "32767 is used."},
        {LookValue::X, "32768", 32768, 32767,
         "ElementFactory: Element: E Has X value out of range: 32768" + positions + "32767 is used."},
        {LookValue::Y, "-2147483648", INT_MIN, -32768,
         "ElementFactory: Element: E Has Y value out of range: -2147483648" + positions + "-32768 is used."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The problem starts non-empty, so the empty expectations show that a value in range
        // clears it.
        wxString problem = wxS("earlier");
        EXPECT_EQ(c.used, runcard::LimitLookValue(c.which, wxString::FromUTF8(c.text), c.value, wxS("E"), &problem));
        EXPECT_EQ(wxString::FromUTF8(c.problem), problem);
    }
}

// Valid UTF-8 is decoded; otherwise each byte becomes the character with the same code. The
// single-byte form of the second case gives the same text, and a cut-off UTF-8 sequence gives two
// characters.
TEST(ScriptTexts, Utf8WhenValidElseOneCharacterPerByte)
{
    const struct {
        std::string bytes;
        wxString text;
    } cases[] = {
        {"plain", wxS("plain")},
        {"Zo\xC3\xAB", wxString::FromUTF8("Zo\xC3\xAB")},
        {"Zo\xEB", wxString::FromUTF8("Zo\xC3\xAB")},
        {"\xE2\x82", wxString::FromUTF8("\xC3\xA2\xC2\x82")},
        {"", wxS("")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, runcard::Utf8OrLatin1ToText(c.bytes.data(), c.bytes.size()));
}
