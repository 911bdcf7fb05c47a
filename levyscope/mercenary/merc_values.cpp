#include "levyscope/mercenary/merc_values.h"

#include <cfloat>
#include <limits>

int32_t ClampToInt32(int64_t value)
{
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

float ClampToFloat(double value)
{
    // A double beyond the float range has no float value to convert to.
    if (value > FLT_MAX)
        return FLT_MAX;
    if (value < -FLT_MAX)
        return -FLT_MAX;
    return static_cast<float>(value);
}

MercValues MercValues::operator+(const MercValues& other) const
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

bool MercValues::operator==(const MercValues& other) const
{
    return exp == other.exp && cost == other.cost && replenishLow == other.replenishLow &&
           replenishHigh == other.replenishHigh && max == other.max && initial == other.initial;
}
