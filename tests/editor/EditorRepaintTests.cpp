#include "AllocationCounter.h"
#include "EditorFixture.h"
#include "EditorPaintTestAccess.h"
#include "RepaintRecorder.h"
#include "SungVowel.h"

#include <gtest/gtest.h>

// What a tick of the editor's timer asks to be repainted: only the parts whose picture has
// changed by a pixel or more at the window's scale, the logo's pulse always.
namespace
{
    using Access = EditorPaintTestAccess;
    using Part = Access::Part;

    struct EditorRepaint : public ::testing::Test
    {
        EditorFixture fixture;
        VeltoStudiosAudioProcessorEditor& editor = *fixture.editor;
        RepaintRecorder& recorder = RepaintRecorder::installOn (editor);

        // Silence through the processor, then ticks until every decay has come to rest:
        // 150 ticks (5 s) take the slowest, the spectrum's release, from full scale to well
        // under a pixel at twice the design size (0.91^150 * 200 px < 0.001 px).
        void settle()
        {
            fixture.render (4096, [] (int, int) { return 0.0f; });

            for (int i = 0; i < 150; ++i)
                Access::tick (editor);
        }

        void tickAndRecord()
        {
            recorder.clear();
            Access::tick (editor);
        }

        bool repainted (Part part) const   { return recorder.requested().contains (Access::repaintAreaOf (editor, part)); }
        juce::Rectangle<int> logo() const  { return Access::repaintAreaOf (editor, Part::logo); }
    };
}

TEST_F (EditorRepaint, AtRestATickRepaintsOnlyTheLogoOnEveryPageAndSize)
{
    // A voice first, so the displays have something to come to rest from.
    SungVowel vowel (fixture.rate);
    juce::AudioBuffer<float> voice (2, 24000);
    vowel.fill (voice);
    fixture.render (24000, [&] (int ch, int i) { return voice.getSample (ch, i); });

    for (const auto& [width, height] : { std::pair { 1180, 760 }, std::pair { 590, 380 }, std::pair { 2360, 1520 } })
    {
        editor.setSize (width, height);

        for (int page = 0; page < 8; ++page)
        {
            Access::showPage (editor, page);
            settle();
            tickAndRecord();

            const auto where = juce::String (width) + " x " + juce::String (height) + ", page " + juce::String (page);
            EXPECT_FALSE (recorder.wholeComponentRequested()) << where;
            ASSERT_EQ (recorder.requested().size(), 1) << where;
            EXPECT_EQ (recorder.requested()[0], logo()) << where;
        }
    }

    // The logo's own small area: its glow, 24 design units across, with a pixel of margin.
    EXPECT_EQ (logo(), juce::Rectangle<int> (43, 33, 50, 50));
}

TEST_F (EditorRepaint, OneBlockOfALoudVoiceRepaintsTheDisplaysThatShowIt)
{
    // The page and the displays on it that a voice moves (level meters and read-out, the
    // spectrum and what is drawn from it, the level gauges).
    struct Case { int page; std::vector<Part> moved; };
    const Case cases[] {
        { 0, { Part::inputMeter, Part::outputMeter, Part::outputReadout, Part::spectrumStrip } },
        { 1, { Part::inputMeter, Part::outputMeter, Part::outputReadout, Part::inputGauge, Part::outputGauge } },
        { 3, { Part::inputMeter, Part::outputMeter, Part::outputReadout, Part::spectrumBars } },
        { 4, { Part::inputMeter, Part::outputMeter, Part::outputReadout, Part::spectrumStrip, Part::spectrumBars } },
        { 7, { Part::inputMeter, Part::outputMeter, Part::outputReadout, Part::spectrumStrip, Part::outputGauge, Part::spectrumBars } },
    };

    SungVowel vowel (fixture.rate);
    juce::AudioBuffer<float> block (2, fixture.block);

    for (const auto& c : cases)
    {
        Access::showPage (editor, c.page);
        settle();

        vowel.fill (block);
        block.applyGain (2.0f);   // about -1 dBFS
        fixture.render (fixture.block, [&] (int ch, int i) { return block.getSample (ch, i); });

        // A gauge's needle eases in: it leaves the bottom of its scale on the third tick.
        tickAndRecord();
        for (int i = 0; i < 2; ++i)
            Access::tick (editor);

        EXPECT_FALSE (recorder.wholeComponentRequested()) << "page " << c.page;

        for (const auto part : c.moved)
            EXPECT_TRUE (repainted (part)) << "page " << c.page << ", part " << (int) part;
    }
}

TEST_F (EditorRepaint, AChangeInOneMeterRepaintsThatMeterNotTheStrip)
{
    auto& engine = *fixture.processor;
    struct Case { std::atomic<float>& value; float shown; Part meter; };
    const Case cases[] {
        { engine.inputPeak, 0.5f, Part::inputMeter },
        { engine.compGainReduction, 6.0f, Part::compMeter },
        { engine.deEsserGainReduction, 6.0f, Part::deEsserMeter },
        { engine.limiterGainReduction, 6.0f, Part::limiterMeter },
    };

    const auto scale = editor.getWidth() / 1180.0;
    const auto stripPixels = 1156.0 * 98.0 * scale * scale;   // the bottom strip, 1156 x 98 units

    for (const auto& c : cases)
    {
        settle();
        c.value = c.shown;   // as the engine reports it after a block
        tickAndRecord();
        c.value = 0.0f;

        const auto meter = Access::repaintAreaOf (editor, c.meter);
        ASSERT_EQ (recorder.requested().size(), 2) << (int) c.meter;
        EXPECT_EQ (recorder.requested()[0], logo());
        EXPECT_EQ (recorder.requested()[1], meter) << (int) c.meter;

        // A meter is a small part of the strip.
        EXPECT_LT ((double) meter.getWidth() * meter.getHeight(), 0.02 * stripPixels) << (int) c.meter;
    }
}

// A bar that moves less than a pixel at the window's scale is not repainted; the same move
// at twice the size is more than half a pixel and is. The input meter's box is 58 units tall
// and the first tick after a peak of p shows 0.28 p of it: p = 0.0185 moves it 0.3 units.
TEST_F (EditorRepaint, APixelIsAPixelAtTheWindowsScale)
{
    struct Case { int width, height; bool repainted; };
    for (const auto& c : { Case { 590, 380, false }, Case { 1180, 760, false }, Case { 2360, 1520, true } })
    {
        editor.setSize (c.width, c.height);
        settle();

        fixture.processor->inputPeak = 0.0185f;
        tickAndRecord();
        fixture.processor->inputPeak = 0.0f;

        EXPECT_EQ (repainted (Part::inputMeter), c.repainted) << c.width << " x " << c.height;
    }
}

// Painting only what the ticks ask for leaves the picture a whole repaint gives: while a voice
// plays and after it has died away, when nothing is repainted but the logo any more. A part
// may lag by less than a pixel, which shades its edge pixels differently, but seldom by more
// than 160 of 255 in a channel: at most a few such pixels (a stale read-out gives 15 or more).
TEST_F (EditorRepaint, PaintingWhatTicksAskForLeavesTheWholePicture)
{
    SungVowel vowel (fixture.rate);
    juce::AudioBuffer<float> block (2, fixture.block);
    juce::Image painted (juce::Image::RGB, editor.getWidth(), editor.getHeight(), true);

    const auto differingPixels = [&]
    {
        juce::Image whole (juce::Image::RGB, editor.getWidth(), editor.getHeight(), true);
        { juce::Graphics g (whole); editor.paintEntireComponent (g, true); }

        int count = 0;
        for (int y = 0; y < whole.getHeight(); ++y)
            for (int x = 0; x < whole.getWidth(); ++x)
            {
                const auto a = whole.getPixelAt (x, y), b = painted.getPixelAt (x, y);
                const auto difference = juce::jmax (std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                                                    std::abs (a.getBlue() - b.getBlue()));
                count += difference > 160 ? 1 : 0;
            }
        return count;
    };

    for (int page = 0; page < 8; ++page)
    {
        recorder.clear();
        Access::showPage (editor, page);
        ASSERT_TRUE (recorder.wholeComponentRequested());
        recorder.paintRequested (editor, painted);   // the page's first paint: the whole window

        for (int tick = 0; tick < 40; ++tick)
        {
            for (int n = 0; n < 3; ++n)
            {
                vowel.fill (block);
                fixture.render (fixture.block, [&] (int ch, int i) { return block.getSample (ch, i); });
            }

            recorder.clear();
            Access::tick (editor);
            recorder.paintRequested (editor, painted);
        }

        EXPECT_LT (differingPixels(), 8) << "page " << page << ", voice playing";

        fixture.render (4096, [] (int, int) { return 0.0f; });
        for (int tick = 0; tick < 150; ++tick)
        {
            recorder.clear();
            Access::tick (editor);
            recorder.paintRequested (editor, painted);
        }

        EXPECT_LT (differingPixels(), 8) << "page " << page << ", at rest";
    }
}

// Deciding what to repaint takes nothing from the heap, on any page, with a voice or without.
TEST_F (EditorRepaint, ATickAllocatesNothing)
{
    SungVowel vowel (fixture.rate);
    juce::AudioBuffer<float> block (2, fixture.block);

    for (int page = 0; page < 8; ++page)
    {
        Access::showPage (editor, page);

        for (const auto voice : { true, false })
        {
            vowel.fill (block);
            block.applyGain (voice ? 1.0f : 0.0f);
            fixture.render (fixture.block, [&] (int ch, int i) { return block.getSample (ch, i); });

            recorder.clear();
            AllocationCounter::Scope allocations;
            Access::tick (editor);
            EXPECT_EQ (allocations.count(), 0u) << "page " << page << (voice ? ", voice" : ", silence");
        }
    }
}
