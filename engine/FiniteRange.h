#pragma once

// Limits that also catch NaN, for values that index memory or feed the DSP: a plain
// jlimit passes NaN through, as every comparison with it is false.
namespace FiniteRange
{
    // value inside [lowest, highest]; NaN gives fallback.
    template <typename T>
    constexpr T limit (T value, T lowest, T highest, T fallback) noexcept
    {
        if (value >= lowest)
            return value <= highest ? value : highest;

        return value < lowest ? lowest : fallback;
    }

    // value inside [lowest, highest]; NaN gives lowest.
    template <typename T>
    constexpr T limit (T value, T lowest, T highest) noexcept
    {
        return limit (value, lowest, highest, lowest);
    }
}
