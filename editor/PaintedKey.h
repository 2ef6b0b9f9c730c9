#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

// What a moving display shows, reduced to what can be seen: lengths in whole pixels,
// read-outs as printed, colour states, and the exact settings a drawing depends on. The
// timer keeps the key of each display as last painted and repaints it only when the key
// changes. Fixed size: building and comparing keys allocates nothing.
class PaintedKey
{
public:
    static constexpr int kCapacity = 192;

    void clear() noexcept   { count = 0; overflowed = false; }

    // A length in design units, as whole pixels at pixelsPerUnit. No number at all, and
    // lengths beyond any window, each get a key of their own.
    void addLength (float designUnits, float pixelsPerUnit) noexcept
    {
        const auto pixels = designUnits * pixelsPerUnit;

        if (! std::isfinite (pixels))
            add (std::isnan (pixels) ? kNoNumber : (pixels > 0.0f ? kBeyond : -kBeyond));
        else
            add (juce::roundToInt (juce::jlimit (-1.0e6f, 1.0e6f, pixels)));
    }

    // A number as a read-out prints it with a number of decimals (sign, digits and all,
    // so "-0.0" and "0.0" differ as they do on screen).
    void addPrinted (double value, int decimals) noexcept
    {
        char text[48] {};
        std::snprintf (text, sizeof (text), "%.*f", decimals, value);

        for (size_t i = 0; i < sizeof (text); i += sizeof (int))
        {
            int word;
            std::memcpy (&word, text + i, sizeof (int));
            add (word);

            if (std::memchr (text + i, 0, sizeof (int)) != nullptr)
                break;
        }
    }

    void addFlag (bool flag) noexcept   { add (flag ? 1 : 0); }
    void addState (int state) noexcept  { add (state); }

    // A value compared bit for bit, for settings that change only when someone changes them.
    void addExact (double value) noexcept
    {
        int words[2];
        static_assert (sizeof (words) == sizeof (value));
        std::memcpy (words, &value, sizeof (value));
        add (words[0]);
        add (words[1]);
    }

    bool operator== (const PaintedKey& other) const noexcept
    {
        // A key that did not fit matches nothing, so its display is repainted every time.
        if (overflowed || other.overflowed || count != other.count)
            return false;

        return std::equal (values.begin(), values.begin() + count, other.values.begin());
    }

    bool operator!= (const PaintedKey& other) const noexcept   { return ! operator== (other); }

private:
    static constexpr int kNoNumber = std::numeric_limits<int>::min();
    static constexpr int kBeyond = std::numeric_limits<int>::max();

    void add (int value) noexcept
    {
        if (count < kCapacity)
            values[(size_t) count++] = value;
        else
            overflowed = true;
    }

    std::array<int, kCapacity> values {};
    int count = 0;
    bool overflowed = false;
};
