#include "VeltoStudiosAudioProcessorEditor.h"
#include "../engine/VeltoStudiosAudioProcessor.h"
#include "DisplayReadouts.h"
#include "EqResponseCurve.h"
#include "SpectrumAnalyser.h"
#include "WindowAreas.h"

#include <cmath>

// Which parts of the window move, and when the timer repaints them. Each tick a moving part
// is described by its key (PaintedKey.h) and repainted only when the key differs from the
// one it had when it was last repainted: a window at rest repaints nothing but the logo.

namespace
{
    using Area = juce::Rectangle<float>;

    // The bottom strip's meter bars are all this tall; a reduction meter's box reaches down
    // over its two lines of text.
    const float stripMeterHeight = WindowAreas::inputMeter.getHeight();
    constexpr float stripMeterWithText = 77.0f;

    float finiteOrZero (float value) noexcept   { return std::isfinite (value) ? value : 0.0f; }

    float reductionFraction (float reductionDb) noexcept
    {
        return juce::jlimit (0.0f, 1.0f, finiteOrZero (reductionDb) / 18.0f);
    }

    // A needle sweeps less than half a turn and is shorter than its gauge is tall, so its tip
    // moves less than pi x height for the whole of its travel.
    float needleTravel (Area gauge) noexcept   { return juce::MathConstants<float>::pi * gauge.getHeight(); }
}

VeltoStudiosAudioProcessorEditor::MovingAreas VeltoStudiosAudioProcessorEditor::movingAreas (int page)
{
    using Part = MovingPart;
    MovingAreas areas;
    const auto add = [&areas] (Part part, Area area)
    {
        jassert (areas.count < kMaxMovingAreas);
        areas.items[(size_t) areas.count++] = { part, area };
    };

    add (Part::logo, WindowAreas::logoGlow);
    add (Part::inputMeter, WindowAreas::inputMeter);
    add (Part::outputMeter, WindowAreas::outputMeter);
    add (Part::compMeter, WindowAreas::compMeter.withHeight (stripMeterWithText));
    add (Part::deEsserMeter, WindowAreas::deEsserMeter.withHeight (stripMeterWithText));
    add (Part::limiterMeter, WindowAreas::limiterMeter.withHeight (stripMeterWithText));
    add (Part::outputReadout, { 930.0f, 701.0f, 100.0f, 12.0f });

    if (pageShowsSpectrumStrip (page))
        add (Part::spectrumStrip, WindowAreas::spectrumStrip);

    // The displays among the page's panels end above the bottom strip, as they are drawn.
    const auto onPage = [&add] (Part part, Area area) { add (part, clearOfSignalFlowStrip (area)); };
    const auto columnStep = 1162.0f / 3.0f;
    const auto columnWidth = 1132.0f / 3.0f;

    switch (page)
    {
        case 1:
            onPage (Part::inputGauge, { 14.0f, 96.0f, columnWidth, 95.0f });
            onPage (Part::compGauge, { 14.0f + columnStep, 96.0f, columnWidth, 95.0f });
            onPage (Part::outputGauge, { 14.0f + 2.0f * columnStep, 96.0f, columnWidth, 95.0f });
            break;
        case 2: onPage (Part::bandReductions, { 544.0f, 286.0f, 320.0f, 416.0f }); break;
        case 3: onPage (Part::spectrumBars, { 26.0f, 594.0f, 676.0f, 96.0f }); break;
        case 4:
        case 5: onPage (Part::spectrumBars, { 26.0f, 594.0f, 656.0f, 96.0f }); break;
        case 6: onPage (Part::correlation, { 594.0f, 96.0f, 572.0f, 606.0f }); break;
        case 7:
            onPage (Part::outputGauge, { 28.0f, 263.0f, 180.0f, 92.0f });
            onPage (Part::limiterBar, { 222.0f, 271.0f, 930.0f, 42.0f });   // with its caption below
            onPage (Part::spectrumBars, { 28.0f, 594.0f, 1124.0f, 96.0f });
            break;
        default: break;
    }

    return areas;
}

bool VeltoStudiosAudioProcessorEditor::showsPageDisplay (MovingPart part) noexcept
{
    switch (part)
    {
        case MovingPart::logo:
        case MovingPart::inputMeter:
        case MovingPart::outputMeter:
        case MovingPart::compMeter:
        case MovingPart::deEsserMeter:
        case MovingPart::limiterMeter:
        case MovingPart::outputReadout:
            return false;

        case MovingPart::spectrumStrip:   // the chain page's curve is drawn over the spectrum
        case MovingPart::inputGauge:
        case MovingPart::compGauge:
        case MovingPart::outputGauge:
        case MovingPart::bandReductions:
        case MovingPart::spectrumBars:
        case MovingPart::correlation:
        case MovingPart::limiterBar:
            break;
    }

    return true;
}

juce::Rectangle<int> VeltoStudiosAudioProcessorEditor::windowPixelsOf (juce::Rectangle<float> designArea) const
{
    const auto scaleX = (float) getWidth() / (float) kDesignWidth;
    const auto scaleY = (float) getHeight() / (float) kDesignHeight;

    // One pixel of margin on every side covers anti-aliased edges.
    return designArea.transformedBy (juce::AffineTransform::scale (scaleX, scaleY)).getSmallestIntegerContainer().expanded (1);
}

void VeltoStudiosAudioProcessorEditor::repaintAnimatedAreas()
{
    // Another page's parts were keyed differently: the first tick on a page repaints them all.
    if (keyedPage != currentPage)
    {
        for (auto& key : lastPaintedKeys)
            key.clear();

        keyedPage = currentPage;
    }

    const juce::Point<float> pixelsPerUnit { (float) getWidth() / (float) kDesignWidth, (float) getHeight() / (float) kDesignHeight };
    const auto areas = movingAreas (currentPage);

    for (int i = 0; i < areas.count; ++i)
    {
        const auto& moving = areas.items[(size_t) i];
        auto& key = lastPaintedKeys[(size_t) i];

        currentKey.clear();
        describe (moving, pixelsPerUnit, currentKey);

        if (currentKey != key)
        {
            key = currentKey;
            repaint (windowPixelsOf (moving.area));
        }
    }
}

// What each part shows, reduced to what can be seen at the window's scale.
void VeltoStudiosAudioProcessorEditor::describe (const MovingArea& moving, juce::Point<float> pixelsPerUnit, PaintedKey& key) const
{
    using namespace DisplayReadouts;
    const auto area = moving.area;

    const auto levelMeter = [&] (float level)
    {
        key.addLength (juce::jlimit (0.0f, 1.0f, finiteOrZero (level)) * stripMeterHeight, pixelsPerUnit.y);
    };

    const auto reductionMeter = [&] (float reductionDb, float span, float pixels)
    {
        const auto fraction = reductionFraction (reductionDb);
        key.addLength (fraction * span, pixels);
        key.addFlag (fraction > kReductionBarShownFrom);
        key.addPrinted ((double) reductionDb, 1);
    };

    const auto gauge = [&] (float value, GaugeKind kind)
    {
        const auto position = kind == GaugeKind::level ? levelGaugePosition (value) : value;
        key.addLength (juce::jlimit (0.0f, 1.0f, position) * needleTravel (area), juce::jmax (pixelsPerUnit.x, pixelsPerUnit.y));
        key.addPrinted ((double) gaugeReadoutDb (kind, position), 1);
    };

    const auto bands = [&] (const float* levels, float span)
    {
        for (int band = 0; band < SpectrumAnalysis::kBandCount; ++band)
            key.addLength (levels[band] * span, pixelsPerUnit.y);
    };

    switch (moving.part)
    {
        case MovingPart::logo:          key.addExact ((double) animationPhase); break;   // the glow pulses on every tick
        case MovingPart::inputMeter:    levelMeter (smoothedInputPeak); break;
        case MovingPart::outputMeter:   levelMeter (smoothedOutputPeak); break;
        case MovingPart::compMeter:     reductionMeter (smoothedCompGainReduction, stripMeterHeight, pixelsPerUnit.y); break;
        case MovingPart::deEsserMeter:  reductionMeter (smoothedDeEsserGainReduction, stripMeterHeight, pixelsPerUnit.y); break;
        case MovingPart::limiterMeter:  reductionMeter (smoothedLimiterGainReduction, stripMeterHeight, pixelsPerUnit.y); break;
        case MovingPart::outputReadout: key.addPrinted ((double) outputLevelDb (smoothedOutputPeak), 1); break;
        case MovingPart::limiterBar:    reductionMeter (smoothedLimiterGainReduction, area.getWidth(), pixelsPerUnit.x); break;
        case MovingPart::inputGauge:    gauge (inputGaugeLevel, GaugeKind::level); break;
        case MovingPart::compGauge:     gauge (compGaugeLevel, GaugeKind::reduction); break;
        case MovingPart::outputGauge:   gauge (outputGaugeLevel, GaugeKind::level); break;
        case MovingPart::spectrumBars:  bands (outputSpectrumBands, area.getHeight()); break;

        case MovingPart::spectrumStrip:
        {
            key.addExact (displaySampleRate());
            bands (outputSpectrumBands, area.getHeight());

            if (pageShowsPostEqSpectrum (currentPage))
                bands (postEqSpectrumBands, area.getHeight());

            // The chain page draws the equaliser's curve over the spectrum, from the settings.
            if (currentPage == 0)
            {
                const auto settings = EqResponseCurve::readSettings (audioProcessor);
                key.addFlag (settings.on);

                for (const auto& band : settings.bands)
                    for (const auto value : { band.frequency, band.gainDb, band.q })
                        key.addExact (value);

                key.addExact (settings.lowCut);
                key.addExact (settings.highCut);
            }
            break;
        }

        case MovingPart::bandReductions:
            for (size_t band = 0; band < 4; ++band)
            {
                const auto reduction = shownBandReduction (smoothedDynEqGainReduction[band]);
                key.addExact ((double) dynEqDisplayFrequencies[band]);
                key.addLength (reduction / 24.0f * area.getHeight(), pixelsPerUnit.y);
                key.addPrinted ((double) reduction, 1);
                key.addFlag (reduction > kBandBarBrightFromDb);
                key.addFlag (reduction > kBandTextBrightFromDb);
            }
            break;

        case MovingPart::correlation:
        {
            const auto c = shownCorrelation (smoothedPhaseCorrelation);
            key.addLength ((c + 1.0f) / 2.0f * area.getWidth(), pixelsPerUnit.x);
            key.addPrinted ((double) c, 2);
            key.addState ((int) phaseColourState (c));
            key.addState ((int) phaseTextState (c));
            break;
        }
    }
}
