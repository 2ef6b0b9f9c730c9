/*
 * Places every control of the editor in a fixed design space that is stretched to the window, and
 * shows only the current page's controls. resized turns each design rectangle into window pixels
 * through scaledBounds, sizes the knobs' value boxes and the preset labels' fonts, and ends with
 * updatePageLayout. pageControls lists each page's components. updatePageLayout places the
 * bottom-strip knobs that every page keeps, then shows one page's list and hides all the others.
 * setPage clamps the page number, reruns that step and repaints, and KnobTrioGrid with
 * placeKnobTrio lays out the repeated three-knob cells of the two equalisers.
 */
#include "VeltoStudiosAudioProcessorEditor.h"
#include "EditorFonts.h"

#include <cmath>

// A grid of knob trios: three knobs side by side in each cell, cells in rows of `columns`.
struct VeltoStudiosAudioProcessorEditor::KnobTrioGrid
{
    // Design position of cell 0, before knobTop is added.
    int originX, originY;
    // Design distance from one cell to the next, across and down.
    int stepX, stepY;
    // Cell n goes to column n % columns and row n / columns, so this must not be zero.
    int columns;
    // Each knob's x offset inside its cell, in the order first, second, third.
    int offsets[3];
    // Gap from the cell's top to the knobs' top, which keeps the knobs below the group caption.
    int knobTop;
    // Design size shared by all three knobs of every cell.
    int knobWidth, knobHeight;
};


// The horizontal and vertical factors are separate, so a window with another aspect ratio
// stretches the layout rather than letterboxing it. For example, in a window 1.5 times the design
// width, x 143 becomes 214.5 and rounds to 215.
juce::Rectangle<int> VeltoStudiosAudioProcessorEditor::scaledBounds (int x, int y, int width, int height) const
{
    const auto sx = (float) getWidth() / (float) kDesignWidth;
    const auto sy = (float) getHeight() / (float) kDesignHeight;

    // Each value is scaled and rounded on its own, halves away from zero.
    return { (int) std::roundf ((float) x * sx), (int) std::roundf ((float) y * sy),
             (int) std::roundf ((float) width * sx), (int) std::roundf ((float) height * sy) };
}

void VeltoStudiosAudioProcessorEditor::setScaledBounds (juce::Component& component, int x, int y, int width, int height)
{
    component.setBounds (scaledBounds (x, y, width, height));
}

// Worked example with eqGrid, cell 4: column 4 % 3 = 1 and row 4 / 3 = 1. That gives x = 256 + 262
// = 518 and y = 251 + 222 + 34 = 507, so the knobs sit at x 526, 608 and 690 and end at 507 + 140
// = 647. For dynEqGrid, cell 3 gives x 278 and y 535, ending at 647 too.
void VeltoStudiosAudioProcessorEditor::placeKnobTrio (const KnobTrioGrid& grid, int cell, Knob& first, Knob& second, Knob& third)
{
    const auto x = grid.originX + grid.stepX * (cell % grid.columns);
    const auto y = grid.originY + grid.stepY * (cell / grid.columns) + grid.knobTop;
    // Pointers let one loop pair each knob with its offset.
    Knob* const knobs[3] { &first, &second, &third };

    for (int i = 0; i < 3; ++i)
        setScaledBounds (*knobs[i], x + grid.offsets[i], y, grid.knobWidth, grid.knobHeight);
}

// Every rectangle here is in design units and goes through setScaledBounds. Controls on hidden
// pages are placed as well, so a page switch only has to change visibility.
void VeltoStudiosAudioProcessorEditor::resized()
{
    // The equaliser's six bands in the groups "LOW" to "AIR" (254 x 214 each). The knobs
    // end at y 647, above the bottom strip that starts at 650.
    static constexpr KnobTrioGrid eqGrid { 256, 251, 262, 222, 3, { 8, 90, 172 }, 34, 74, 140 };

    // The dynamic equaliser's four bands in the groups "BAND 1" to "BAND 4" (244 x 175 with
    // gaps of 8). The knobs sit just under the group caption and end at y 647, so the lower
    // bands stay clear of the bottom strip and its gain-stage knobs.
    static constexpr KnobTrioGrid dynEqGrid { 26, 332, 244 + 8, 175 + 8, 2, { 3, 85, 167 }, 20, 74, 112 };

    // Header
    setScaledBounds (presetTitleLabel, 350, 16, 96, 16);
    setScaledBounds (presetComboBox, 450, 12, 130, 32);
    setScaledBounds (savePresetButton, 586, 12, 52, 32);
    setScaledBounds (deletePresetButton, 644, 12, 46, 32);
    setScaledBounds (presetDescriptionLabel, 450, 45, 320, 13);
    setScaledBounds (analyzeVocalButton, 795, 20, 145, 30);

    // Tab n starts at 10 + 130n and is 122 wide, which leaves 8 units between tabs.
    // drawPageTabHighlight uses the same spacing to frame the chosen tab.
    for (int n = 0; n < kNumPages; ++n)
        setScaledBounds (pageButtons[(size_t) n], 10 + 130 * n, 62, 122, 25);

    // Page 0: gate, equaliser, cuts
    setScaledBounds (gateOnButton, 186, 215, 36, 18);
    // Threshold and attack side by side, with release centred beneath them.
    setScaledBounds (gateThresholdKnob, 30, 300, 85, 105);
    setScaledBounds (gateAttackKnob, 122, 300, 85, 105);
    setScaledBounds (gateReleaseKnob, 76, 430, 85, 105);
    setScaledBounds (eqOnButton, 1118, 215, 36, 18);
    // The two cut knobs form one column, 166 units apart.
    setScaledBounds (lowCutKnob, 1049, 261, 100, 150);
    setScaledBounds (highCutKnob, 1049, 427, 100, 150);
    placeKnobTrio (eqGrid, 0, eq1FreqKnob, eq1GainKnob, eq1QKnob);
    placeKnobTrio (eqGrid, 1, eq2FreqKnob, eq2GainKnob, eq2QKnob);
    placeKnobTrio (eqGrid, 2, eq3FreqKnob, eq3GainKnob, eq3QKnob);
    placeKnobTrio (eqGrid, 3, eq4FreqKnob, eq4GainKnob, eq4QKnob);
    placeKnobTrio (eqGrid, 4, eq5FreqKnob, eq5GainKnob, eq5QKnob);
    placeKnobTrio (eqGrid, 5, eq6FreqKnob, eq6GainKnob, eq6QKnob);

    // Page 1: three compressors
    setScaledBounds (compOnButton, 343, 211, 36, 18);
    // The three compressors use one arrangement shifted by 387 design units each (22, 409, 796):
    // three knobs in a row, with release and makeup below.
    setScaledBounds (compThresholdKnob, 22, 305, 112, 112);
    setScaledBounds (compRatioKnob, 136, 305, 112, 112);
    setScaledBounds (compAttackKnob, 250, 305, 112, 112);
    setScaledBounds (compReleaseKnob, 60, 460, 118, 118);
    setScaledBounds (compMakeupKnob, 208, 460, 118, 118);
    setScaledBounds (comp2OnButton, 731, 211, 36, 18);
    setScaledBounds (comp2ThresholdKnob, 409, 305, 112, 112);
    setScaledBounds (comp2RatioKnob, 523, 305, 112, 112);
    setScaledBounds (comp2AttackKnob, 637, 305, 112, 112);
    setScaledBounds (comp2ReleaseKnob, 447, 460, 118, 118);
    setScaledBounds (comp2MakeupKnob, 595, 460, 118, 118);
    setScaledBounds (comp3OnButton, 1118, 211, 36, 18);
    setScaledBounds (comp3ThresholdKnob, 796, 305, 112, 112);
    setScaledBounds (comp3RatioKnob, 910, 305, 112, 112);
    setScaledBounds (comp3AttackKnob, 1024, 305, 112, 112);
    setScaledBounds (comp3ReleaseKnob, 834, 460, 118, 118);
    setScaledBounds (comp3MakeupKnob, 982, 460, 118, 118);

    // Page 2: tone shaping, dynamic equaliser, de-esser
    setScaledBounds (beautyOnButton, 1118, 106, 36, 18);
    // Five tone knobs spaced about 250 units apart across the page.
    setScaledBounds (beautyBodyKnob, 26, 146, 130, 110);
    setScaledBounds (beautyWarmthKnob, 275, 146, 130, 110);
    setScaledBounds (beautyPresenceKnob, 525, 146, 130, 110);
    setScaledBounds (beautyClarityKnob, 774, 146, 130, 110);
    setScaledBounds (beautyAirKnob, 1024, 146, 130, 110);
    // The dynamic equaliser's switch; its knobs follow through dynEqGrid.
    setScaledBounds (dynEqOnButton, 486, 296, 36, 18);
    placeKnobTrio (dynEqGrid, 0, dynEq1FreqKnob, dynEq1ThreshKnob, dynEq1RatioKnob);
    placeKnobTrio (dynEqGrid, 1, dynEq2FreqKnob, dynEq2ThreshKnob, dynEq2RatioKnob);
    placeKnobTrio (dynEqGrid, 2, dynEq3FreqKnob, dynEq3ThreshKnob, dynEq3RatioKnob);
    placeKnobTrio (dynEqGrid, 3, dynEq4FreqKnob, dynEq4ThreshKnob, dynEq4RatioKnob);
    setScaledBounds (deEsserOnButton, 1118, 296, 36, 18);

    // A column of three that ends at y 646, above the bottom strip.
    setScaledBounds (deEsserFreqKnob, 955, 330, 130, 104);
    setScaledBounds (deEsserRangeKnob, 955, 436, 130, 104);
    setScaledBounds (deEsserThreshKnob, 955, 542, 130, 104);

    // Page 3: saturator, parallel compression
    setScaledBounds (saturatorOnButton, 666, 106, 36, 18);
    // Saturator knobs in a row, 170 units apart.
    setScaledBounds (saturatorAmountKnob, 26, 190, 130, 140);
    setScaledBounds (saturatorToneKnob, 196, 190, 130, 140);
    setScaledBounds (saturatorAirKnob, 366, 190, 130, 140);
    setScaledBounds (saturatorMixKnob, 536, 190, 130, 140);
    setScaledBounds (parallelOnButton, 1118, 106, 36, 18);
    // Parallel compression knobs in a column, 160 units apart.
    setScaledBounds (parallelAmountKnob, 880, 166, 130, 140);
    setScaledBounds (parallelRatioKnob, 880, 326, 130, 140);
    setScaledBounds (parallelThreshKnob, 880, 486, 130, 140);

    // Page 4: delay
    setScaledBounds (delayOnButton, 650, 213, 36, 18);
    // The tempo-sync choice sits beside the delay's switch, above the knobs.
    setScaledBounds (delaySyncBox, 574, 267, 100, 26);
    setScaledBounds (delayFeedbackKnob, 40, 299, 120, 120);
    setScaledBounds (delayFilterKnob, 200, 299, 120, 120);
    setScaledBounds (delayMixKnob, 360, 299, 120, 120);
    setScaledBounds (delayLowCutKnob, 200, 439, 120, 120);
    setScaledBounds (delayHighCutKnob, 360, 439, 120, 120);

    // Button n's top is 409 + 60n, so each 52-high button leaves 8 units before the next.
    for (int n = 0; n < kNumVoiceButtons; ++n)
        setScaledBounds (delayVoiceButtons[(size_t) n], 728, 409 + 60 * n, 414, 52);

    // Page 5: reverb
    setScaledBounds (reverbOnButton, 650, 213, 36, 18);
    setScaledBounds (reverbSizeKnob, 59, 299, 115, 115);
    setScaledBounds (reverbDampingKnob, 218, 299, 115, 115);
    setScaledBounds (reverbPredelayKnob, 377, 299, 115, 115);
    setScaledBounds (reverbDecayKnob, 536, 299, 115, 115);
    setScaledBounds (reverbWetKnob, 59, 438, 115, 115);
    setScaledBounds (reverbDryKnob, 218, 438, 115, 115);
    setScaledBounds (reverbLowCutKnob, 377, 438, 115, 115);
    setScaledBounds (reverbHighCutKnob, 536, 438, 115, 115);

    // These are the same rectangles the delay page's voice buttons use. Only one of the two pages
    // is visible at a time, so they never show together.
    for (int n = 0; n < kNumVoiceButtons; ++n)
        setScaledBounds (reverbVoiceButtons[(size_t) n], 728, 409 + 60 * n, 414, 52);

    // Page 6: stereo width, flanger
    setScaledBounds (stereoOnButton, 534, 104, 36, 18);
    // One large width knob, with the flanger's row lower down under its own switch.
    setScaledBounds (stereoAmountKnob, 214, 174, 170, 190);
    setScaledBounds (flangerOnButton, 534, 412, 36, 18);
    setScaledBounds (flangerRateKnob, 65, 524, 88, 105);
    setScaledBounds (flangerDepthKnob, 192, 524, 88, 105);
    setScaledBounds (flangerFeedbackKnob, 319, 524, 88, 105);
    setScaledBounds (flangerMixKnob, 446, 524, 88, 105);

    // Page 7: limiter
    setScaledBounds (limiterOnButton, 1122, 213, 36, 18);
    // The limiter has two knobs side by side, 160 units apart.
    setScaledBounds (limiterCeilingKnob, 600, 330, 140, 140);
    setScaledBounds (limiterReleaseKnob, 760, 330, 140, 140);

    // Value boxes and label texts are in design units too, so every dial keeps its room
    // at any window size.
    const auto boxBounds = scaledBounds (0, 0, kKnobTextBoxWidth, kKnobTextBoxHeight);

    // The value box size comes from a scaled rectangle, so it grows and shrinks with the window
    // like the knobs. This must run on every resize, because a knob does not rescale its own box.
    for (auto& row : knobRows())
        row.knob->setTextBoxStyle (juce::Slider::TextBoxBelow, false, boxBounds.getWidth(), boxBounds.getHeight());

    // Only the vertical factor sets the text height, so a wider window alone does not enlarge the
    // preset labels.
    const auto fontHeight = 9.0f * (float) getHeight() / (float) kDesignHeight;
    presetTitleLabel.setFont (editorFont (fontHeight, true));
    presetDescriptionLabel.setFont (editorFont (fontHeight));

    // Runs last so that the bottom-strip knobs are placed and each control's visibility matches
    // currentPage once all bounds are set.
    updatePageLayout();
}

// Returns a new list on each call. A page number outside 0 to 7 gets an empty list. A control left
// out of its page's list is never shown or hidden by page changes, and keeps whatever visibility
// it had.
std::vector<juce::Component*> VeltoStudiosAudioProcessorEditor::pageControls (int page)
{
    switch (page)
    {
        case 0: return { &gateOnButton, &gateThresholdKnob, &gateAttackKnob, &gateReleaseKnob, &eqOnButton,
                         &lowCutKnob, &highCutKnob,
                         &eq1FreqKnob, &eq1GainKnob, &eq1QKnob, &eq2FreqKnob, &eq2GainKnob, &eq2QKnob,
                         &eq3FreqKnob, &eq3GainKnob, &eq3QKnob, &eq4FreqKnob, &eq4GainKnob, &eq4QKnob,
                         &eq5FreqKnob, &eq5GainKnob, &eq5QKnob, &eq6FreqKnob, &eq6GainKnob, &eq6QKnob };
        case 1: return { &compOnButton, &compThresholdKnob, &compRatioKnob, &compAttackKnob, &compReleaseKnob, &compMakeupKnob,
                         &comp2OnButton, &comp2ThresholdKnob, &comp2RatioKnob, &comp2AttackKnob, &comp2ReleaseKnob, &comp2MakeupKnob,
                         &comp3OnButton, &comp3ThresholdKnob, &comp3RatioKnob, &comp3AttackKnob, &comp3ReleaseKnob, &comp3MakeupKnob };
        case 2: return { &beautyOnButton, &beautyBodyKnob, &beautyWarmthKnob, &beautyPresenceKnob, &beautyClarityKnob, &beautyAirKnob,
                         &dynEqOnButton,
                         &dynEq1FreqKnob, &dynEq1ThreshKnob, &dynEq1RatioKnob, &dynEq2FreqKnob, &dynEq2ThreshKnob, &dynEq2RatioKnob,
                         &dynEq3FreqKnob, &dynEq3ThreshKnob, &dynEq3RatioKnob, &dynEq4FreqKnob, &dynEq4ThreshKnob, &dynEq4RatioKnob,
                         &deEsserOnButton, &deEsserFreqKnob, &deEsserRangeKnob, &deEsserThreshKnob };
        case 3: return { &saturatorOnButton, &saturatorAmountKnob, &saturatorToneKnob, &saturatorAirKnob, &saturatorMixKnob,
                         &parallelOnButton, &parallelAmountKnob, &parallelRatioKnob, &parallelThreshKnob };
        case 4: return { &delayOnButton, &delaySyncBox, &delayFeedbackKnob, &delayFilterKnob, &delayMixKnob,
                         &delayLowCutKnob, &delayHighCutKnob,
                         &delayVoiceButtons[0], &delayVoiceButtons[1], &delayVoiceButtons[2], &delayVoiceButtons[3] };
        case 5: return { &reverbOnButton, &reverbSizeKnob, &reverbDampingKnob, &reverbPredelayKnob, &reverbDecayKnob,
                         &reverbWetKnob, &reverbDryKnob, &reverbLowCutKnob, &reverbHighCutKnob,
                         &reverbVoiceButtons[0], &reverbVoiceButtons[1], &reverbVoiceButtons[2], &reverbVoiceButtons[3] };
        case 6: return { &stereoOnButton, &stereoAmountKnob, &flangerOnButton,
                         &flangerRateKnob, &flangerDepthKnob, &flangerFeedbackKnob, &flangerMixKnob };
        case 7: return { &limiterOnButton, &limiterCeilingKnob, &limiterReleaseKnob };
        default: return {};
    }
}

// Null entries are skipped, so a list may hold gaps.
void VeltoStudiosAudioProcessorEditor::setComponentsVisible (bool shouldBeVisible, const std::vector<juce::Component*>& components)
{
    for (auto* component : components)
        if (component != nullptr)
            component->setVisible (shouldBeVisible);
}

// Runs from resized and from setPage.
void VeltoStudiosAudioProcessorEditor::updatePageLayout()
{
    // The input, output and mix knobs belong to no page and are shown on every page. They are 66
    // wide on a step of 74.
    setScaledBounds (inputKnob, 143, 668, 66, 82);
    setScaledBounds (outputKnob, 217, 668, 66, 82);
    setScaledBounds (mixKnob, 291, 668, 66, 82);
    setComponentsVisible (true, { &inputKnob, &outputKnob, &mixKnob });

    // Every page is visited, so the page that was showing before is hidden. If currentPage matched
    // no page, every page's controls would end up hidden.
    for (int page = 0; page < kNumPages; ++page)
        setComponentsVisible (currentPage == page, pageControls (page));
}

// drawStaticLayer rebuilds its cached picture when staticLayerPage differs from currentPage, so
// repainting here brings in the new page's panels and tab highlight.
void VeltoStudiosAudioProcessorEditor::setPage (int page)
{
    // Out-of-range requests are clamped: -1 shows page 0, and 9 shows page kNumPages - 1.
    currentPage = juce::jlimit (0, kNumPages - 1, page);
    updatePageLayout();
    repaint();
}
