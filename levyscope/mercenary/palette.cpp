/*
 * Colour scales keep copies of their stops and turn a t value into a colour. Sample walks t from 0
 * to 1 in count + 1 equal single-precision steps, and the two-colour gradient blends its first two
 * stops with t clamped to 0..1.
 */
#include "levyscope/mercenary/palette.h"

bool ColorScale::SetStops(const ColorVector* stops, unsigned count)
{
    stops_.assign(stops, stops + count);
    return true;
}

std::vector<ColorVector> ColorScale::Sample(unsigned& count) const
{
    const float step = static_cast<float>(1.0 / (static_cast<double>(count) + 1.0));
    std::vector<ColorVector> colours;
    colours.reserve(count + 2);
    for (unsigned i = 0; i < count + 2; ++i) {
        const float t = static_cast<float>(static_cast<double>(i) * step);
        colours.push_back(ColorAt(t));
    }
    count += 2;
    return colours;
}

ColorVector TwoColorGradient::ColorAt(float t) const
{
    if (stops_.size() < 2)
        return stops_.empty() ? ColorVector() : stops_.front();
    if (t < 0.0f)
        t = 0.0f;
    if (t > 1.0f)
        t = 1.0f;
    const float u = 1.0f - t;
    const ColorVector& first = stops_[0];
    const ColorVector& second = stops_[1];
    ColorVector colour(first.Count());
    // The byte count follows the first stop, and the second stop's missing bytes read 0.
    for (unsigned k = 0; k < first.Count(); ++k) {
        const float firstPart = static_cast<float>(first[k]) * u;
        const double sum = static_cast<double>(firstPart) + static_cast<double>(second[k]) * t;
        // Only the low byte of the truncated sum is kept: with stops 200 and 100 at t = 0.5, the
        // sum is 100 + 50 = 150.
        colour[k] = static_cast<uint8_t>(static_cast<int64_t>(sum) & 0xFF);
    }
    return colour;
}
