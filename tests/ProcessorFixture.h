/*
 * Wraps a VeltoStudiosAudioProcessor for tests: the constructor fixes the bus layout, rate and
 * block size, prepare() must run before rendering, and render() pushes a signal function through
 * processBlock one block at a time, copying each processed block into one output buffer that
 * Measure then reads for RMS, decibels, sine gain and peak position.
 */
#pragma once

#include "engine/VeltoStudiosAudioProcessor.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

// Builds a prepared processor, sets parameters by identifier and renders signals through it.
struct ProcessorFixture
{
    // The fifteen module on/off switch identifiers; allModulesOff turns each one off so a test can
    // enable only the module it checks.
    static inline const juce::StringArray moduleSwitches { "GATE_ON", "BEAUTY_ON", "EQ_ON", "DYN_EQ_ON", "DE_ESSER_ON",
                                                          "COMP_ON", "COMP2_ON", "COMP3_ON", "PARALLEL_ON", "SATURATOR_ON",
                                                          "STEREO_ON", "DELAY_ON", "REVERB_ON", "FLANGER_ON", "LIMITER_ON" };

    explicit ProcessorFixture (double sampleRate = 48000.0, int blockSize = 512, int numChannels = 2)
        : rate (sampleRate), block (blockSize), channels (numChannels)
    {
        processor = std::make_unique<VeltoStudiosAudioProcessor>();

        // Only a mono request changes the layout; any other channel count keeps the processor's
        // default buses.
        if (numChannels == 1)
        {
            juce::AudioProcessor::BusesLayout mono;
            mono.inputBuses.add (juce::AudioChannelSet::mono());
            mono.outputBuses.add (juce::AudioChannelSet::mono());
            processor->setBusesLayout (mono);
        }

        // This records the rate and block size without preparing the processor; prepare() does
        // that.
        processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
    }

    void prepare()   { processor->prepareToPlay (rate, block); }

    void set (const juce::String& id, float value)   { processor->setParameterValue (id, value); }
    void setOn (const juce::String& id, bool on)     { processor->setSwitch (id, on); }

    void allModulesOff()
    {
        for (auto& id : moduleSwitches)
            setOn (id, false);
    }

    // Renders a signal given as a function of (channel, sample index) in blocks of the prepared size.
    juce::AudioBuffer<float> render (int numSamples, const std::function<float (int, int)>& signal)
    {
        juce::AudioBuffer<float> out (channels, numSamples);
        juce::AudioBuffer<float> work (channels, block);
        juce::MidiBuffer midi;

        for (int start = 0; start < numSamples; start += block)
        {
            const auto n = juce::jmin (block, numSamples - start);
            // The last block may be shorter, and avoidReallocating keeps the buffer's memory; for
            // example 1000 samples at 512 render as 512, then 488.
            work.setSize (channels, n, false, false, true);

            for (int ch = 0; ch < channels; ++ch)
                for (int i = 0; i < n; ++i)
                    work.setSample (ch, i, signal (ch, start + i));

            processor->processBlock (work, midi);

            for (int ch = 0; ch < channels; ++ch)
                out.copyFrom (ch, start, work, ch, 0, n);
        }

        return out;
    }

    juce::AudioBuffer<float> renderSine (float frequency, float amplitude, int numSamples)
    {
        // The phase comes from the absolute sample index, so the sine stays continuous across
        // block boundaries.
        return render (numSamples, [&] (int, int i) { return amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * frequency * i / rate); });
    }

    double rate;
    int block;
    int channels;
    std::unique_ptr<VeltoStudiosAudioProcessor> processor;
};

namespace Measure
{
    // RMS of one channel over [start, start + length).
    inline double rms (const juce::AudioBuffer<float>& buffer, int channel, int start, int length)
    {
        double sum = 0.0;
        for (int i = start; i < start + length; ++i)
            sum += (double) buffer.getSample (channel, i) * buffer.getSample (channel, i);
        // jmax stops a zero length from dividing by zero; the sum is then 0, so the result is 0.
        return std::sqrt (sum / juce::jmax (1, length));
    }

    // Clamping at 1e-12 turns silence into -240 dB instead of minus infinity.
    inline double toDecibels (double gain)   { return 20.0 * std::log10 (juce::jmax (gain, 1.0e-12)); }

    // Steady-state gain in dB of a sine rendered through the fixture (second half measured).
    inline double sineGainDb (ProcessorFixture& fixture, float frequency, float amplitude = 0.1f, double seconds = 1.0)
    {
        const auto n = (int) (fixture.rate * seconds);
        const auto out = fixture.renderSine (frequency, amplitude, n);
        // Dividing by the input sine's RMS, amplitude over root two, gives the gain: 0.1 in has
        // RMS 0.0707, so an output RMS of 0.0354 reads about -6 dB. Skipping the first half leaves
        // out the settling at the start.
        return toDecibels (rms (out, 0, n / 2, n / 2) / (amplitude / std::sqrt (2.0)));
    }

    inline int indexOfPeak (const juce::AudioBuffer<float>& buffer, int channel)
    {
        int best = 0;
        // Strict greater-than keeps the earliest of equal peaks; an empty buffer returns 0.
        for (int i = 1; i < buffer.getNumSamples(); ++i)
            if (std::abs (buffer.getSample (channel, i)) > std::abs (buffer.getSample (channel, best)))
                best = i;
        return best;
    }
}
