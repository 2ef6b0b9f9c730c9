#pragma once

#include <juce_core/juce_core.h>

// How the editor's 33 ms tick turns the engine's raw meter values into steady display values.
// Each function takes the previous display value and returns the next one.
namespace MeterSmoothing
{
    constexpr float kPeakKeep = 0.72f;          // peaks: fast, but without flicker
    constexpr float kReductionKeep = 0.7f;      // gain reductions, dB
    constexpr float kCorrelationKeep = 0.8f;    // phase correlation moves more calmly
    constexpr float kGaugeEase = 0.18f;         // a gauge moves this share of the remaining way
    constexpr float kCompGaugeRangeDb = 18.0f;  // the compressor gauge bottoms out here
    constexpr float kPhaseStep = 0.055f;        // the logo pulses even in silence...
    constexpr float kPhaseStepPerPeak = 0.15f;  // ...and faster with a louder output
    constexpr float kTwoPi = juce::MathConstants<float>::twoPi;

    inline float smoothPeak (float previous, float peak) noexcept
    {
        return kPeakKeep * previous + (1.0f - kPeakKeep) * juce::jlimit (0.0f, 1.0f, peak);
    }

    inline float smoothReduction (float previous, float reductionDb) noexcept
    {
        return kReductionKeep * previous + (1.0f - kReductionKeep) * reductionDb;
    }

    inline float smoothCorrelation (float previous, float correlation) noexcept
    {
        return kCorrelationKeep * previous + (1.0f - kCorrelationKeep) * correlation;
    }

    inline float easeGauge (float level, float target) noexcept
    {
        return level + kGaugeEase * (target - level);
    }

    inline float levelGaugeTarget (float smoothedPeak) noexcept
    {
        return juce::jlimit (0.0f, 1.0f, smoothedPeak);
    }

    // 1 without reduction, 0 at the bottom of the gauge's range.
    inline float compGaugeTarget (float smoothedReductionDb) noexcept
    {
        return 1.0f - juce::jlimit (0.0f, 1.0f, smoothedReductionDb / kCompGaugeRangeDb);
    }

    inline float advancePhase (float phase, float smoothedOutputPeak) noexcept
    {
        phase += kPhaseStepPerPeak * smoothedOutputPeak + kPhaseStep;
        return phase > kTwoPi ? phase - kTwoPi : phase;
    }
}
