#include "EditorFixture.h"
#include "EditorPaintTestAccess.h"
#include "editor/SpectrumAnalyser.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    using Access = EditorPaintTestAccess;

    struct EditorPaint : public ::testing::Test
    {
        EditorFixture fixture;
        VeltoStudiosAudioProcessorEditor* editor = fixture.editor.get();
    };

    bool closeTo (juce::Colour actual, juce::Colour expected, int tolerance = 2)
    {
        return std::abs (actual.getRed() - expected.getRed()) <= tolerance
            && std::abs (actual.getGreen() - expected.getGreen()) <= tolerance
            && std::abs (actual.getBlue() - expected.getBlue()) <= tolerance;
    }

    juce::Colour pixelAt (const juce::Image& image, float designX, float designY)
    {
        const auto scale = (float) image.getWidth() / 1180.0f;
        return image.getPixelAt ((int) (designX * scale), (int) (designY * scale));
    }

    const juce::Colour background { 0xff06040e };

    // The first module panel of each page: its top-left corner, width and accent colour.
    struct PageCase { int page; float x, y, width; juce::uint32 accent; };
    const PageCase pages[] = {
        { 0, 14.0f, 205.0f, 220.0f, 0xff78ffc8 },
        { 1, 14.0f, 201.0f, 377.333f, 0xffff3caa },
        { 2, 14.0f, 96.0f, 1152.0f, 0xffff8278 },
        { 3, 14.0f, 96.0f, 700.0f, 0xffff8c3c },
        { 4, 14.0f, 205.0f, 680.0f, 0xff7878ff },
        { 5, 14.0f, 205.0f, 680.0f, 0xff28f0d2 },
        { 6, 14.0f, 96.0f, 570.0f, 0xffff69b4 },
        { 7, 14.0f, 205.0f, 1152.0f, 0xffff506e },
    };
    const juce::uint32 pageAccents[] { 0xff00f0ff, 0xff50ffa0, 0xfff03ce6, 0xffff8c3c, 0xff7878ff, 0xff28f0d2, 0xffff69b4, 0xffffc83c };
}

TEST_F (EditorPaint, EveryPageDrawsItsTabPanelsAndStripAtEverySize)
{
    // The design size and the window's limits: half and twice the design.
    for (const auto& [width, height] : { std::pair { 1180, 760 }, std::pair { 590, 380 }, std::pair { 2360, 1520 } })
    {
        for (const auto& c : pages)
        {
            const auto image = Access::paintAt (*editor, width, height, c.page);
            const auto where = juce::String (width) + " x " + juce::String (height) + ", page " + juce::String (c.page);

            // The accent bar along the panel's top edge starts the page's panels: at 205 under
            // the spectrum strip, at 96 (or under the gauges) without it. At half size the
            // 2.4-unit bar covers a pixel only in part, so only its hue is checked there.
            const auto bar = pixelAt (image, c.x + c.width / 2.0f, c.y + 1.2f);
            const auto accent = juce::Colour (c.accent);
            EXPECT_TRUE (closeTo (bar, accent, width < 1180 ? 90 : 2)) << where << ": " << bar.toDisplayString (false).toStdString();

            // The tab highlight: the accent at 0.2 over the background, under tab 'page' only.
            const auto tabY = 73.0f;   // between two scan lines
            const auto highlighted = background.overlaidWith (juce::Colour (pageAccents[c.page]).withAlpha (0.2f));
            EXPECT_TRUE (closeTo (pixelAt (image, 10.0f + 130.0f * (float) c.page + 61.0f, tabY), highlighted, 3)) << where;
            const auto otherTab = (c.page + 1) % 8;
            EXPECT_TRUE (closeTo (pixelAt (image, 10.0f + 130.0f * (float) otherTab + 61.0f, tabY), background, 3)) << where;

            // The spectrum strip's dark display box, only on the pages that show it.
            const auto showsStrip = c.page == 0 || c.page == 4 || c.page == 5 || c.page == 7;
            EXPECT_EQ (closeTo (pixelAt (image, 100.0f, 108.0f), juce::Colour (0xff060612), 1), showsStrip) << where;
        }
    }
}

TEST_F (EditorPaint, TimerSmoothsTheEngineMetersIntoTheDisplayValues)
{
    auto& engine = *fixture.processor;
    engine.inputPeak = 0.5f;
    engine.outputPeak = 2.0f;          // above full scale: shown as 1
    engine.compGainReduction = 9.0f;
    engine.deEsserGainReduction = 3.0f;
    engine.limiterGainReduction = 6.0f;
    engine.dynEqGainReduction[0] = 12.0f;
    engine.phaseCorrelation = -1.0f;
    fixture.set (ParamIDs::dynEq1Freq, 300.0f);

    const auto first = Access::displayValues (*editor);
    EXPECT_EQ (first.dynEqFrequency0, 120.0f);   // until the first tick
    EXPECT_EQ (first.correlation, 1.0f);

    constexpr int ticks = 10;
    for (int i = 0; i < ticks; ++i)
        Access::tick (*editor);

    // Steady inputs: x (1 - k^n) from 0, or 1 + (x - 1)(1 - k^n) for the correlation from 1.
    const auto settled = [] (float x, float kept) { return x * (1.0f - std::pow (kept, (float) ticks)); };
    const auto v = Access::displayValues (*editor);
    EXPECT_NEAR (v.inputPeak, settled (0.5f, 0.72f), 1.0e-5f);
    EXPECT_NEAR (v.outputPeak, settled (1.0f, 0.72f), 1.0e-5f);
    EXPECT_NEAR (v.compReduction, settled (9.0f, 0.7f), 1.0e-4f);
    EXPECT_NEAR (v.deEsserReduction, settled (3.0f, 0.7f), 1.0e-4f);
    EXPECT_NEAR (v.limiterReduction, settled (6.0f, 0.7f), 1.0e-4f);
    EXPECT_NEAR (v.dynEqReduction0, settled (12.0f, 0.7f), 1.0e-4f);
    EXPECT_NEAR (v.correlation, 1.0f + settled (-2.0f, 0.8f), 1.0e-5f);
    EXPECT_NEAR (v.dynEqFrequency0, 300.0f, 0.5f);

    // The gauges trail the smoothed values; the compressor gauge heads for 1 - 9 / 18.
    EXPECT_GT (v.inputGauge, 0.2f);
    EXPECT_LT (v.inputGauge, v.inputPeak);
    EXPECT_GT (v.outputGauge, v.inputGauge);
    EXPECT_GT (v.compGauge, 0.3f);
    EXPECT_LT (v.compGauge, 0.5f);
    EXPECT_GT (v.phase, 10.0f * 0.055f);
}

TEST_F (EditorPaint, OnlyTheSpectraThePageShowsAreAnalysed)
{
    fixture.renderSine (1000.0f, 0.5f, 4096);
    const auto band = (int) std::floor (64.0 * std::log (1000.0 / 30.0) / std::log (20000.0 / 30.0));

    // Page: (output spectrum shown, post-equaliser trace shown).
    struct Case { int page; bool output, postEq; };
    for (const auto& c : { Case { 0, true, true }, Case { 1, false, false }, Case { 3, true, false },
                           Case { 4, true, false }, Case { 6, false, false }, Case { 7, true, false } })
    {
        Access::showPage (*editor, c.page);
        Access::tick (*editor);
        EXPECT_EQ (Access::outputBands (*editor)[band] > 0.5f, c.output) << "page " << c.page;
        EXPECT_EQ (Access::postEqBands (*editor)[band] > 0.5f, c.postEq) << "page " << c.page;
    }
}

TEST (EditorPaintWithoutDevice, SpectraDrawAsAt44100)
{
    VeltoStudiosAudioProcessor processor;   // never prepared: no sample rate yet
    auto editor = Access::createFor (processor);
    EXPECT_EQ (Access::displaySampleRate (*editor), 44100.0);

    Access::tick (*editor);
    const auto image = Access::paintAt (*editor, 1180, 760, 0);

    // The grid's 10 kHz line stands where a 44.1 kHz device puts it (its label sits 2 units right).
    const auto gx = 20.0f + 1140.0f * std::log (10000.0f / 30.0f) / std::log (20000.0f / 30.0f);
    EXPECT_FALSE (closeTo (pixelAt (image, std::trunc (gx), 150.0f), juce::Colour (0xff060612), 4));
}

// A tick repaints only the parts that move, never the whole window: on every page the moving
// areas cover well under the whole of it. (What a paint costs is measured by the editor benchmark.)
TEST_F (EditorPaint, TicksRepaintOnlyTheMovingParts)
{
    const auto designArea = (double) VeltoStudiosAudioProcessorEditor::kDesignWidth * VeltoStudiosAudioProcessorEditor::kDesignHeight;

    for (int page = 0; page < 8; ++page)
    {
        juce::RectangleList<float> moving;
        for (const auto& area : Access::animatedAreas (page))
            moving.add (area); // overlaps counted once

        double covered = 0.0;
        for (const auto& area : moving)
            covered += (double) area.getWidth() * area.getHeight();

        EXPECT_GT (covered, 0.0) << "page " << page;
        EXPECT_LT (covered / designArea, 0.75) << "page " << page;
    }
}
