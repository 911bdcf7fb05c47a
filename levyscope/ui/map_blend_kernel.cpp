#include "levyscope/ui/map_blend_kernel.h"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define MAP_BLEND_X86 1
#include <immintrin.h>
#endif

namespace {

inline uint8_t BlendByLine(uint8_t a, const ChannelLine& c)
{
    const uint16_t shifted = static_cast<uint16_t>(a + c.shift);
    return static_cast<uint8_t>(static_cast<uint16_t>((uint32_t(shifted) * c.slope >> 16) + c.bias));
}

// The inverse of an odd number modulo 2^16 (Newton's iteration doubles the
// correct low bits each step).
uint32_t InverseOfOdd(uint32_t odd)
{
    uint32_t x = odd;
    for (int i = 0; i < 4; ++i)
        x *= 2 - odd * x;
    return x & 0xFFFF;
}

} // namespace

bool FitChannelLine(const uint8_t row[256], double transparency, ChannelLine& line)
{
    if (!(transparency >= 0.0 && transparency <= 1.0))
        return false;  // above 1 the rows are clamped, which no line follows
    // Wanted: row[a] = row[0] + ((a * slope + offset) >> 16). The slope lies
    // within a few 1/65536 of the transparency; for each candidate the
    // offsets that keep every entry in place form one interval.
    const long base = row[0];
    const long centre = std::lround(transparency * 65536.0);
    for (long slope = centre - 8; slope <= centre + 8; ++slope) {
        if (slope < 1 || slope > 65535)
            continue;
        long low = 0, high = 65535;
        for (int a = 0; a < 256 && low <= high; ++a) {
            const long value = row[a] - base;
            low = std::max(low, value * 65536 - a * slope);
            high = std::min(high, (value + 1) * 65536 - 1 - a * slope);
        }
        // The offset is folded into the multiply: shift * slope must leave
        // the offset in the low 16 bits, and what it carries above them is
        // taken off again through the bias. Solve shift * slope = offset
        // modulo 2^16 through the inverse of slope's odd part.
        const int twos = __builtin_ctz(static_cast<unsigned>(slope));
        const uint32_t modulus = 65536u >> twos;
        const uint32_t inverse = InverseOfOdd(static_cast<uint32_t>(slope) >> twos) & (modulus - 1);
        for (long offset = low; offset <= high && offset < low + 256; ++offset) {
            if (offset & ((1L << twos) - 1))
                continue;
            const uint32_t shift = (static_cast<uint32_t>(offset >> twos) * inverse) & (modulus - 1);
            if (shift > 65535 - 255)
                continue;  // a + shift must stay within 16 bits
            const uint32_t carried =
                static_cast<uint32_t>((uint64_t(shift) * uint64_t(slope) - uint64_t(offset)) >> 16);
            ChannelLine candidate;
            candidate.shift = static_cast<uint16_t>(shift);
            candidate.slope = static_cast<uint16_t>(slope);
            candidate.bias = static_cast<uint16_t>(base - carried);
            bool exact = true;
            for (int a = 0; a < 256 && exact; ++a)
                exact = BlendByLine(static_cast<uint8_t>(a), candidate) == row[a];
            if (exact) {
                line = candidate;
                return true;
            }
        }
    }
    return false;
}

void PrepareRgbLines(const ChannelLine& red, const ChannelLine& green, const ChannelLine& blue,
                     RgbLines& lines)
{
    lines.channel[0] = red;
    lines.channel[1] = green;
    lines.channel[2] = blue;
    for (int phase = 0; phase < 3; ++phase) {
        for (int lane = 0; lane < 16; ++lane) {
            const ChannelLine& c = lines.channel[(lane + phase) % 3];
            lines.shift[phase][lane] = c.shift;
            lines.slope[phase][lane] = c.slope;
            lines.bias[phase][lane] = c.bias;
        }
        for (int lane = 0; lane < 32; ++lane) {
            const ChannelLine& c = lines.channel[(phase + 16 * (lane / 8) + lane % 8) % 3];
            lines.wide[phase][0][lane] = c.shift;
            lines.wide[phase][1][lane] = c.slope;
            lines.wide[phase][2][lane] = c.bias;
        }
    }
}

namespace {

// What the vector loops leave over: whole pixels, one by one.
void BlendPixelsByLines(const uint8_t* source, uint8_t* target, size_t from, size_t bytes,
                        const RgbLines& lines)
{
    for (size_t i = from; i + 3 <= bytes; i += 3) {
        target[i] = BlendByLine(source[i], lines.channel[0]);
        target[i + 1] = BlendByLine(source[i + 1], lines.channel[1]);
        target[i + 2] = BlendByLine(source[i + 2], lines.channel[2]);
    }
}

#if MAP_BLEND_X86

// SSE2, which every x86-64 processor has: 16 pixels (48 bytes) per step.
// Byte j of a step is channel j % 3, so its six groups of eight bytes start
// at phases 0, 2, 1, 0, 2, 1.
struct Phase128 {
    __m128i shift, slope, bias;
};

inline __m128i BlendLanes128(__m128i a, const Phase128& p)
{
    return _mm_add_epi16(_mm_mulhi_epu16(_mm_add_epi16(a, p.shift), p.slope), p.bias);
}

// Both vector loops answer how many bytes they blended.
size_t BlendSse2(const uint8_t* source, uint8_t* target, size_t bytes, size_t limit,
                 const RgbLines& lines)
{
    Phase128 phase[3];
    for (int p = 0; p < 3; ++p) {
        phase[p].shift = _mm_load_si128(reinterpret_cast<const __m128i*>(lines.shift[p]));
        phase[p].slope = _mm_load_si128(reinterpret_cast<const __m128i*>(lines.slope[p]));
        phase[p].bias = _mm_load_si128(reinterpret_cast<const __m128i*>(lines.bias[p]));
    }
    const __m128i zero = _mm_setzero_si128();
    size_t i = 0;
    for (; i < bytes && i + 48 <= limit; i += 48) {
        const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i + 16));
        const __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i + 32));
        const __m128i r0 = _mm_packus_epi16(BlendLanes128(_mm_unpacklo_epi8(v0, zero), phase[0]),
                                            BlendLanes128(_mm_unpackhi_epi8(v0, zero), phase[2]));
        const __m128i r1 = _mm_packus_epi16(BlendLanes128(_mm_unpacklo_epi8(v1, zero), phase[1]),
                                            BlendLanes128(_mm_unpackhi_epi8(v1, zero), phase[0]));
        const __m128i r2 = _mm_packus_epi16(BlendLanes128(_mm_unpacklo_epi8(v2, zero), phase[2]),
                                            BlendLanes128(_mm_unpackhi_epi8(v2, zero), phase[1]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), r0);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i + 16), r1);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i + 32), r2);
    }
    return i;
}

// AVX2, where the processor has it: 32 pixels (96 bytes) per step, in six
// groups of sixteen bytes at phases 0, 1, 2, 0, 1, 2.
struct Phase256 {
    __m256i shift, slope, bias;
};

__attribute__((target("avx2"))) inline __m256i BlendLanes256(const uint8_t* bytes, const Phase256& p)
{
    const __m256i a = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)));
    return _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_add_epi16(a, p.shift), p.slope), p.bias);
}

// Packs two groups of sixteen lanes back into 32 bytes in order.
__attribute__((target("avx2"))) inline __m256i Narrow(__m256i first, __m256i second)
{
    return _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), 0xD8);
}

__attribute__((target("avx2"))) size_t BlendAvx2(const uint8_t* source, uint8_t* target,
                                                 size_t bytes, size_t limit, const RgbLines& lines)
{
    Phase256 phase[3];
    for (int p = 0; p < 3; ++p) {
        phase[p].shift = _mm256_load_si256(reinterpret_cast<const __m256i*>(lines.shift[p]));
        phase[p].slope = _mm256_load_si256(reinterpret_cast<const __m256i*>(lines.slope[p]));
        phase[p].bias = _mm256_load_si256(reinterpret_cast<const __m256i*>(lines.bias[p]));
    }
    size_t i = 0;
    for (; i < bytes && i + 96 <= limit; i += 96) {
        const uint8_t* s = source + i;
        const __m256i r0 = BlendLanes256(s, phase[0]);
        const __m256i r1 = BlendLanes256(s + 16, phase[1]);
        const __m256i r2 = BlendLanes256(s + 32, phase[2]);
        const __m256i r3 = BlendLanes256(s + 48, phase[0]);
        const __m256i r4 = BlendLanes256(s + 64, phase[1]);
        const __m256i r5 = BlendLanes256(s + 80, phase[2]);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + i), Narrow(r0, r1));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + i + 32), Narrow(r2, r3));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + i + 64), Narrow(r4, r5));
    }
    return i;
}

void BlendRunSse2(const uint8_t* source, uint8_t* target, size_t pixels, size_t slack,
                  const RgbLines& lines)
{
    const size_t bytes = pixels * 3;
    const size_t done = BlendSse2(source, target, bytes, bytes + slack, lines);
    BlendPixelsByLines(source, target, done, bytes, lines);
}

__attribute__((target("avx2"))) void BlendRunAvx2(const uint8_t* source, uint8_t* target,
                                                  size_t pixels, size_t slack,
                                                  const RgbLines& lines)
{
    const size_t bytes = pixels * 3;
    size_t done = BlendAvx2(source, target, bytes, bytes + slack, lines);
    if (done < bytes)
        done += BlendSse2(source + done, target + done, bytes - done, bytes + slack - done, lines);
    BlendPixelsByLines(source, target, done, bytes, lines);
}

#endif

void BlendRunPlain(const uint8_t* source, uint8_t* target, size_t pixels, size_t,
                   const RgbLines& lines)
{
    BlendPixelsByLines(source, target, 0, pixels * 3, lines);
}

} // namespace

namespace {

#if MAP_BLEND_X86

#define MAP_BLEND_AVX512 __attribute__((target("avx512f,avx512bw")))

// The picture pass with AVX-512. The target is cut into aligned 64-byte
// pieces (the first and the last of the picture only partly its own, read
// and written through byte masks). A piece at picture offset o starts in
// channel o % 3 (rows are whole pixels), its phase; the next piece's phase
// is one more (64 = 3 * 21 + 1). The pass holds the current piece's source
// bytes and its result so far in registers while a stretch ends and the next
// one starts inside it.

struct WideLine {
    __m512i shift, slope, bias;
};

MAP_BLEND_AVX512 inline WideLine LoadWide(const RgbLines& lines, int phase)
{
    return {_mm512_load_si512(lines.wide[phase][0]), _mm512_load_si512(lines.wide[phase][1]),
            _mm512_load_si512(lines.wide[phase][2])};
}

MAP_BLEND_AVX512 inline __m512i BlendWide(__m512i bytes, const WideLine& low, const WideLine& high)
{
    const __m512i zero = _mm512_setzero_si512();
    __m512i a = _mm512_unpacklo_epi8(bytes, zero);
    __m512i b = _mm512_unpackhi_epi8(bytes, zero);
    a = _mm512_add_epi16(_mm512_mulhi_epu16(_mm512_add_epi16(a, low.shift), low.slope), low.bias);
    b = _mm512_add_epi16(_mm512_mulhi_epu16(_mm512_add_epi16(b, high.shift), high.slope), high.bias);
    // Every lane is within 0-255 (the lines give the table's bytes exactly),
    // so the saturating pack only narrows.
    return _mm512_packus_epi16(a, b);
}

inline int Mod3(int64_t offset)
{
    const int r = static_cast<int>(offset % 3);
    return r < 0 ? r + 3 : r;
}

// The bytes of the piece at offset that lie within [0, bytes).
inline uint64_t InsideMask(int64_t offset, int64_t bytes)
{
    uint64_t mask = ~0ull;
    if (offset < 0)
        mask <<= -offset;
    if (offset + 64 > bytes)
        mask &= bytes - offset <= 0 ? 0 : ~0ull >> (64 - (bytes - offset));
    return mask;
}

// Bytes lo to hi - 1 of a piece (0 <= lo < hi <= 64).
inline uint64_t RangeMask(int64_t lo, int64_t hi)
{
    return (~0ull << lo) & (~0ull >> (64 - hi));
}

template <typename T>
T* At(T* base, int64_t offset)
{
    // The first piece may start before the picture: only its masked bytes
    // are read or written there.
    return reinterpret_cast<T*>(reinterpret_cast<uintptr_t>(base) + static_cast<uintptr_t>(offset));
}

// The pass's state in local variables while it runs (what lives in memory
// would have to be read again after every store into the picture).
struct Avx512State {
    const uint8_t* source;
    uint8_t* target;
    int64_t bytes;
    int64_t piece;
    int64_t overlayAt;  // offset of the next overlay piece; INT64_MAX: none
    size_t nextOverlay;
    OverlayPieces overlay;
    __m512i read;
    __m512i out;
};

MAP_BLEND_AVX512 inline Avx512State LoadState(const PicturePass& pass)
{
    Avx512State s;
    s.source = pass.source;
    s.target = pass.target;
    s.bytes = pass.bytes;
    s.piece = pass.piece;
    s.overlay = pass.overlay;
    s.nextOverlay = pass.nextOverlay;
    s.overlayAt = s.nextOverlay < s.overlay.count ? s.overlay.offsets[s.nextOverlay] : INT64_MAX;
    s.read = _mm512_load_si512(pass.read);
    s.out = _mm512_load_si512(pass.pending);
    return s;
}

MAP_BLEND_AVX512 inline void SaveState(const Avx512State& s, PicturePass& pass)
{
    _mm512_store_si512(pass.read, s.read);
    _mm512_store_si512(pass.pending, s.out);
    pass.piece = s.piece;
    pass.nextOverlay = s.nextOverlay;
}

// The overlay over the piece at its offset.
MAP_BLEND_AVX512 inline __m512i WithOverlay(Avx512State& s, __m512i value)
{
    value = _mm512_mask_mov_epi8(value, s.overlay.masks[s.nextOverlay],
                                 _mm512_loadu_si512(s.overlay.bytes + 64 * s.nextOverlay));
    ++s.nextOverlay;
    s.overlayAt = s.nextOverlay < s.overlay.count ? s.overlay.offsets[s.nextOverlay] : INT64_MAX;
    return value;
}

// Any piece, the first and last of the picture too.
MAP_BLEND_AVX512 inline __m512i LoadAny(const Avx512State& s, int64_t at)
{
    if (at >= 0 && at + 64 <= s.bytes)
        return _mm512_loadu_si512(At(s.source, at));
    return _mm512_maskz_loadu_epi8(InsideMask(at, s.bytes), At(s.source, at));
}

MAP_BLEND_AVX512 inline void StoreAny(Avx512State& s, int64_t at, __m512i value)
{
    if (at == s.overlayAt)
        value = WithOverlay(s, value);
    if (at >= 0 && at + 64 <= s.bytes)
        _mm512_stream_si512(reinterpret_cast<__m512i*>(At(s.target, at)), value);
    else
        _mm512_mask_storeu_epi8(At(s.target, at), InsideMask(at, s.bytes), value);
}

// A whole piece inside the picture, blended.
MAP_BLEND_AVX512 inline void BlendPiece(Avx512State& s, int64_t at, const WideLine& low,
                                        const WideLine& high)
{
    __m512i value = BlendWide(_mm512_loadu_si512(At(s.source, at)), low, high);
    if (at == s.overlayAt)
        value = WithOverlay(s, value);
    _mm512_stream_si512(reinterpret_cast<__m512i*>(At(s.target, at)), value);
}

// Finishes the pieces before the one that holds `offset` (at most the
// picture's end) by copying what they still lack, and reads that one.
MAP_BLEND_AVX512 inline void CopyUpTo(Avx512State& s, int64_t offset)
{
    if (offset < s.piece + 64)
        return;
    StoreAny(s, s.piece, s.out);
    s.piece += 64;
    for (; s.piece + 64 <= offset; s.piece += 64)
        StoreAny(s, s.piece, LoadAny(s, s.piece));
    s.read = LoadAny(s, s.piece);
    s.out = s.read;
}

// Reads the piece now current, which the stretch ending at end covers
// before its end or not at all, and blends its part of it.
MAP_BLEND_AVX512 inline void BlendRest(Avx512State& s, int64_t end, const WideLine& low,
                                       const WideLine& high)
{
    s.read = LoadAny(s, s.piece);
    s.out = s.read;
    if (end > s.piece)
        s.out = _mm512_mask_mov_epi8(s.read, RangeMask(0, end - s.piece), BlendWide(s.read, low, high));
}

// Blends picture bytes [begin, end), begin not before the current piece.
// Written to take few branches whose way changes from one stretch to the
// next, and few instructions besides the blend per piece.
MAP_BLEND_AVX512 inline void BlendStretch(Avx512State& s, int64_t begin, int64_t end,
                                          const RgbLines& lines)
{
    CopyUpTo(s, begin);
    // Phase p blends the low halves by line p and the high halves (8 bytes
    // further on) by line p + 2.
    static constexpr int kNext[3] = {1, 2, 0};
    const int p0 = Mod3(s.piece), p1 = kNext[p0], p2 = kNext[p1];
    const WideLine a = LoadWide(lines, p0), b = LoadWide(lines, p1), c = LoadWide(lines, p2);
    s.out = _mm512_mask_mov_epi8(s.out, RangeMask(begin - s.piece, std::min<int64_t>(end - s.piece, 64)),
                                 BlendWide(s.read, a, c));
    if (end <= s.piece + 64)
        return;  // the piece stays current: the next stretch may start in it
    StoreAny(s, s.piece, s.out);
    int64_t at = s.piece + 64;
    // The whole pieces, all inside the picture; three phases a round.
    const int64_t stop = at + ((end - at) & ~int64_t(63));
    while (at + 192 <= stop) {
        BlendPiece(s, at, b, a);
        BlendPiece(s, at + 64, c, b);
        BlendPiece(s, at + 128, a, c);
        at += 192;
    }
    s.piece = at;
    if (at == stop)
        return BlendRest(s, end, b, a);
    BlendPiece(s, at, b, a);
    s.piece = at += 64;
    if (at == stop)
        return BlendRest(s, end, c, b);
    BlendPiece(s, at, c, b);
    s.piece = at + 64;
    BlendRest(s, end, a, c);
}

MAP_BLEND_AVX512 void BeginAvx512(PicturePass& pass, const uint8_t* source, uint8_t* target,
                                  size_t bytes, const OverlayPieces& overlay)
{
    pass.source = source;
    pass.target = target;
    pass.bytes = static_cast<int64_t>(bytes);
    // The overlay's pieces all lie on this target's grid.
    pass.piece = -static_cast<int64_t>(reinterpret_cast<uintptr_t>(target) & 63);
    pass.overlay = overlay;
    pass.nextOverlay = 0;
    Avx512State s = LoadState(pass);
    s.read = LoadAny(s, s.piece);
    s.out = s.read;
    SaveState(s, pass);
}

MAP_BLEND_AVX512 void RowsAvx512(PicturePass& pass, size_t first, size_t rows, size_t rowBytes,
                                 const PictureSpan* spans, size_t count)
{
    Avx512State s = LoadState(pass);
    for (size_t r = 0; r < rows; ++r) {
        const int64_t row = static_cast<int64_t>((first + r) * rowBytes);
        for (size_t i = 0; i < count; ++i)
            BlendStretch(s, row + spans[i].begin, row + spans[i].end, *spans[i].lines);
    }
    SaveState(s, pass);
}

MAP_BLEND_AVX512 void EndAvx512(PicturePass& pass)
{
    Avx512State s = LoadState(pass);
    CopyUpTo(s, s.bytes);
    if (s.piece < s.bytes)
        StoreAny(s, s.piece, s.out);
    s.piece = s.bytes;
    // The streaming stores reach memory in no set order: all of them before
    // the picture is handed on.
    _mm_sfence();
    SaveState(s, pass);
}

const PictureComposer kAvx512Composer = {BeginAvx512, RowsAvx512, EndAvx512};

#endif

} // namespace

const PictureComposer* ComposerFor(PictureLoop loop)
{
#if MAP_BLEND_X86
    if (loop == PictureLoop::Avx512) {
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw"))
            return &kAvx512Composer;
    }
#else
    (void)loop;
#endif
    return nullptr;
}

const PictureComposer* FastestComposer()
{
    static const PictureComposer* const fastest = ComposerFor(PictureLoop::Avx512);
    return fastest;
}

BlendRunFunction BlendRunFor(BlendLoop loop)
{
    switch (loop) {
    case BlendLoop::Plain:
        return BlendRunPlain;
#if MAP_BLEND_X86
    case BlendLoop::Sse2:
        return BlendRunSse2;
    case BlendLoop::Avx2:
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") ? BlendRunAvx2 : nullptr;
#else
    case BlendLoop::Sse2:
    case BlendLoop::Avx2:
        return nullptr;
#endif
    }
    return nullptr;
}

BlendRunFunction FastestBlendRun()
{
    static const BlendRunFunction fastest = [] {
        for (BlendLoop loop : {BlendLoop::Avx2, BlendLoop::Sse2}) {
            if (BlendRunFunction function = BlendRunFor(loop))
                return function;
        }
        return BlendRunFor(BlendLoop::Plain);
    }();
    return fastest;
}
