#pragma once
// Name fields of the binary files: zero-padded, cut at the first zero byte
// by the readers.

#include <algorithm>
#include <string>

namespace fuzz {

// Zeroes the field's bytes after its first zero byte, as a reader that
// takes the text up to that zero and a writer that pads it give them back.
inline void CanonicalField(std::string& bytes, size_t start, size_t width)
{
    const size_t zero = bytes.find('\0', start);
    if (zero < start + width)
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(zero),
                  bytes.begin() + static_cast<std::ptrdiff_t>(start + width), '\0');
}

inline unsigned ByteAt(const std::string& bytes, size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

} // namespace fuzz
