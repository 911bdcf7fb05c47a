// One plain copy of a block of bytes (see byte_copy.h).
#include "byte_copy.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>

RatioWork CopyBytesBaseline(std::vector<unsigned char> bytes)
{
    auto source = std::make_shared<const std::vector<unsigned char>>(std::move(bytes));
    auto target = std::make_shared<std::vector<unsigned char>>(source->size());
    return [source, target, checked = false](RoundClock& clock) mutable {
        std::memcpy(target->data(), source->data(), source->size());
        benchmark::DoNotOptimize(target->data());
        benchmark::ClobberMemory();
        if (!checked) {
            // The first call (a warm-up, before the rounds) checks that every
            // byte arrived: a copy that missed some would be a shorter
            // yardstick than the work it stands for.
            clock.Pause();
            checked = true;
            if (*target != *source)
                clock.Fail("the copy did not copy every byte");
            clock.Resume();
        }
    };
}
