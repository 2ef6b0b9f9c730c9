#include "VeltoStudiosAudioProcessor.h"
#include "FiniteRange.h"

void VeltoStudiosAudioProcessor::processStereoWidth (juce::AudioBuffer<float>& buffer)
{
    // Read in every block the stage runs, mono ones included, so the amount keeps moving.
    const auto width = juce::jlimit (0.0f, 2.0f, getSmoothedParameter (ParamIDs::stereoAmount) / 100.0f);

    const auto numSamples = buffer.getNumSamples();

    if (buffer.getNumChannels() < 2 || numSamples == 0)
        return;

    if (stereoBuffer.getNumChannels() < 2 || stereoBuffer.getNumSamples() != numSamples)
        stereoBuffer.setSize (2, numSamples, false, true, true);

    auto* left = buffer.getWritePointer (0);
    auto* right = buffer.getWritePointer (1);
    auto* mid = stereoBuffer.getWritePointer (0);
    auto* side = stereoBuffer.getWritePointer (1);

    for (int i = 0; i < numSamples; ++i)
    {
        mid[i] = (left[i] + right[i]) * 0.5f;
        side[i] = (left[i] - right[i]) * 0.5f;
    }

    stereoBuffer.applyGain (1, 0, numSamples, width);

    float sumLR = 0.0f, sumLL = 0.0f, sumRR = 0.0f;

    for (int i = 0; i < numSamples; ++i)
    {
        const auto l = mid[i] + side[i];
        const auto r = mid[i] - side[i];
        left[i] = l;
        right[i] = r;
        sumLR += l * r;
        sumLL += l * l;
        sumRR += r * r;
    }

    // The tiny term keeps silence and a cancelled mid defined (they read 0).
    const auto correlation = sumLR / (std::sqrt (sumLL * sumRR) + 1.0e-9f);
    phaseCorrelation.exchange (std::isfinite (correlation) ? juce::jlimit (-1.0f, 1.0f, correlation) : 0.0f);
}

// The flanger starts from silence each time it is switched on. The ring is not cleared:
// what it held before reads as silence until the restart's own samples have replaced it.
void VeltoStudiosAudioProcessor::resetFlanger()
{
    flangerFill.restart();
    flangerWritePosition = 0;
    flangerPhase = 0.0f;
}

void VeltoStudiosAudioProcessor::processFlanger (juce::AudioBuffer<float>& buffer)
{
    const auto ringLength = flangerBuffer.getNumSamples();

    if (ringLength < 16)
        return;

    // Read raw: a change is heard from the next block on, without a glide.
    const auto depth = getRawParameter (ParamIDs::flangerDepth) / 100.0f;
    const auto feedback = getRawParameter (ParamIDs::flangerFeedback) / 100.0f;
    const auto mix = getRawParameter (ParamIDs::flangerMix) / 100.0f;
    const auto rate = getRawParameter (ParamIDs::flangerRate);
    const auto sampleRate = (float) preparedSampleRate;
    const auto phaseStep = FiniteRange::limit (rate / sampleRate, 0.0f, 0.5f);

    // The read stays between one sample and the ring's length behind the write, whatever
    // the settings and the rate give.
    const auto shortestDelay = 1.0f;
    const auto longestDelay = (float) (ringLength - 2);

    if (! (flangerPhase >= 0.0f && flangerPhase < 1.0f))
        flangerPhase = 0.0f;

    const auto numChannels = juce::jmin (2, buffer.getNumChannels(), flangerBuffer.getNumChannels());
    const auto numSamples = buffer.getNumSamples();

    float* rings[2] {};
    float* channels[2] {};

    for (int ch = 0; ch < numChannels; ++ch)
    {
        rings[ch] = flangerBuffer.getWritePointer (ch);
        channels[ch] = buffer.getWritePointer (ch);
    }

    for (int i = 0; i < numSamples; ++i)
    {
        const auto lfo = std::sin (juce::MathConstants<float>::twoPi * flangerPhase);

        // 0.6 ms plus up to 6 ms times the depth, swept by the oscillator.
        const auto delaySamples = FiniteRange::limit ((depth * 6.0f * (0.5f * lfo + 0.5f) + 0.6f) * sampleRate / 1000.0f,
                                                      shortestDelay, longestDelay);

        auto readPosition = (float) flangerWritePosition - delaySamples;

        if (readPosition < 0.0f)
            readPosition += (float) ringLength;

        const auto k = (int) readPosition;
        const auto fraction = readPosition - (float) k;

        for (int ch = 0; ch < numChannels; ++ch)
        {
            auto* ring = rings[ch];
            auto& sample = channels[ch][i];

            const auto x = sample;
            const auto delayed = flangerFill.interpolate (ring, ringLength, flangerWritePosition, k, fraction, i);

            sample = (1.0f - mix) * x + mix * delayed;
            ring[flangerWritePosition] = feedback * delayed + x;
        }

        if (++flangerWritePosition >= ringLength)
            flangerWritePosition = 0;

        flangerPhase += phaseStep;

        if (flangerPhase >= 1.0f)
            flangerPhase -= 1.0f;
    }

    flangerFill.advance (numSamples, ringLength);
}
