/*
 * Gets the processing chain ready for a sample rate and block size and returns it to silence.
 * prepareToPlay sizes the work buffers and delay lines for the largest block and prepares the
 * gates, compressors, reverb and limiter with a one-channel spec. It reports the oversampler's
 * latency to the host, then calls resetChainState and the update functions so the processors hold
 * the current parameter values before the first block. resetChainState clears filter and envelope
 * memory and restarts the smoothed values from the raw parameters. releaseResources zeroes buffers
 * without giving up their memory.
 */
#include "VeltoStudiosAudioProcessor.h"

namespace
{
    // Gives a buffer its shape (reallocating only when it must) and silences it.
    void shapeAndClear (juce::AudioBuffer<float>& buffer, int numChannels, int numSamples)
    {
        // setSize is called with keepExistingContent false, clearExtraSpace true and
        // avoidReallocating true, so a smaller shape reuses memory already held. The clear that
        // follows runs even when the shape is unchanged.
        if (buffer.getNumChannels() != numChannels || buffer.getNumSamples() != numSamples)
            buffer.setSize (numChannels, numSamples, false, true, true);

        buffer.clear();
    }

    template <typename Filters>
    void resetAll (Filters& filters) noexcept
    {
        for (auto& filter : filters)
            filter.reset();
    }
}

void VeltoStudiosAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    // A host may report zero or a negative block size; clamping it to 1 keeps every buffer and the
    // spec non-empty.
    const auto maxBlockSize = juce::jmax (1, maximumExpectedSamplesPerBlock);
    preparedSampleRate = sampleRate;
    preparedBlockSize = maxBlockSize;
    // One channel per spec: each instance handles one channel, which is why the gates and
    // compressors are prepared through per-channel arrays.
    const juce::dsp::ProcessSpec spec { sampleRate, (juce::uint32) maxBlockSize, 1 };

    for (auto& gate : noiseGate)
        gate.prepare (spec);

    for (auto& band : dynamicEqBands)
        for (auto& comp : band.compressors)
            comp.prepare (spec);

    for (auto* pair : { &compressor, &compressor2, &compressor3, &parallelCompressor })
        for (auto& comp : *pair)
            comp.prepare (spec);

    oversampler.initProcessing ((size_t) maxBlockSize);

    // Read only after initProcessing has sized the oversampler. The dry, saturator and bypass
    // delay lines are given this same sample count.
    reportedLatency = (int) oversampler.getLatencyInSamples();
    setLatencySamples (reportedLatency);
    dryLatencyDelay.prepare (reportedLatency);
    saturatorLatencyDelay.prepare (reportedLatency);
    bypassLatencyDelay.prepare (reportedLatency);

    shapeAndClear (saturatorBuffer, 2, maxBlockSize);
    shapeAndClear (dynamicEqBuffer, 2, maxBlockSize);
    shapeAndClear (parallelBuffer, 2, maxBlockSize);
    shapeAndClear (stereoBuffer, 2, maxBlockSize);

    smoothedParameters.clear();

    // The line holds at least 6.53 s at any rate, so the longest note at the slowest
    // tempo fits whatever the rate.
    const auto delayLineLength = juce::jmax (288000, (int) std::ceil (sampleRate * (288000.0 / 44100.0)));

    // At 96 kHz the line is ceil(96000 × 288000 / 44100) = 626,939 samples; at 44.1 kHz or below
    // it stays at 288,000.
    if (delayBuffer.getNumChannels() != 2 || delayBuffer.getNumSamples() != delayLineLength)
        delayBuffer.setSize (2, delayLineLength);

    // Off the audio path: the whole line is silenced once here.
    delayBuffer.clear();

    reverb.prepare (spec);
    // A quarter second plus 8 samples, for example floor(12000) + 8 = 12,008 at 48 kHz, which
    // covers the 200 ms maximum of Reverb PreDelay.
    shapeAndClear (preDelayBuffer, 2, (int) std::floor (sampleRate / 4.0) + 8);
    shapeAndClear (flangerBuffer, 2, 16384);
    limiter.prepare (spec);

    shapeAndClear (limiterSideChain, 1, maxBlockSize);
    shapeAndClear (dryBuffer, 2, maxBlockSize);
    shapeAndClear (reverbWetBuffer, 2, maxBlockSize);
    shapeAndClear (delayWetBuffer, 2, maxBlockSize);
    shapeAndClear (delayEchoBuffer, 2, maxBlockSize);
    shapeAndClear (sendBuffer, 2, maxBlockSize);

    // 20 ms ramps: at 44.1 kHz that is floor(882) = 882 steps.
    const auto rampSteps = (int) std::floor (0.02 * sampleRate);

    for (auto* ramp : { &smoothedInputGain, &smoothedOutputGain, &smoothedMix })
        ramp->reset (rampSteps);

    // Runs before the update calls, so filters start from cleared memory and the ramps from the
    // parameters' current values.
    resetChainState();

    updateNoiseGate();
    updateBeauty();
    updateEq();
    updateDynamicEq();
    updateDeEsser();
    updateCompressor();
    updateParallelCompressor();
    updateSaturator();
    updateReverb();
    updateLimiter();
    updateDelayFilters();
    updateReverbFilters();

    delayWasOn = false;
    reverbWasOn = false;
    flangerWasOn = false;
    analysisPending = false;
}

void VeltoStudiosAudioProcessor::resetChainState()
{
    for (auto& gate : noiseGate)
        gate.reset();

    for (auto& band : beautyFilters)     resetAll (band);
    for (auto& section : lowCutFilters)  resetAll (section);
    for (auto& band : eqBandFilters)     resetAll (band);
    for (auto& section : highCutFilters) resetAll (section);

    for (auto& band : dynamicEqBands)
    {
        resetAll (band.filters);
        resetAll (band.compressors);
    }

    resetAll (deEsserDetector);

    for (auto* pair : { &compressor, &compressor2, &compressor3, &parallelCompressor })
        resetAll (*pair);

    resetAll (saturatorToneFilters);
    oversampler.reset();

    for (auto* line : { &dryLatencyDelay, &saturatorLatencyDelay, &bypassLatencyDelay })
        line->reset();

    resetFlanger();
    resetDelay();
    resetReverb();
    limiter.reset();

    // The smoothed settings start again from the parameters, and so do the gain ramps.
    smoothedParameters.forgetSlots();
    smoothedInputGain.setCurrentAndTargetValue (juce::Decibels::decibelsToGain (getRawParameter (ParamIDs::input)));
    smoothedOutputGain.setCurrentAndTargetValue (juce::Decibels::decibelsToGain (getRawParameter (ParamIDs::output)));
    smoothedMix.setCurrentAndTargetValue (getRawParameter (ParamIDs::mix) / 100.0f);
}

void VeltoStudiosAudioProcessor::releaseResources()
{
    // These buffers are zeroed, not freed, so the next prepareToPlay can keep their memory when
    // the shape is unchanged.
    for (auto* buffer : { &delayBuffer, &flangerBuffer, &dryBuffer, &reverbWetBuffer, &delayWetBuffer, &sendBuffer, &preDelayBuffer })
        buffer->clear();

    // Restarts writing at the head of the pre-delay line, which has just been silenced.
    preDelayWritePosition = 0;

    limiterSideChain.clear();
    saturatorBuffer.clear();
    oversampler.reset();

    for (auto* buffer : { &dynamicEqBuffer, &parallelBuffer, &stereoBuffer })
        buffer->clear();
}
