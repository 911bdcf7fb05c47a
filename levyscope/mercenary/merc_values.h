#pragma once
// The six numbers of one mercenary offer, in the order the table rows, the
// editor's value columns and the game file's unit lines use. A pool entry
// stores them relative to its mercenary's base values; the real offer is the
// member-wise sum.

#include <cstdint>

struct MercValues {
    int32_t exp = 0;
    int32_t cost = 0;
    float replenishLow = 0.0f;
    float replenishHigh = 0.0f;
    int32_t max = 0;
    int32_t initial = 0;

    // Member-wise sum. Integers are added in 64 bits and clamped to the 32-bit
    // range, floats are added in double precision and clamped to the float
    // range, so that no pair of stored values can overflow.
    MercValues operator+(const MercValues& other) const;

    bool operator==(const MercValues& other) const;
    bool operator!=(const MercValues& other) const { return !(*this == other); }
};

int32_t ClampToInt32(int64_t value);
float ClampToFloat(double value);
