#pragma once
// The baseline of the map picture goals: one copy of the picture's bytes.
//
// The copy writes past the caches (streaming stores), as the map's
// whole-picture blend pass does where the processor has the means. A copy
// through the caches, which is what memcpy does below the C library's size
// threshold for streaming (derived from the cache size the processor
// reports), first reads every target line and fills the shared last-level
// cache with the picture: its time then follows what the machine's other
// processes keep in that cache. On a shared virtual machine it varied by a
// third from process to process while the blends held steady. Streaming,
// the copy costs what moving the bytes through memory costs, and that is the
// yardstick the goals need.

#include <cstddef>
#include <memory>
#include <vector>

#include "ratio_goals.h"

// Copies `size` bytes from `from` to `to` (which do not overlap) with
// streaming stores where the processor has them; plain memcpy elsewhere.
void StreamingCopy(unsigned char* to, const unsigned char* from, size_t size);

// A side that copies the bytes into a buffer of its own on every call; its
// first call checks the copy.
RatioWork CopyBytesBaseline(std::vector<unsigned char> bytes);
