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
// phase p serves channel (i + p) % 3 of interleaved RGB bytes. The wide
// rows serve the picture pass (ComposePicture): 64-byte steps, whose bytes
// are widened to 16 bits in-lane, so lane i of phase p serves channel
// (p + 16 * (i / 8) + i % 8) % 3; wide[p][0] shifts, [1] slopes, [2] biases.
struct alignas(64) RgbLines {
    uint16_t wide[3][3][32];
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

// The picture pass: one pass over a whole picture in the order of its bytes,
// writing every aligned 64-byte piece of the target once. Each piece is
// read from the source, blended where a stretch says so, given the overlay's
// opaque bytes and stored, so that no piece is stored twice and no store
// splits a cache line. As every whole piece is written once and whole, it
// is stored past the caches (streaming stores, fenced at the end): the
// picture is larger than what the caches keep of it from one blend to the
// next, and a cached store would first read the line it replaces.
// Vector instructions with byte masks (AVX-512) do it; where there are
// none, the caller keeps to the row-by-row loops above.
//
// A stretch of picture bytes [begin, end) of one row, to blend by lines;
// stretches of a row are given in order and do not overlap.
struct PictureSpan {
    uint32_t begin;
    uint32_t end;
    const RgbLines* lines;
};

// The overlay's opaque bytes cut into the target's aligned 64-byte pieces:
// piece i starts at picture byte offsets[i] (target + offsets[i] is a
// multiple of 64; the first piece of a picture may start before it), its
// opaque bytes are the set bits of masks[i] and their values are
// bytes[64 * i ...]. Ordered by offset.
struct OverlayPieces {
    const int64_t* offsets = nullptr;
    const uint64_t* masks = nullptr;
    const uint8_t* bytes = nullptr;
    size_t count = 0;
};

// Where a pass stands between calls.
struct alignas(64) PicturePass {
    uint8_t pending[64];  // the current piece as far as it is done
    uint8_t read[64];     // the source bytes of the current piece
    const uint8_t* source = nullptr;
    uint8_t* target = nullptr;
    int64_t bytes = 0;
    int64_t piece = 0;    // picture offset of the current piece
    OverlayPieces overlay;
    size_t nextOverlay = 0;
};

struct PictureComposer {
    // Starts a pass over `bytes` bytes of source into target.
    void (*begin)(PicturePass& pass, const uint8_t* source, uint8_t* target, size_t bytes,
                  const OverlayPieces& overlay);
    // Rows [first, first + rows) of rowBytes bytes each (rowBytes a multiple
    // of 3), all blended by the same stretches; rows come in order, and what
    // lies between them and before them is copied.
    void (*rows)(PicturePass& pass, size_t first, size_t rows, size_t rowBytes,
                 const PictureSpan* spans, size_t count);
    // Copies what is left and finishes the pass.
    void (*end)(PicturePass& pass);
};

// The picture pass of that instruction set (only Avx512 has one); null
// where this processor or build has none. FastestComposer: the fastest one
// here, or null.
enum class PictureLoop { Avx512 };
const PictureComposer* ComposerFor(PictureLoop loop);
const PictureComposer* FastestComposer();
