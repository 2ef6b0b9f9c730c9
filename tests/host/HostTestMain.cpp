/*
 * Test entry point. If VELTO_TEST_HOME is set, that directory is created and becomes HOME.
 * GoogleTest then runs with JUCE's runtime initialised.
 */
#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <cstdlib>

int main (int argc, char** argv)
{
    if (const char* home = std::getenv ("VELTO_TEST_HOME"))
    {
        juce::File (home).createDirectory();
        setenv ("HOME", home, 1);
    }

    testing::InitGoogleTest (&argc, argv);
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    return RUN_ALL_TESTS();
}
