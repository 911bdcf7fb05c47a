#pragma once
// The inner loop of the map blend. Each channel's blend with one blend value
// h, a -> trunc(a * t + h * (1 - t)), is taken over the 256 possible a as a
// lookup-table row. For transparencies from 0 to 1 the same row can be had
// from 16-bit integer arithmetic,
//     ((a + shift) * slope >> 16) + bias   (all modulo 2^16),
// which vector instructions do for many pixels at once (an add, the high
// half of a multiply, an add). FitChannelLine finds shift, slope and bias and
// accepts them only when they give every one of the 256 entries exactly, so
// the fast path never changes a pixel. Rows it cannot fit (above 1 the
// blend is clamped, which no line follows) stay with the table.

#include <cstddef>
#include <cstdint>

struct ChannelLine {
    uint16_t shift = 0;
    uint16_t slope = 0;
    uint16_t bias = 0;
};

// Finds a line that reproduces the table row (made for this transparency)
// exactly; false when none does.
bool FitChannelLine(const uint8_t row[256], double transparency, ChannelLine& line);

// The lines of one blend colour laid out for the vector loops: lane i of
// phase p serves channel (i + p) % 3 of interleaved RGB bytes.
struct alignas(32) RgbLines {
    uint16_t shift[3][16];
    uint16_t slope[3][16];
    uint16_t bias[3][16];
    ChannelLine channel[3];
};

void PrepareRgbLines(const ChannelLine& red, const ChannelLine& green, const ChannelLine& blue,
                     RgbLines& lines);

// Blends `pixels` RGB pixels from source into target by the lines. The
// `slack` bytes after the run may be read and written as scratch: the caller
// writes them again afterwards. Wide vector steps then need no slow tail.
using BlendRunFunction = void (*)(const uint8_t* source, uint8_t* target, size_t pixels,
                                  size_t slack, const RgbLines& lines);

// The loops by instruction set; null where this processor or build has
// none of that kind. All give the same bytes.
enum class BlendLoop { Plain, Sse2, Avx2 };
BlendRunFunction BlendRunFor(BlendLoop loop);
// The fastest one here, chosen once.
BlendRunFunction FastestBlendRun();
