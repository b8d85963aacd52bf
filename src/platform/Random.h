// The engine's seeded random generator (PCG32). Its own arithmetic, not the standard
// library's distributions, so a seed plays the same on every machine.
#pragma once

#include <cstdint>

namespace umbral {

class Random {
public:
    explicit Random(uint64_t seed = 0) { reseed(seed); }

    void reseed(uint64_t seed) {
        state_ = 0;
        next();
        state_ += seed;
        next();
    }

    /// A random integer in [lo, hi): the upper bound is never drawn. lo when hi <= lo.
    int range(int lo, int hi) {
        if (hi <= lo) return lo;
        const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(hi) - lo);
        // Rejection keeps every value equally likely.
        const uint32_t limit = static_cast<uint32_t>(-span) % span;
        uint32_t r;
        do r = next();
        while (r < limit);
        return static_cast<int>(static_cast<int64_t>(lo) + r % span);
    }

    /// A random float in [lo, hi].
    float rangeFloat(float lo, float hi) {
        const double unit = next() / 4294967295.0;
        return static_cast<float>(lo + (hi - lo) * unit);
    }

    uint32_t next() {
        const uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
    }

private:
    uint64_t state_ = 0;
};

}  // namespace umbral
