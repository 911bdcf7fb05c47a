#pragma once
// Colour types for the two distribution palettes of the map: a colour as a
// counted byte array (red, green, blue) and a colour scale sampled at evenly
// spaced points. The sampling arithmetic (single-precision steps, a
// single-precision product for the first stop, truncation toward zero) fixes
// every colour of both palettes exactly.

#include <cstdint>
#include <vector>

#include "levyscope/data/colour.h"

class ColorVector {
public:
    ColorVector() = default;
    explicit ColorVector(unsigned count) : bytes_(count, 0) {}

    // Drops the old bytes and holds `count` zero bytes.
    void Resize(unsigned count) { bytes_.assign(count, 0); }
    unsigned Count() const { return static_cast<unsigned>(bytes_.size()); }

    uint8_t& operator[](unsigned position) { return bytes_[position]; }
    // Reading at or past the count answers 0.
    uint8_t operator[](unsigned position) const
    {
        return position < bytes_.size() ? bytes_[position] : 0;
    }

    // Bytes 0, 1 and 2 as red, green and blue.
    Colour ToColour() const { return Colour((*this)[0], (*this)[1], (*this)[2]); }

    bool operator==(const ColorVector& other) const { return bytes_ == other.bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

class ColorScale {
public:
    virtual ~ColorScale() = default;
    // The colour at t (0 to 1).
    virtual ColorVector ColorAt(float t) const = 0;

    // Replaces the stops with copies of the `count` given ones.
    bool SetStops(const ColorVector* stops, unsigned count);
    unsigned StopCount() const { return static_cast<unsigned>(stops_.size()); }

    // `count` + 2 colours evenly spaced from t = 0 to t = 1 (the step is
    // 1 / (count + 1)); `count` then reads count + 2.
    std::vector<ColorVector> Sample(unsigned& count) const;

protected:
    std::vector<ColorVector> stops_;
};

// Blends from its first stop (t = 0) to its second (t = 1).
class TwoColorGradient : public ColorScale {
public:
    ColorVector ColorAt(float t) const override;
};
