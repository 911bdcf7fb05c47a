// Offer values and the number texts of the mercenary tables and game file.
#include <cfloat>
#include <cstdio>
#include <cstring>
#include <vector>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

#include "levyscope/mercenary/merc_values.h"
#include "levyscope/mercenary/number_text.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(MercValuesTest, SumIsMemberWise)
{
    const MercValues relative{-1, 5, 0.5f, 0.25f, 2, -3};
    const MercValues universal{3, 100, 1.0f, 2.0f, 10, 5};
    // Each member is added to the same member of the other value, with no weighting.
    EXPECT_EQ((MercValues{2, 105, 1.5f, 2.25f, 12, 2}), relative + universal);
    EXPECT_EQ(MercValues(), MercValues() + MercValues());
}

TEST(MercValuesTest, SumsBeyondTheStoredRangeAreClamped)
{
    // int32 sums are held at the limits instead of wrapping, so kMax + 1 stays kMax and kMin − 1
    // stays kMin. Float sums that overflow stay at ±FLT_MAX instead of becoming infinite, and 1 +
    // −1 gives 0.
    const MercValues high{kMax, kMax, FLT_MAX, -FLT_MAX, kMin, 1};
    const MercValues more{1, kMax, FLT_MAX, -FLT_MAX, -1, -1};
    EXPECT_EQ((MercValues{kMax, kMax, FLT_MAX, -FLT_MAX, kMin, 0}), high + more);
}

// Each member as defined: the sum in 64 bits or double precision, clamped to
// the stored type's range. Bits compared, so that a sign of zero counts.
TEST(MercValuesTest, SumsMatchTheWideSumClamped)
{
    const float floats[] = {0.0f,      -0.0f,     1.0f,      -1.0f,           0.1f,    -0.125f,
                            1e-45f,    -1e-45f,   FLT_MIN,   1.0f + FLT_EPSILON, 3e38f, -3e38f,
                            FLT_MAX,   -FLT_MAX,  1.7014117e38f, 16777216.0f, 0.5f, std::numeric_limits<float>::infinity()};
    const int32_t ints[] = {0, 1, -1, 7, -25, kMax, kMin, kMax - 1, kMin + 1};
    for (float a : floats) {
        for (float b : floats) {
            // The operands are swapped between the two sides, so both float members hold a + b
            // whichever one is read.
            const float sum = (MercValues{0, 0, a, b, 0, 0} + MercValues{0, 0, b, a, 0, 0}).replenishLow;
            const float wide = ClampToFloat(static_cast<double>(a) + b);
            EXPECT_EQ(0, std::memcmp(&wide, &sum, sizeof sum)) << a << " + " << b;
        }
    }
    for (int32_t a : ints) {
        for (int32_t b : ints) {
            // The same swap makes all four integer members hold a + b.
            const MercValues sum = MercValues{a, b, 0, 0, a, b} + MercValues{b, a, 0, 0, b, a};
            const int32_t wide = ClampToInt32(int64_t{a} + b);
            EXPECT_EQ((MercValues{wide, wide, 0, 0, wide, wide}), sum) << a << " + " << b;
        }
    }
}

struct IntText {
    int32_t value;
    const char* text;
};

TEST(NumberTextTest, IntegersAsPercentD)
{
    const IntText cases[] = {{0, "0"},          {7, "7"},         {9, "9"},           {10, "10"},
                             {25, "25"},        {99, "99"},       {100, "100"},       {305, "305"},
                             {999, "999"},      {1000, "1000"},   {4070, "4070"},     {9999, "9999"},
                             {10000, "10000"},  {-3, "-3"},       {-10, "-10"},       {-1000, "-1000"},
                             {kMax, "2147483647"}, {kMin, "-2147483648"}};
    // FormatInt answers the text that "%d" would give, including both int32 limits.
    for (const auto& c : cases)
        EXPECT_EQ(c.text, FormatInt(c.value));
}

struct FloatText {
    float value;
    const char* text;
};

TEST(NumberTextTest, FloatsAsPercentFWithSixDecimals)
{
    // The output always has six decimals, rounded at the sixth. A tiny negative value keeps its
    // minus sign, and FLT_MAX is written with all its integer digits because the float holds an
    // exact integer.
    const FloatText cases[] = {
        {0.0f, "0.000000"},
        {0.5f, "0.500000"},
        {12.0f, "12.000000"},
        {-0.25f, "-0.250000"},
        {1.25f, "1.250000"},
        {0.1f, "0.100000"},          // 0.100000001490116...
        {100000.0f, "100000.000000"},
        {0.0078125f, "0.007812"},    // an exact tie rounds to even
        {-1e-9f, "-0.000000"},
        {16777216.0f, "16777216.000000"},
        {3.4028234663852886e38f, "340282346638528859811704183484516925440.000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, FormatFloat(c.value)) << c.value;
}

// Every kind of float against the C library's own "%f" (this test program
// runs in the "C" locale): normal and subnormal values, exact ties at the
// sixth decimal, integers up to the float range, infinities.
TEST(NumberTextTest, FloatsMatchPrintfForEveryKindOfValue)
{
    std::vector<uint32_t> patterns = {0x00000000u, 0x80000000u, 0x00000001u, 0x007FFFFFu, 0x00800000u,
                                      0x3C000000u, 0x3F800000u, 0x4B800000u, 0x5F000000u, 0x5F7FFFFFu,
                                      0x7F7FFFFFu, 0x7F800000u, 0xFF800000u};
    // A fixed seed makes the 200000 pseudo-random patterns the same on every run.
    uint32_t state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 1664525u + 1013904223u;
        patterns.push_back(state);
    }
    // Dense around the values offers really hold.
    for (int i = -100000; i <= 100000; ++i) {
        // Multiples of 1/1024 between −97.65625 and 97.65625 are exact in a float, so both sides
        // format the same stored value.
        const float v = static_cast<float>(i) / 1024.0f;
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        patterns.push_back(bits);
    }
    for (uint32_t bits : patterns) {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        // NaN is the only value unequal to itself.
        if (value != value)
            continue; // NaN is never formatted
        char expected[64];
        // "%f" takes a double, and widening a float to a double is exact, so the C library formats
        // the same value.
        std::snprintf(expected, sizeof expected, "%f", static_cast<double>(value));
        // ASSERT stops at the first mismatch instead of reporting thousands of them.
        ASSERT_EQ(expected, FormatFloat(value)) << std::hex << bits;
    }
}

struct LeadingInt {
    const char* cell;
    int32_t value;
};

TEST(NumberTextTest, LeadingIntegerReadsUpToTheFirstOtherCharacter)
{
    // Leading spaces and a sign are accepted, and reading stops at the first non-digit. Text with
    // no digits gives 0, and values beyond the int32 range are held at kMax or kMin.
    const LeadingInt cases[] = {
        {"12", 12},         {"12abc", 12},         {"  -7x", -7},   {"+5", 5},
        {"abc", 0},         {"", 0},               {"1.9", 1},      {"99999999999", kMax},
        {"-99999999999", kMin}, {"2147483648", kMax}, {"-2147483648", kMin},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, ReadLeadingInt(c.cell)) << c.cell;
}

struct WholeInt {
    const char* cell;
    std::optional<int32_t> value;
};

TEST(NumberTextTest, WholeIntegerNeedsTheWholeCellInRange)
{
    // The whole cell must be the number. Leading spaces and a sign are allowed, but trailing space
    // or text, a fraction, an empty cell, a lone sign or any value outside int32 gives no value.
    const WholeInt cases[] = {
        {"0", 0},
        {"-12", -12},
        {" 42", 42},
        {"+3", 3},
        {"2147483647", kMax},
        {"-2147483648", kMin},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"123456789012345678901234567890", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"12 ", std::nullopt},
        {"12a", std::nullopt},
        {"1.0", std::nullopt},
        {"Yes", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, ReadWholeInt(c.cell)) << c.cell;
}

struct LeadingFloat {
    const char* cell;
    float value;
};

TEST(NumberTextTest, LeadingFloatIsDecimalTextOnly)
{
    // A comma counts as the decimal point, and only the first separator is used, so '1,2,3' reads
    // as 1.2. An exponent without digits is ignored, and nan, infinities and hex text read as 0.
    // Overflow is held at ±FLT_MAX, and underflow gives 0.
    const LeadingFloat cases[] = {
        {"0.25", 0.25f},   {"0,25", 0.25f},     {"1.5abc", 1.5f},  {"  -2.5", -2.5f},
        {".5", 0.5f},      {"5.", 5.0f},        {"1e2", 100.0f},   {"1e", 1.0f},
        {"1,2,3", 1.2f},   {"abc", 0.0f},       {"", 0.0f},        {"nan", 0.0f},
        {"inf", 0.0f},     {"-infinity", 0.0f}, {"0x1p3", 0.0f},   {"1e999", FLT_MAX},
        {"-1e39", -FLT_MAX}, {"1e-999", 0.0f},   {"+.5e1", 5.0f},   {"-7.e-1x", -0.7f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, ReadLeadingFloat(c.cell)) << c.cell;
}

struct WholeFloat {
    const char* cell;
    std::optional<float> value;
};

TEST(NumberTextTest, WholeFloatNeedsTheWholeCellInRange)
{
    // The whole cell must be read. A comma still works as the decimal point, but trailing
    // characters, non-decimal forms and values beyond the float range give no value.
    const WholeFloat cases[] = {
        {"0.250000", 0.25f},
        {"0,25", 0.25f},
        {"-1", -1.0f},
        {" 3.5", 3.5f},
        {"2e1", 20.0f},
        {"0.5 ", std::nullopt},
        {"0.5x", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"0x10", std::nullopt},
        {"1e39", std::nullopt},
        {"1,2,3", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, ReadWholeFloat(c.cell)) << c.cell;
}

} // namespace
