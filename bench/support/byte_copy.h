#pragma once
// The baseline of the map picture goals: one plain copy of the picture's
// bytes, as the C library makes it.

#include <vector>

#include "ratio_goals.h"

// A side that copies the bytes into a buffer of its own on every call; its
// first call checks the copy.
RatioWork CopyBytesBaseline(std::vector<unsigned char> bytes);
