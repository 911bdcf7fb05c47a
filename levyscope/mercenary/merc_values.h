#pragma once
// The six numbers of one mercenary offer, in the order the table rows, the
// editor's value columns and the game file's unit lines use. A pool entry
// stores them relative to its mercenary's base values; the real offer is the
// member-wise sum.

#include <cfloat>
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
    inline MercValues operator+(const MercValues& other) const;

    bool operator==(const MercValues& other) const;
    bool operator!=(const MercValues& other) const { return !(*this == other); }
};

inline int32_t ClampToInt32(int64_t value)
{
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

inline float ClampToFloat(double value)
{
    // A double beyond the float range has no float value to convert to.
    if (value > FLT_MAX)
        return FLT_MAX;
    if (value < -FLT_MAX)
        return -FLT_MAX;
    return static_cast<float>(value);
}

inline MercValues MercValues::operator+(const MercValues& other) const
{
    MercValues sum;
    sum.exp = ClampToInt32(int64_t{exp} + other.exp);
    sum.cost = ClampToInt32(int64_t{cost} + other.cost);
    sum.replenishLow = ClampToFloat(double{replenishLow} + other.replenishLow);
    sum.replenishHigh = ClampToFloat(double{replenishHigh} + other.replenishHigh);
    sum.max = ClampToInt32(int64_t{max} + other.max);
    sum.initial = ClampToInt32(int64_t{initial} + other.initial);
    return sum;
}
