/*
 * Member-wise equality of the six offer values, with the floats compared by exact ==.
 */
#include "levyscope/mercenary/merc_values.h"

bool MercValues::operator==(const MercValues& other) const
{
    return exp == other.exp && cost == other.cost && replenishLow == other.replenishLow &&
           replenishHigh == other.replenishHigh && max == other.max && initial == other.initial;
}
