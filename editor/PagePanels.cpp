/*
 * Draws the static module panels, sub-panels and badges behind each editor page. drawPageContent
 * picks one page drawer by index, and each drawer calls thin wrappers around the editor's panel,
 * sub-panel and badge painters with fixed rectangles. The delay and reverb pages share
 * drawSendPage and differ only in the titles and colours carried by a SendPage. On every page a
 * panel is painted before the groups inside it, so the groups land on top of its fill.
 */
#include "VeltoStudiosAudioProcessorEditor.h"
#include "EditorPalette.h"

// The module panels of each page, in drawing order. The panels only frame the controls
// that the layout places on top of them.

namespace
{
    using Area = juce::Rectangle<float>;
    using Editor = VeltoStudiosAudioProcessorEditor;

    // Page accents that recur across pages: iceBlue marks the chain page's cut group, the third
    // compressor and the delay's band limit, while gateMint and eqGreen return as the reverb's
    // routing and band-limit colours.
    const juce::Colour gateMint { 0xff78ffc8 };
    const juce::Colour eqGreen { 0xff50ffa0 };
    const juce::Colour iceBlue { 0xff50e6ff };
    const juce::Colour saturationOrange { 0xffff8c3c };
    const juce::Colour delayViolet { 0xff7878ff };
    const juce::Colour reverbTeal { 0xff28f0d2 };
}

void VeltoStudiosAudioProcessorEditor::drawPageContent (juce::Graphics& g, int page)
{
    // Index 0 is the chain page and 7 the output page; any other index, negative or past 7, falls
    // through to default and draws nothing.
    switch (page)
    {
        case 0: drawChainPage (g); break;
        case 1: drawCompressionPage (g); break;
        case 2: drawEnhancePage (g); break;
        case 3: drawColorPage (g); break;
        case 4: drawDelayPage (g); break;
        case 5: drawReverbPage (g); break;
        case 6: drawSpacePage (g); break;
        case 7: drawOutputPage (g); break;
        default: break;
    }
}

namespace
{
    // Short names for the three drawers, so the pages read like their element lists.
    void panel (juce::Graphics& g, Area area, juce::Colour accent, const char* title, const char* subtitle)
    {
        Editor::drawModulePanel (g, area, accent, title, subtitle);
    }

    // Takes a juce::String rather than a C string because the compression and enhance pages build
    // titles such as "COMPRESSOR 2" at run time.
    void group (juce::Graphics& g, Area area, juce::Colour accent, const juce::String& title)
    {
        Editor::drawSubPanel (g, area, accent, title);
    }

    void badge (juce::Graphics& g, Area area, const char* text, juce::Colour colour)
    {
        Editor::drawBadge (g, area, text, colour);
    }

    // The delay and reverb pages share one arrangement: the send's panel with its controls
    // and tail bars, and a routing panel with three badges over the voice presets.
    struct SendPage
    {
        const char* name;
        const char* controlsTitle;
        // accent colours the send panel, its controls group and the FX RETURN badge; routingAccent
        // colours the routing panel and the voice-presets group; bandLimitColour is used only by
        // the BAND LIMIT badge.
        juce::Colour accent, routingAccent, bandLimitColour;
    };

    void drawSendPage (juce::Graphics& g, const SendPage& send)
    {
        // The send panel spans x 14..694 and the routing panel 704..1166, a 10-unit gap, with both
        // running from y 205 to 702.
        panel (g, { 14.0f, 205.0f, 680.0f, 497.0f }, send.accent, send.name, "DRY SIGNAL REMAINS INTACT / FX RETURN ADDED");
        panel (g, { 704.0f, 205.0f, 462.0f, 497.0f }, send.routingAccent, "ROUTING", "SEND / RETURN ARCHITECTURE");
        group (g, { 26.0f, 265.0f, 656.0f, 310.0f }, send.accent, send.controlsTitle);
        // The tail's spectrum bars sit in (26, 594, 656, 96).
        badge (g, { 718.0f, 275.0f, 140.0f, 26.0f }, "DRY 100%", EditorPalette::cyan);
        // Badges stack every 36 units (26 tall plus a 10-unit gap) from y 275, so the
        // voice-presets group starts at 347 + 36 = 383.
        badge (g, { 718.0f, 311.0f, 140.0f, 26.0f }, "FX RETURN", send.accent);
        badge (g, { 718.0f, 347.0f, 140.0f, 26.0f }, "BAND LIMIT", send.bandLimitColour);
        group (g, { 716.0f, 383.0f, 438.0f, 259.0f }, send.routingAccent, "VOICE PRESETS");
    }
}

void VeltoStudiosAudioProcessorEditor::drawChainPage (juce::Graphics& g)
{
    panel (g, { 14.0f, 205.0f, 220.0f, 497.0f }, gateMint, "01 GATE / EXPANDER", "THRESHOLD / ATTACK / RELEASE");
    panel (g, { 244.0f, 205.0f, 922.0f, 497.0f }, eqGreen, "02 PARAMETRIC EQ",
           "LOW / LOW-MID / MID / HIGH-MID / HIGH / AIR + LOW CUT / HIGH CUT");
    group (g, { 26.0f, 265.0f, 196.0f, 425.0f }, gateMint, "GATE");

    static const char* const bandNames[] { "LOW", "LOW-MID", "MID", "HIGH-MID", "HIGH", "AIR" };

    // Three columns by two rows: i % 3 picks the column and i / 3 the row. For i = 4 ("HIGH") that
    // gives x = 256 + 262 = 518, y = 251 + 222 = 473. Columns 262 apart with width 254 leave
    // 8-unit gaps, and the third column ends at 1034, 10 units before the cut group.
    for (int i = 0; i < 6; ++i)
        group (g, { 256.0f + 262.0f * (float) (i % 3), 251.0f + 222.0f * (float) (i / 3), 254.0f, 214.0f }, eqGreen, bandNames[i]);

    group (g, { 1044.0f, 251.0f, 110.0f, 436.0f }, iceBlue, "CUT");
}

void VeltoStudiosAudioProcessorEditor::drawCompressionPage (juce::Graphics& g)
{
    // Three equal columns; the input, reduction and output gauges fill (column, 96, width, 95).
    const auto columnStep = 1162.0f / 3.0f;
    // 1162 / 3 ≈ 387.33 between column starts and a width of 1132 / 3 ≈ 377.33 leave 10 units
    // between panels, so the third panel ends at 14 + 2 × 387.33 + 377.33 = 1166, the right edge
    // the other pages use. Each group is inset 12 units on both sides: 26 + 353.33 = 379.33,
    // against a panel right edge of 391.33.
    const auto columnWidth = 1132.0f / 3.0f;
    const auto groupWidth = 1060.0f / 3.0f;

    // Index i selects the same accent for panel i and group i.
    const juce::Colour accents[] { juce::Colour (0xffff3caa), juce::Colour (0xffbea0ff), iceBlue };
    static const char* const titles[] { "01 COMPRESSOR", "02 COMPRESSOR", "03 COMPRESSOR" };

    for (int i = 0; i < 3; ++i)
        panel (g, { 14.0f + columnStep * (float) i, 201.0f, columnWidth, 501.0f }, accents[i], titles[i],
               "THRESHOLD / RATIO / ATTACK / RELEASE / MAKEUP");

    for (int i = 0; i < 3; ++i)
        group (g, { 26.0f + columnStep * (float) i, 261.0f, groupWidth, 429.0f }, accents[i], "COMPRESSOR " + juce::String (i + 1));
}

void VeltoStudiosAudioProcessorEditor::drawEnhancePage (juce::Graphics& g)
{
    panel (g, { 14.0f, 96.0f, 1152.0f, 170.0f }, juce::Colour (0xffff8278), "01 BEAUTY EQ", "BODY / WARMTH / PRESENCE / CLARITY / AIR");
    panel (g, { 14.0f, 286.0f, 520.0f, 416.0f }, EditorPalette::magenta, "02 DYNAMIC EQ (MULTIBANDA)", "BAND 1-4 / FREQ / THRESHOLD / RATIO");
    // The band reductions of the dynamic equaliser fill (544, 286, 320, 416).
    panel (g, { 874.0f, 286.0f, 292.0f, 416.0f }, EditorPalette::yellow, "03 DE-ESSER", "FRECUENCIA / RANGE / THRESHOLD");

    // A two-by-two grid inside the dynamic EQ panel, with i % 2 as the column and i / 2 as the
    // row. Band 4 lands at (278, 515) and ends at (522, 690), inside the panel's right edge at 534
    // and bottom at 702.
    for (int i = 0; i < 4; ++i)
        group (g, { 26.0f + 252.0f * (float) (i % 2), 332.0f + 183.0f * (float) (i / 2), 244.0f, 175.0f },
               EditorPalette::magenta, "BAND " + juce::String (i + 1));
}

void VeltoStudiosAudioProcessorEditor::drawColorPage (juce::Graphics& g)
{
    panel (g, { 14.0f, 96.0f, 700.0f, 606.0f }, saturationOrange, "01 SATURATION", "DRIVE / TONE / AIR / MIX");
    group (g, { 26.0f, 156.0f, 676.0f, 200.0f }, saturationOrange, "HARMONICS");
    // The harmonics' spectrum bars sit in (26, 594, 676, 96).
    panel (g, { 724.0f, 96.0f, 442.0f, 606.0f }, EditorPalette::lime, "02 PARALLEL COMPRESSION", "AMOUNT / RATIO / THRESHOLD");
    group (g, { 736.0f, 156.0f, 418.0f, 534.0f }, EditorPalette::lime, "PARALLEL");
}

void VeltoStudiosAudioProcessorEditor::drawDelayPage (juce::Graphics& g)
{
    drawSendPage (g, { "DELAY", "DELAY CONTROLS", delayViolet, EditorPalette::blue, iceBlue });
}

void VeltoStudiosAudioProcessorEditor::drawReverbPage (juce::Graphics& g)
{
    // The reverb reuses the chain page's gate and EQ colours for its routing panel and band-limit
    // badge.
    drawSendPage (g, { "REVERB", "REVERB CONTROLS", reverbTeal, gateMint, eqGreen });
}

void VeltoStudiosAudioProcessorEditor::drawSpacePage (juce::Graphics& g)
{
    // The two panels stack with a 10-unit gap: 96..394 and 404..702.
    panel (g, { 14.0f, 96.0f, 570.0f, 298.0f }, EditorPalette::pink, "STEREO WIDTH", "AMOUNT");
    panel (g, { 14.0f, 404.0f, 570.0f, 298.0f }, EditorPalette::magenta, "FLANGER", "RATE / DEPTH / FEEDBACK / MIX");
    // The phase-correlation meter fills (594, 96, 572, 606).
    group (g, { 26.0f, 156.0f, 546.0f, 226.0f }, EditorPalette::pink, "WIDTH");
    group (g, { 26.0f, 464.0f, 546.0f, 226.0f }, EditorPalette::magenta, "MODULATION");
}

void VeltoStudiosAudioProcessorEditor::drawOutputPage (juce::Graphics& g)
{
    panel (g, { 14.0f, 205.0f, 1152.0f, 497.0f }, EditorPalette::red, "FINAL LIMITER", "CEILING / RELEASE");
    // The output gauge sits in (28, 263, 180, 92), the limiter's reduction bar in
    // (222, 271, 930, 30) and its activity bars in (28, 594, 1124, 96).
}
