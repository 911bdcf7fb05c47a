#pragma once
// The baseline of the map picture goals: one copy of the picture's bytes.
//
// The copy writes past the caches (streaming stores), as the map's own
// picture passes write their result. A copy through the caches (what memcpy
// does below the C library's size threshold for streaming, which it derives
// from the cache size the processor reports) reads every target line
// before writing it and fills the shared last-level cache with the picture;
// its time then follows what the machine's other processes keep in that
// cache, and varied by a third from process to process on a shared virtual
// machine while the blends held steady. Streaming, the copy costs what
// moving the bytes through memory costs, and that is the yardstick.

#include <cstddef>
#include <memory>
#include <vector>

#include "ratio_goals.h"

// Copies `size` bytes from `from` to `to` (which do not overlap) with
// streaming stores where the processor has them; plain memcpy elsewhere.
void StreamingCopy(unsigned char* to, const unsigned char* from, size_t size);

// A side that copies the bytes into a buffer of its own on every call.
RatioWork CopyBytesBaseline(std::vector<unsigned char> bytes);
