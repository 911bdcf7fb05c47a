// One copy of a block of bytes, past the caches (see byte_copy.h).
#include "byte_copy.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void StreamingCopy(unsigned char* to, const unsigned char* from, size_t size)
{
#if defined(__SSE2__)
    // Streaming stores need 16-byte aligned targets: the first bytes up to
    // that alignment, and the tail, go the ordinary way.
    size_t head = (16 - (reinterpret_cast<uintptr_t>(to) & 15)) & 15;
    if (head > size)
        head = size;
    std::memcpy(to, from, head);
    size_t i = head;
    for (; i + 64 <= size; i += 64) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i + 32));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i + 48));
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + i), a);
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + i + 16), b);
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + i + 32), c);
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + i + 48), d);
    }
    // The streamed bytes are ordered before anything written after.
    _mm_sfence();
    std::memcpy(to + i, from + i, size - i);
#else
    std::memcpy(to, from, size);
#endif
}

RatioWork CopyBytesBaseline(std::vector<unsigned char> bytes)
{
    auto source = std::make_shared<const std::vector<unsigned char>>(std::move(bytes));
    auto target = std::make_shared<std::vector<unsigned char>>(source->size());
    return [source, target, checked = false](RoundClock& clock) mutable {
        StreamingCopy(target->data(), source->data(), source->size());
        benchmark::DoNotOptimize(target->data());
        benchmark::ClobberMemory();
        if (!checked) {
            // The first call (a warm-up, before the rounds) checks that every
            // byte arrived: a copy that missed some would be a shorter
            // yardstick than the work it stands for.
            clock.Pause();
            checked = true;
            if (*target != *source)
                clock.Fail("the streaming copy did not copy every byte");
            clock.Resume();
        }
    };
}
