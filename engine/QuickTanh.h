#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

// tanh to within a few units in the last place of std::tanh (at most 4 ulp, 1.2e-7 at
// most in absolute terms), written without branches or library calls so that a loop
// over a block compiles to vector code. The saturator runs it at twice the sample rate,
// where std::tanh was the largest single cost of the chain. A NaN gives +-1.
inline float quickTanh (float x) noexcept
{
    std::uint32_t bits;
    std::memcpy (&bits, &x, sizeof (bits));
    const auto signBit = bits & 0x80000000u;

    // The magnitude, held at 10 (past it the result rounds to 1 in float, and 2^n stays in
    // range). Bit patterns of non-negative floats order like integers, so the hold is an
    // integer minimum, which also turns a NaN into 10.
    constexpr std::uint32_t tenBits = 0x41200000u;
    const auto magnitudeBits = std::min (bits & 0x7fffffffu, tenBits);

    float magnitude;
    std::memcpy (&magnitude, &magnitudeBits, sizeof (magnitude));
    const auto y = 2.0f * magnitude;

    // tanh |x| = expm1 (y) / (expm1 (y) + 2), with expm1 (y) = 2^n (1 + expm1 (r)) - 1,
    // y = n ln 2 + r and |r| <= ln 2 / 2 (ln 2 split in two parts so r stays exact enough).
    const auto n = (std::int32_t) (y * 1.44269504088896341f + 0.5f);
    const auto nf = (float) n;
    const auto r = (y - nf * 0.693145751953125f) - nf * 1.428606765330187e-6f;

    // expm1 (r) by its series to r^8 / 8!, well under a unit in the last place for |r| <= 0.35.
    const auto p = r + r * r * (0.5f + r * (1.0f / 6.0f + r * (1.0f / 24.0f + r * (1.0f / 120.0f
                         + r * (1.0f / 720.0f + r * (1.0f / 5040.0f + r * (1.0f / 40320.0f)))))));

    const auto scaleBits = (std::uint32_t) (n + 127) << 23;
    float scale;
    std::memcpy (&scale, &scaleBits, sizeof (scale));

    const auto expm1OfY = scale * p + (scale - 1.0f);
    const auto t = expm1OfY / (expm1OfY + 2.0f);

    std::uint32_t resultBits;
    std::memcpy (&resultBits, &t, sizeof (resultBits));
    resultBits |= signBit;

    float result;
    std::memcpy (&result, &resultBits, sizeof (result));
    return result;
}
