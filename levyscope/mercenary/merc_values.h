#pragma once
// The six numbers of one mercenary offer, in the order the table rows, the
// editor's value columns and the game file's unit lines use. A pool entry
// stores them relative to its mercenary's base values; the real offer is the
// member-wise sum.

#include <cfloat>
#include <cmath>
#include <cstdint>

struct MercValues {
    int32_t exp = 0;
    int32_t cost = 0;
    float replenishLow = 0.0f;
    float replenishHigh = 0.0f;
    int32_t max = 0;
    int32_t initial = 0;

    // Member-wise sum, clamped to the 32-bit range for integers and to the
    // float range for floats (as if added in 64 bits and in double precision),
    // so that no pair of stored values can overflow.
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

// The clamped sums operator+ adds members with. A 32-bit sum that
// overflows goes beyond the limit on the side of the addend's sign. A float
// sum is the exact sum rounded once, which is what rounding the double sum
// (exact enough for any two floats) to float gives too, so only a sum beyond
// the float range, an infinity here, needs clamping. The game file adds
// these for every unit line: the plain additions cost a fraction of the wider
// ones with their compares.
inline int32_t AddClamped(int32_t a, int32_t b)
{
    int32_t sum;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? INT32_MAX : INT32_MIN;
    return sum;
}

inline float AddClamped(float a, float b)
{
    const float sum = a + b;
    if (std::isinf(sum))
        return sum > 0 ? FLT_MAX : -FLT_MAX;
    return sum;
}

inline MercValues MercValues::operator+(const MercValues& other) const
{
    MercValues sum;
    sum.exp = AddClamped(exp, other.exp);
    sum.cost = AddClamped(cost, other.cost);
    sum.replenishLow = AddClamped(replenishLow, other.replenishLow);
    sum.replenishHigh = AddClamped(replenishHigh, other.replenishHigh);
    sum.max = AddClamped(max, other.max);
    sum.initial = AddClamped(initial, other.initial);
    return sum;
}
