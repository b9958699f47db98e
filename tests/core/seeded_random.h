// Seeded random values for tables of cases: the same cases on every run and every
// standard library, since only the generator's raw output is used.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <random>

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    // Uniform in [0, 1).
    double unit() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }
    double between(double low, double high) { return low + (high - low) * unit(); }
    std::int64_t whole(std::int64_t low, std::int64_t high)
    {
        return low + static_cast<std::int64_t>(engine_() % static_cast<std::uint64_t>(high - low + 1));
    }
    bool chance(double p) { return unit() < p; }
    // Magnitudes spread evenly over decades, of either sign.
    double spread(double lowDecade, double highDecade)
    {
        const double magnitude = std::pow(10.0, between(lowDecade, highDecade));
        return chance(0.5) ? magnitude : -magnitude;
    }
    double pick(std::initializer_list<double> values)
    {
        return values.begin()[whole(0, static_cast<std::int64_t>(values.size()) - 1)];
    }

private:
    std::mt19937_64 engine_;
};

// Bit-for-bit equality, so that NaNs and signed zeros compare as they are.
inline bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
