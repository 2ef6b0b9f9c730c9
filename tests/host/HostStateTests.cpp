#include "HostFixture.h"
#include "../ParameterSpread.h"

namespace
{
    std::vector<float> parameterValues (juce::AudioPluginInstance& plugin)
    {
        std::vector<float> values;

        for (int i = 0; i < 105; ++i)
            values.push_back (plugin.getParameters()[i]->getValue());

        return values;
    }

    // What the host shows: the plug-in formats each value after snapping it to its steps,
    // which the host's own cached value has not been.
    juce::StringArray parameterTexts (juce::AudioPluginInstance& plugin)
    {
        juce::StringArray texts;

        for (int i = 0; i < 105; ++i)
            texts.add (plugin.getParameters()[i]->getCurrentValueAsText());

        return texts;
    }
}

// A host saves the plug-in with its project and restores it into a new instance.
TEST (HostState, SaveAndRestoreThroughTheWrapperGivesEveryValueBack)
{
    auto original = HostedPlugin::load();
    auto restored = HostedPlugin::load();
    ASSERT_NE (original, nullptr);
    ASSERT_NE (restored, nullptr);
    ASSERT_GE (original->getParameters().size(), 105);

    const auto defaults = parameterValues (*restored);

    moveParametersAwayFromDefaults (*original, 105);

    const auto moved = parameterValues (*original);
    const auto expected = parameterTexts (*original);
    juce::MemoryBlock state;
    original->getStateInformation (state);
    ASSERT_GT (state.getSize(), 0u);

    restored->setStateInformation (state.getData(), (int) state.getSize());
    const auto actual = parameterTexts (*restored);

    for (int i = 0; i < 105; ++i)
    {
        const auto name = original->getParameters()[i]->getName (100);
        EXPECT_GT (std::abs (moved[(size_t) i] - defaults[(size_t) i]), 0.01f) << name << " was not moved";
        EXPECT_EQ (actual[i], expected[i]) << name;
    }
}
