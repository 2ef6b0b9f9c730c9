#include "VeltoStudiosAudioProcessor.h"

#include <limits>

namespace
{
    // A quieter voice gets a lower low cut, a smaller cut at band 2 and more lift at band 4
    // and in the air band. The de-esser frequency is the same for every level: its
    // suggestion keeps the value it starts with.
    struct LevelBand { float belowDb, lowCut, eq2Gain, eq4Gain, air; };

    constexpr LevelBand levelBands[] =
    {
        //  level below                               low cut  eq2    eq4   air
        { -30.0f,                                     60.0f,  -1.0f,  2.5f, 2.0f },   // quiet
        { -18.0f,                                     80.0f,  -2.5f,  1.8f, 1.5f },   // medium
        { std::numeric_limits<float>::infinity(),     100.0f, -3.5f,  1.0f, 1.0f },   // loud
    };

    // Below this peak a block counts as silence (a muted input, a pause): it leaves the
    // suggestions alone so the user can still set the five parameters by hand.
    constexpr float kSilencePeak = 1.0e-4f;
}

// Measures the block as the host delivered it, before the input gain, so the choice does
// not depend on "INPUT". One pass; nothing allocated.
void VeltoStudiosAudioProcessor::analyzeVocal (const juce::AudioBuffer<float>& buffer)
{
    if (! isSwitchOn (ParamIDs::analyzeVocal))
        return;

    const auto numChannels = buffer.getNumChannels();
    const auto numSamples = buffer.getNumSamples();

    if (numChannels == 0 || numSamples == 0)
        return;

    float sumOfSquares = 0.0f;
    float peak = 0.0f;

    for (int ch = 0; ch < numChannels; ++ch)
    {
        const auto* samples = buffer.getReadPointer (ch);

        for (int i = 0; i < numSamples; ++i)
        {
            sumOfSquares += samples[i] * samples[i];
            peak = juce::jmax (peak, std::abs (samples[i]));
        }
    }

    if (peak < kSilencePeak)
        return;

    const auto rms = std::sqrt (sumOfSquares / (float) (numSamples * numChannels));
    const auto levelDb = juce::Decibels::gainToDecibels (rms, -100.0f);

    for (const auto& band : levelBands)
    {
        if (levelDb < band.belowDb)
        {
            suggestedLowCut = band.lowCut;
            suggestedEq2Gain = band.eq2Gain;
            suggestedEq4Gain = band.eq4Gain;
            suggestedAir = band.air;
            analysisPending = true;
            return;
        }
    }
}

// Writes from the audio thread, so each write is kept to the values that actually moved:
// a steady voice then costs no host notification (and no listener lock) per block, and
// automation recording sees one change instead of a stream of equal ones.
void VeltoStudiosAudioProcessor::applyAnalysisSuggestions()
{
    if (! analysisPending)
        return;

    analysisPending = false;

    const auto writeIfChanged = [this] (const juce::String& parameterID, float value)
    {
        const auto index = indexOfParameter (parameterID);

        if (index < 0)
            return;

        // Both sides snap to the parameter's step, so an unchanged value compares equal.
        const auto* parameter = parameterObjects[(size_t) index];

        if (parameter->convertTo0to1 (value) != parameter->getValue())
            setParameterValue (parameterID, value);
    };

    writeIfChanged (ParamIDs::lowCut, suggestedLowCut);
    writeIfChanged (ParamIDs::eq2Gain, suggestedEq2Gain);
    writeIfChanged (ParamIDs::eq4Gain, suggestedEq4Gain);
    writeIfChanged (ParamIDs::beautyAir, suggestedAir);
    writeIfChanged (ParamIDs::deEsserFreq, suggestedDeEsserFreq);
}
