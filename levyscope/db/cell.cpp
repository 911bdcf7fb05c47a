/*
 * Parses leading decimal numbers from table cells: CellToWideInt skips blanks and reads a sign and
 * digits, CellToInt clamps that value to 32 bits, and CellToByte keeps its low eight bits.
 */
#include "levyscope/db/cell.h"

#include <limits>

int32_t CellToInt(std::string_view cell)
{
    const int64_t value = CellToWideInt(cell);
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int64_t CellToWideInt(std::string_view cell)
{
    size_t i = 0;
    while (i < cell.size() && (cell[i] == ' ' || (cell[i] >= '\t' && cell[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < cell.size() && (cell[i] == '+' || cell[i] == '-')) {
        negative = cell[i] == '-';
        ++i;
    }
    // Accumulate in 64 bits and stop growing once past the 32-bit range.
    const int64_t limit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    int64_t value = 0;
    for (; i < cell.size() && cell[i] >= '0' && cell[i] <= '9'; ++i) {
        // Growth stops once the value passes 2147483648; "99999999999" stops at 9999999999, which
        // CellToInt clamps to 2147483647.
        if (value <= limit)
            value = value * 10 + (cell[i] - '0');
    }
    return negative ? -value : value;
}

uint8_t CellToByte(std::string_view cell)
{
    return static_cast<uint8_t>(static_cast<uint32_t>(CellToInt(cell)) & 0xFFu);
}
