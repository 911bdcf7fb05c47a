#pragma once
// Numbers in table cells are plain text. These readers take the leading
// decimal number the way the C library's atoi family does (leading blanks, an
// optional sign, digits; no digits gives 0) but never overflow: the value is
// clamped to the 32-bit range.

#include <cstdint>
#include <string_view>
#include <vector>

// One row of a result read in place: the same cells a StringTable row holds
// (database.h), as views of bytes that stay valid only while the row is
// being visited.
using CellRow = std::vector<std::string_view>;

int32_t CellToInt(std::string_view cell);

// The same number before it is clamped: exact within the 32-bit range, and
// beyond it on the same side when the digits go beyond it.
int64_t CellToWideInt(std::string_view cell);

// A colour channel stored as a number: the low eight bits of CellToInt
// (300 gives 44).
uint8_t CellToByte(std::string_view cell);
