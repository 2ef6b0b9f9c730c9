#pragma once

#include <array>
#include <cstddef>
#include <limits>

// The settings last handed to one of JUCE's gates, compressors or limiters. Each of their
// setters redoes the whole design (a power and two exponentials, eight of them for the
// limiter), so the settings are handed over only in blocks where one of them moved.
template <size_t NumSettings>
class AppliedSettings
{
public:
    using Values = std::array<float, NumSettings>;

    AppliedSettings() noexcept   { forget(); }

    // True (and remembered) when next differs from what was handed over last time.
    bool changeTo (const Values& next) noexcept
    {
        if (next == last)
            return false;

        last = next;
        return true;
    }

    // The next changeTo() returns true whatever it is given.
    void forget() noexcept   { last.fill (std::numeric_limits<float>::quiet_NaN()); }

private:
    Values last;
};
