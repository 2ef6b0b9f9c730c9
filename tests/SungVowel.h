#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>

// A sung vowel for the displays to show: 220 Hz with a 1 % vibrato at 5 Hz, twelve harmonics
// falling off with their number, and a little breath noise; the right channel a little lower.
class SungVowel
{
public:
    explicit SungVowel (double sampleRate) : rate (sampleRate) {}

    void fill (juce::AudioBuffer<float>& buffer)
    {
        for (int i = 0; i < buffer.getNumSamples(); ++i)
        {
            const auto value = next();

            for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
                buffer.setSample (ch, i, ch == 0 ? value : 0.9f * value);
        }
    }

private:
    float next()
    {
        const auto t = (double) sample++ / rate;
        const auto pitch = 220.0 * (1.0 + 0.01 * std::sin (juce::MathConstants<double>::twoPi * 5.0 * t));
        phase += juce::MathConstants<double>::twoPi * pitch / rate;

        double voice = 0.0;
        for (int h = 1; h <= 12; ++h)
            voice += std::sin (phase * h) / (h * h * 0.5 + 0.5);

        return (float) (0.25 * voice + 0.01 * (random.nextDouble() * 2.0 - 1.0));
    }

    double rate;
    double phase = 0.0;
    juce::int64 sample = 0;
    juce::Random random { 1 };
};
