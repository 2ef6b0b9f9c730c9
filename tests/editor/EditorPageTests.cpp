#include "EditorFixture.h"

namespace
{
    using Access = EditorTestAccess;

    // The parameters whose controls each page shows; the gain stage and the vocal analysis
    // switch are on every page.
    const juce::StringArray alwaysShown { "INPUT", "OUTPUT", "MIX", "ANALYZE_VOCAL" };

    const std::vector<juce::StringArray> pageParameters {
        { "GATE_ON", "GATE_THRESHOLD", "GATE_ATTACK", "GATE_RELEASE", "EQ_ON", "LOW_CUT", "HIGH_CUT",
          "EQ1_FREQ", "EQ1_GAIN", "EQ1_Q", "EQ2_FREQ", "EQ2_GAIN", "EQ2_Q", "EQ3_FREQ", "EQ3_GAIN", "EQ3_Q",
          "EQ4_FREQ", "EQ4_GAIN", "EQ4_Q", "EQ5_FREQ", "EQ5_GAIN", "EQ5_Q", "EQ6_FREQ", "EQ6_GAIN", "EQ6_Q" },
        { "COMP_ON", "COMP_THRESHOLD", "COMP_RATIO", "COMP_ATTACK", "COMP_RELEASE", "COMP_MAKEUP",
          "COMP2_ON", "COMP2_THRESHOLD", "COMP2_RATIO", "COMP2_ATTACK", "COMP2_RELEASE", "COMP2_MAKEUP",
          "COMP3_ON", "COMP3_THRESHOLD", "COMP3_RATIO", "COMP3_ATTACK", "COMP3_RELEASE", "COMP3_MAKEUP" },
        { "BEAUTY_ON", "BEAUTY_BODY", "BEAUTY_WARMTH", "BEAUTY_PRESENCE", "BEAUTY_CLARITY", "BEAUTY_AIR",
          "DYN_EQ_ON", "DYN_EQ1_FREQ", "DYN_EQ1_THRESH", "DYN_EQ1_RATIO", "DYN_EQ2_FREQ", "DYN_EQ2_THRESH", "DYN_EQ2_RATIO",
          "DYN_EQ3_FREQ", "DYN_EQ3_THRESH", "DYN_EQ3_RATIO", "DYN_EQ4_FREQ", "DYN_EQ4_THRESH", "DYN_EQ4_RATIO",
          "DE_ESSER_ON", "DE_ESSER_FREQ", "DE_ESSER_RANGE", "DE_ESSER_THRESH" },
        { "SATURATOR_ON", "SATURATOR_AMOUNT", "SATURATOR_TONE", "SATURATOR_AIR", "SATURATOR_MIX",
          "PARALLEL_ON", "PARALLEL_AMOUNT", "PARALLEL_RATIO", "PARALLEL_THRESH" },
        { "DELAY_ON", "DELAY_SYNC", "DELAY_FEEDBACK", "DELAY_FILTER", "DELAY_MIX", "DELAY_LOW_CUT", "DELAY_HIGH_CUT" },
        { "REVERB_ON", "REVERB_SIZE", "REVERB_DAMPING", "REVERB_PREDELAY", "REVERB_DECAY",
          "REVERB_WET", "REVERB_DRY", "REVERB_LOW_CUT", "REVERB_HIGH_CUT" },
        { "STEREO_ON", "STEREO_AMOUNT", "FLANGER_ON", "FLANGER_RATE", "FLANGER_DEPTH", "FLANGER_FEEDBACK", "FLANGER_MIX" },
        { "LIMITER_ON", "LIMITER_CEILING", "LIMITER_RELEASE" },
    };

    void clickTab (VeltoStudiosAudioProcessorEditor& editor, int n)
    {
        // What a click on a radio tab does: it turns itself on, which turns the others off.
        Access::pageButton (editor, n).setToggleState (true, juce::sendNotification);
    }

    void expectPageShown (EditorFixture& f, int page)
    {
        auto& editor = *f.editor;
        SCOPED_TRACE ("page " + std::to_string (page));
        EXPECT_EQ (Access::currentPage (editor), page);

        for (auto* p : f.processor->getParameters())
        {
            const auto id = dynamic_cast<juce::AudioProcessorParameterWithID*> (p)->paramID;
            const auto shown = alwaysShown.contains (id) || pageParameters[(size_t) page].contains (id);
            EXPECT_EQ (Access::controlFor (editor, id)->isVisible(), shown) << id;
        }

        for (int n = 0; n < 4; ++n)
        {
            EXPECT_EQ (Access::delayVoiceButton (editor, n).isVisible(), page == 4);
            EXPECT_EQ (Access::reverbVoiceButton (editor, n).isVisible(), page == 5);
        }

        for (auto* control : Access::headerControls (editor))
            EXPECT_TRUE (control->isVisible());

        for (int n = 0; n < 8; ++n)
            EXPECT_EQ (Access::pageButton (editor, n).getToggleState(), n == page);
    }
}

TEST (EditorPages, EveryParameterBelongsToOnePageOrToAll)
{
    EditorFixture f;
    int listed = alwaysShown.size();

    for (auto& page : pageParameters)
        listed += page.size();

    EXPECT_EQ (listed, (int) f.processor->getParameters().size());
}

TEST (EditorPages, EachTabShowsExactlyItsPage)
{
    EditorFixture f;
    expectPageShown (f, 0);

    for (int page : { 4, 5, 1, 2, 3, 6, 7, 0 })
    {
        clickTab (*f.editor, page);
        expectPageShown (f, page);
    }
}

TEST (EditorPages, PageSurvivesResizeAndSetPageClamps)
{
    EditorFixture f;
    clickTab (*f.editor, 3);
    f.editor->setSize (885, 570);
    expectPageShown (f, 3);

    Access::setPage (*f.editor, 9);
    EXPECT_EQ (Access::currentPage (*f.editor), 7);
    Access::setPage (*f.editor, -1);
    EXPECT_EQ (Access::currentPage (*f.editor), 0);
}

// The radio group reports the click to the tab it turns off as well; that tab must not
// switch pages (it used to switch back to its own page before the new tab's switch).
TEST (EditorPages, OnlyTheTabThatTurnsOnSwitchesThePage)
{
    EditorFixture f;
    clickTab (*f.editor, 3);
    Access::setPage (*f.editor, 6);

    Access::pageButton (*f.editor, 3).setToggleState (false, juce::sendNotification);
    EXPECT_EQ (Access::currentPage (*f.editor), 6);

    // A click on the tab that is already on only reports the click: the page is laid out again.
    clickTab (*f.editor, 2);
    Access::pageButton (*f.editor, 2).onClick();
    expectPageShown (f, 2);
}
