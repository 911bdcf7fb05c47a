#pragma once
// An opaque-by-default RGBA colour for the model. The model libraries do not
// link the GUI toolkit, whose colour class lives there; the windows convert
// this to a wxColour where they draw.

#include <cstdint>

struct Colour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 255;

    constexpr Colour() = default;
    constexpr Colour(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
        : red(r), green(g), blue(b), alpha(a) {}

    // Province colours are compared by red, green and blue only.
    constexpr bool SameRgb(const Colour& other) const
    {
        return red == other.red && green == other.green && blue == other.blue;
    }
    constexpr bool operator==(const Colour& other) const
    {
        return SameRgb(other) && alpha == other.alpha;
    }
    constexpr bool operator!=(const Colour& other) const { return !(*this == other); }
};

constexpr Colour kWhite(255, 255, 255);
