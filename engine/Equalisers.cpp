/*
 * Designs and runs two stacks of IIR filters for each of the first two channels: a five-band tone
 * section whose shapes and frequencies are fixed, and a six-band parametric EQ framed by steep low
 * and high cuts. The update methods read smoothed parameters and hand each band's settings to its
 * shared design, which feeds the same coefficients to both channels' filters. The process methods
 * collect each channel's filters into a pointer array and pass every sample through the whole
 * array in order. Any channels past the second are left untouched.
 */
#include "VeltoStudiosAudioProcessor.h"

namespace
{
    using Coeffs = juce::dsp::IIR::ArrayCoefficients<float>;

    enum class Shape { lowShelf, peak, highShelf };

    struct BeautyBand
    {
        // Held by reference, so each entry names the ParamIDs string itself, and updateBeauty
        // looks the band's smoothed gain up through it.
        const juce::String& gainID;
        Shape shape;
        // Fixed per band, as is q: only the gain follows a parameter, so moving a knob never
        // shifts where the band acts.
        float frequency;
        float q;
    };

    // The tone-shaping bands: fixed frequency and shape, one gain knob each.
    const BeautyBand beautyBands[] = {
        { ParamIDs::beautyBody,     Shape::lowShelf,  80.0f,    0.707f },
        { ParamIDs::beautyWarmth,   Shape::lowShelf,  200.0f,   0.707f },
        { ParamIDs::beautyPresence, Shape::peak,      3000.0f,  1.0f },
        { ParamIDs::beautyClarity,  Shape::highShelf, 6000.0f,  0.707f },
        { ParamIDs::beautyAir,      Shape::highShelf, 12000.0f, 0.707f },
    };

    // Parametric bands 1 to 6: a low shelf, three peaks, two high shelves.
    const Shape eqBandShapes[] = { Shape::lowShelf, Shape::peak, Shape::peak, Shape::peak, Shape::highShelf, Shape::highShelf };

    // Designs one shelf or peak of the given gain into a shared design, below Nyquist.
    void designBand (SharedBiquad& design, std::initializer_list<juce::dsp::IIR::Filter<float>*> filters,
                     double rate, Shape shape, float frequency, float q, float gainDb)
    {
        // Limited below Nyquist before it goes into both the design key and the coefficients, so
        // the two always agree on the frequency actually used.
        const auto f = SharedBiquad::limitBelowNyquist (frequency, rate);
        const auto gain = juce::Decibels::decibelsToGain (gainDb);

        // The key carries the linear gain, not the dB value, matching what the coefficient makers
        // receive.
        design.design (filters, { rate, f, q, gain }, [&]
        {
            switch (shape)
            {
                case Shape::lowShelf:  return Coeffs::makeLowShelf (rate, f, q, gain);
                case Shape::highShelf: return Coeffs::makeHighShelf (rate, f, q, gain);
                // A peak breaks out to the return below, so the lambda returns on every path, and
                // any other Shape value would also get a peak filter.
                case Shape::peak:      break;
            }

            return Coeffs::makePeakFilter (rate, f, q, gain);
        });
    }

    // Each sample passes through every filter of its channel's array, in array order, before the
    // next sample starts; a mono buffer uses chains[0] only.
    template <size_t NumFilters>
    void processChain (juce::AudioBuffer<float>& buffer, const std::array<juce::dsp::IIR::Filter<float>*, NumFilters> (&chains)[2])
    {
        for (int ch = 0; ch < juce::jmin (2, buffer.getNumChannels()); ++ch)
        {
            auto* samples = buffer.getWritePointer (ch);

            for (int i = 0; i < buffer.getNumSamples(); ++i)
            {
                auto x = samples[i];

                for (auto* filter : chains[ch])
                    x = filter->processSample (x);

                samples[i] = x;
            }
        }
    }
}

void VeltoStudiosAudioProcessor::updateBeauty()
{
    // Five, the number of rows in beautyBands.
    for (size_t b = 0; b < 5; ++b)
    {
        const auto& band = beautyBands[b];
        const auto gainDb = getSmoothedParameter (band.gainID);

        designBand (beautyDesigns[b], { &beautyFilters[b][0], &beautyFilters[b][1] },
                    preparedSampleRate, band.shape, band.frequency, band.q, gainDb);
    }
}

void VeltoStudiosAudioProcessor::updateEq()
{
    const auto rate = preparedSampleRate;

    // Six, the length of eqBandShapes; band b takes shape b, so band 1 is the low shelf and bands
    // 5 and 6 are the high shelves.
    for (size_t b = 0; b < 6; ++b)
    {
        const auto frequency = getSmoothedParameter (*ParamIDs::eqFreq[b]);
        const auto gainDb = getSmoothedParameter (*ParamIDs::eqGain[b]);
        const auto q = getSmoothedParameter (*ParamIDs::eqQ[b]);

        designBand (eqBandDesigns[b], { &eqBandFilters[b][0], &eqBandFilters[b][1] },
                    rate, eqBandShapes[b], frequency, q, gainDb);
    }

    const auto lowCutSetting = getSmoothedParameter (ParamIDs::lowCut);
    const auto highCutSetting = getSmoothedParameter (ParamIDs::highCut);

    // Each cut is two equal Butterworth sections: 24 dB per octave, -6 dB at the corner.
    constexpr float butterworthQ = 0.707f;

    // Limited to at least 20 Hz and at most 0.4 of the rate: at 44100 Hz a setting of 20000
    // becomes 17640 Hz.
    const auto lowCut = lowCutSetting < 20.0f ? 20.0f : juce::jmin (lowCutSetting, (float) (0.4 * rate));
    // Four filters share one design: two sections for each of two channels, all built from the
    // same high-pass coefficients.
    lowCutDesign.design ({ &lowCutFilters[0][0], &lowCutFilters[0][1], &lowCutFilters[1][0], &lowCutFilters[1][1] },
                         { rate, lowCut, butterworthQ, 0.0 },
                         [&] { return Coeffs::makeHighPass (rate, lowCut, butterworthQ); });

    // Never below 5000 Hz and at most 0.47 of the rate: at 48000 Hz the ceiling is 22560 Hz.
    const auto highCut = highCutSetting < 5000.0f ? 5000.0f : juce::jmin (highCutSetting, (float) (0.47 * rate));
    highCutDesign.design ({ &highCutFilters[0][0], &highCutFilters[0][1], &highCutFilters[1][0], &highCutFilters[1][1] },
                          { rate, highCut, butterworthQ, 0.0 },
                          [&] { return Coeffs::makeLowPass (rate, highCut, butterworthQ); });
}

void VeltoStudiosAudioProcessor::processBeauty (juce::AudioBuffer<float>& buffer)
{
    // Array ch holds band b's filter for channel ch at slot b, so channel 0 never runs channel 1's
    // filter state.
    std::array<Filter*, 5> chains[2];

    for (size_t ch = 0; ch < 2; ++ch)
        for (size_t b = 0; b < 5; ++b)
            chains[ch][b] = &beautyFilters[b][ch];

    processChain (buffer, chains);
}

void VeltoStudiosAudioProcessor::processEq (juce::AudioBuffer<float>& buffer)
{
    std::array<Filter*, 10> chains[2];

    for (size_t ch = 0; ch < 2; ++ch)
    {
        // Order is low cut, the six bands, then high cut, so the bands work on already low-cut
        // signal.
        chains[ch] = { &lowCutFilters[0][ch], &lowCutFilters[1][ch],
                       &eqBandFilters[0][ch], &eqBandFilters[1][ch], &eqBandFilters[2][ch],
                       &eqBandFilters[3][ch], &eqBandFilters[4][ch], &eqBandFilters[5][ch],
                       &highCutFilters[0][ch], &highCutFilters[1][ch] };
    }

    processChain (buffer, chains);
}
