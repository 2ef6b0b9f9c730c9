#include "VeltoStudiosAudioProcessor.h"
#include "SendHelpers.h"

namespace
{
    // Beats per note value, in the order of the "DELAY_SYNC" choices.
    constexpr std::array<float, 9> beatsPerNoteValue { 4.0f, 3.0f, 2.0f, 1.5f, 1.0f, 0.75f, 0.5f, 0.375f, 0.25f };

    // Hosts without a transport (and the standalone program) run the echoes at this tempo.
    constexpr double fallbackTempo = 120.0;
}

float VeltoStudiosAudioProcessor::getSyncedDelaySamples()
{
    auto tempo = fallbackTempo;

    if (auto* hostPlayHead = getPlayHead())
        if (const auto position = hostPlayHead->getPosition())
            if (const auto bpm = position->getBpm())
                if (*bpm > 0.0)
                    tempo = *bpm;

    const auto index = juce::jlimit (0, (int) beatsPerNoteValue.size() - 1, (int) getRawParameter (ParamIDs::delaySync));
    const auto samples = (float) preparedSampleRate * beatsPerNoteValue[(size_t) index] * (float) (60.0 / tempo);

    if (! (samples >= 1.0f))
        return 1.0f;

    // Two samples short of the line, so the interpolated read never meets the write.
    return juce::jmin (samples, (float) (delayBuffer.getNumSamples() - 2));
}

void VeltoStudiosAudioProcessor::updateDelayFilters()
{
    const auto lowCut = getSmoothedParameter (ParamIDs::delayLowCut);
    const auto highCut = getSmoothedParameter (ParamIDs::delayHighCut);
    const auto tone = getSmoothedParameter (ParamIDs::delayFilter);
    const auto sampleRate = (float) preparedSampleRate;

    const auto cut = SendHelpers::limitCutFrequencies (lowCut, highCut, sampleRate);
    const auto toneFrequency = tone < 200.0f ? 200.0f : juce::jmin (tone, 0.47f * sampleRate);

    SendHelpers::designHighPass (delayLowCutDesign, delayLowCutFilters, cut.lowCut, preparedSampleRate);
    SendHelpers::designLowPass (delayHighCutDesign, delayHighCutFilters, cut.highCut, preparedSampleRate);
    SendHelpers::designLowPass (delayToneDesign, delayToneFilters, toneFrequency, preparedSampleRate);
}

void VeltoStudiosAudioProcessor::resetDelay()
{
    delayBuffer.clear();
    delayWritePosition = 0;

    SendHelpers::resetAll (delayLowCutFilters);
    SendHelpers::resetAll (delayHighCutFilters);
    SendHelpers::resetAll (delayToneFilters);
}

void VeltoStudiosAudioProcessor::processDelaySend (juce::AudioBuffer<float>& buffer)
{
    const auto numChannels = buffer.getNumChannels();
    const auto numSamples = buffer.getNumSamples();

    SendHelpers::loadWorkBuffer (delayWetBuffer, sendBuffer, numChannels, numSamples);

    const auto delaySamples = getSyncedDelaySamples();
    const auto feedback = juce::jlimit (0.0f, 0.92f, getSmoothedParameter (ParamIDs::delayFeedback) / 100.0f);
    const auto wetGain = getSmoothedParameter (ParamIDs::delayMix) / 100.0f;
    const auto lineLength = delayBuffer.getNumSamples();

    if (lineLength <= 3)
    {
        delayWetBuffer.clear();
    }
    else
    {
        const auto numLineChannels = juce::jmin (2, delayBuffer.getNumChannels(), delayWetBuffer.getNumChannels());

        float* lines[2] {};
        float* wet[2] {};

        for (int ch = 0; ch < numLineChannels; ++ch)
        {
            lines[ch] = delayBuffer.getWritePointer (ch);
            wet[ch] = delayWetBuffer.getWritePointer (ch);
        }

        for (int n = 0; n < numSamples; ++n)
        {
            // In double: the line is long enough that a float position would lose the fraction.
            auto readPosition = (double) delayWritePosition - (double) delaySamples;

            while (readPosition < 0.0)
                readPosition += lineLength;

            while (readPosition >= lineLength)
                readPosition -= lineLength;

            const auto k = (int) readPosition;
            const auto k1 = (k + 1) % lineLength;
            const auto fraction = (float) (readPosition - k);

            for (int ch = 0; ch < numLineChannels; ++ch)
            {
                auto* line = lines[ch];
                const auto send = delayHighCutFilters[(size_t) ch].processSample (
                                      delayLowCutFilters[(size_t) ch].processSample (wet[ch][n]));
                const auto echo = delayToneFilters[(size_t) ch].processSample (line[k] + (line[k1] - line[k]) * fraction);

                wet[ch][n] = softClip (wetGain * echo, 1.2f, 1.7f);

                // The loop is bent by tanh, so feedback near its limit cannot run away.
                line[delayWritePosition] = std::tanh (echo * feedback) + send;
            }

            if (++delayWritePosition >= lineLength)
                delayWritePosition = 0;
        }
    }

    SendHelpers::addReturn (buffer, delayWetBuffer, numChannels, numSamples);
}
