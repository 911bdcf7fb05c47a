// The blend's inner loop: integer lines stand in for the channel blend only
// where they give exactly the same bytes, and every vector loop this
// processor runs blends exactly those bytes and writes nowhere beyond the
// room it is given.
#include <gtest/gtest.h>
#include <random>
#include <vector>

#include "levyscope/ui/map_blend_kernel.h"
#include "map_pictures.h"

namespace {

// Builds the 256-entry table of the reference channel blend for one highlight channel value h,
// where entry a is the result for picture byte a; both tests check against these tables.
std::vector<uint8_t> Row(uint8_t h, float transparency)
{
    std::vector<uint8_t> row(256);
    for (int a = 0; a < 256; ++a)
        row[static_cast<size_t>(a)] = maptest::ReferenceChannel(static_cast<uint8_t>(a), h, transparency);
    return row;
}

// Evaluates a fitted line on byte a: add the shift as a 16-bit value, multiply by the slope, keep
// the high 16 bits, add the bias, and keep the low byte. For example, shift 0, slope 32768 and
// bias 10 turn a = 100 into 100 * 32768 >> 16 = 50, then 60.
uint8_t ByLine(uint8_t a, const ChannelLine& line)
{
    const uint16_t shifted = static_cast<uint16_t>(a + line.shift);
    return static_cast<uint8_t>(static_cast<uint16_t>((uint32_t(shifted) * line.slope >> 16) + line.bias));
}

} // namespace

TEST(MapBlendLines, ALineIsOnlyAcceptedWhenItGivesEveryEntry)
{
    std::mt19937 random(17);
    std::uniform_real_distribution<float> anyFraction(0.0f, 1.0f);
    // Fixed settings cover both ends, a tiny value, an inexact third, and values above 1 where a
    // line need not exist; 20 seeded random fractions are added to these.
    std::vector<float> transparencies = {0.0f, 0.25f, 0.3f, 0.5f, 0.7f, 0.77f, 0.999f, 1.0f,
                                         1e-6f, 1.0f / 3, 1.25f, 2.0f};
    for (int i = 0; i < 20; ++i)
        transparencies.push_back(anyFraction(random));
    for (float t : transparencies) {
        SCOPED_TRACE(testing::Message() << "transparency " << t);
        for (int h = 0; h < 256; ++h) {
            const std::vector<uint8_t> row = Row(static_cast<uint8_t>(h), t);
            ChannelLine line;
            const bool fits = FitChannelLine(row.data(), t, line);
            // From 0 to 1 every row has its line: the fast path is the rule
            // there, not the exception.
            if (t <= 1.0f) {
                EXPECT_TRUE(fits) << "h " << h;
            }
            // Rows without a line are skipped, but an accepted line must reproduce all 256 entries
            // exactly.
            if (!fits)
                continue;
            for (int a = 0; a < 256; ++a)
                ASSERT_EQ(row[static_cast<size_t>(a)], ByLine(static_cast<uint8_t>(a), line))
                    << "h " << h << ", a " << a;
        }
    }
}

TEST(MapBlendLines, EveryLoopBlendsExactlyAndStaysInItsRoom)
{
    const float t = 0.37f;
    const uint8_t colour[3] = {31, 255, 0};
    std::vector<uint8_t> rows[3];
    ChannelLine lines[3];
    for (int c = 0; c < 3; ++c) {
        rows[c] = Row(colour[c], t);
        // At 0.37, which lies within 0 to 1, each of the three channel tables must have its line.
        ASSERT_TRUE(FitChannelLine(rows[c].data(), t, lines[c]));
    }
    RgbLines rgb;
    PrepareRgbLines(lines[0], lines[1], lines[2], rgb);

    std::mt19937 random(23);
    std::uniform_int_distribution<int> byte(0, 255);
    const struct {
        BlendLoop loop;
        const char* name;
    } loops[] = {{BlendLoop::Plain, "plain"}, {BlendLoop::Sse2, "SSE2"}, {BlendLoop::Avx2, "AVX2"}};
    for (const auto& candidate : loops) {
        const BlendRunFunction blend = BlendRunFor(candidate.loop);
        if (!blend)
            continue;  // not on this processor; the others still run
        SCOPED_TRACE(candidate.name);
        // Counts include zero and values on both sides of 16, 32 and 64; slack is extra room the
        // loop may use beyond pixels * 3.
        for (size_t pixels : {0, 1, 5, 15, 16, 17, 31, 32, 33, 47, 64, 100, 257}) {
            for (size_t slack : {0, 2, 47, 95, 96, 400}) {
                SCOPED_TRACE(testing::Message() << pixels << " pixels, slack " << slack);
                // Guard bytes after the slack start as 0xA5 and must keep that value; bytes inside
                // the slack are not checked.
                const size_t guard = 64;
                std::vector<uint8_t> source(pixels * 3 + slack + guard);
                for (uint8_t& b : source)
                    b = static_cast<uint8_t>(byte(random));
                std::vector<uint8_t> target(source.size(), 0xA5);
                blend(source.data(), target.data(), pixels, slack, rgb);
                for (size_t i = 0; i < pixels * 3; ++i)
                    ASSERT_EQ(rows[i % 3][source[i]], target[i]) << "byte " << i;
                for (size_t i = pixels * 3 + slack; i < target.size(); ++i)
                    ASSERT_EQ(0xA5, target[i]) << "written beyond the room at byte " << i;
            }
        }
    }
}
