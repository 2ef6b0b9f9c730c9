#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <cstdlib>

// Runs every test inside one JUCE GUI initialiser (editor tests need the message manager),
// with HOME pointed at a scratch folder so user presets never touch the real one.
int main (int argc, char** argv)
{
    if (const char* home = std::getenv ("VELTO_TEST_HOME"))
    {
        juce::File (home).createDirectory();
        setenv ("HOME", home, 1);
    }
    else
    {
        const auto scratch = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("velto-test-home");
        scratch.createDirectory();
        setenv ("HOME", scratch.getFullPathName().toRawUTF8(), 1);
    }

    testing::InitGoogleTest (&argc, argv);
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    return RUN_ALL_TESTS();
}
