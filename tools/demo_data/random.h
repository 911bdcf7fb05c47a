#pragma once
// Deterministic randomness for the demo data: the same seed gives the same
// bytes on every machine and library version, so nothing here uses the
// standard distributions (whose output is left to each library).

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// splitmix64: tiny, fast and well mixed.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    uint64_t Next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, n); the modulo bias is far below anything visible here.
    uint64_t Below(uint64_t n) { return n ? Next() % n : 0; }
    // Uniform in [low, high].
    int Range(int low, int high) { return low + static_cast<int>(Below(static_cast<uint64_t>(high - low) + 1)); }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    bool Chance(double p) { return Unit() < p; }

    template <class T>
    const T& Pick(const std::vector<T>& items) { return items[Below(items.size())]; }

    template <class T>
    void Shuffle(std::vector<T>& items)
    {
        for (size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[Below(i)]);
    }

private:
    uint64_t state_;
};

// Purposes of the random streams.
enum : uint64_t {
    kLandStream = 1, kSeedStream, kWarpStream, kNameStream, kColourStream, kTerrainStream,
    kFactionStream, kUnitStream, kMercenaryStream,
};

// An independent stream for each purpose, so adding draws to one part of
// the generator leaves the others' output as it was.
inline Rng Stream(uint64_t seed, uint64_t purpose)
{
    Rng mixer(seed ^ (purpose * 0xD1B54A32D192ED03ull));
    mixer.Next();
    return Rng(mixer.Next());
}

// Smooth value noise in [0, 1] and its fractal sum, for terrain and coasts.
inline double LatticeValue(int64_t x, int64_t y, uint64_t seed)
{
    Rng r(seed ^ (static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull) ^
          (static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Full));
    return static_cast<double>(r.Next() >> 11) * (1.0 / 9007199254740992.0);
}

double ValueNoise(double x, double y, uint64_t seed);
double FractalNoise(double x, double y, uint64_t seed, int octaves);
