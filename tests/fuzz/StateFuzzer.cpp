#include "engine/VeltoStudiosAudioProcessor.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

// Feeds arbitrary bytes to the two doors through which saved state comes back from outside:
// the host's chunk and a user preset file. Neither may crash, hang, or leave a parameter
// that is not finite or outside its range.
namespace
{
    struct Harness
    {
        Harness()
        {
            const auto home = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("velto-fuzz-home");
            home.createDirectory();
            setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
        }

        void checkParameters()
        {
            for (auto* parameter : processor.getParameters())
            {
                auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
                const auto value = processor.getRawParameter (ranged->getParameterID());
                const auto& range = ranged->getNormalisableRange();

                if (! std::isfinite (value) || value < range.start || value > range.end)
                    std::abort();
            }
        }

        juce::ScopedJuceInitialiser_GUI juceInitialiser;
        VeltoStudiosAudioProcessor processor;
    };
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    static Harness harness;

    harness.processor.setStateInformation (data, (int) size);
    harness.checkParameters();

    const auto presetFile = harness.processor.getUserPresetsFolder().getChildFile ("fuzzed.veltopreset");
    presetFile.replaceWithData (data, size);
    harness.processor.loadUserPreset ("fuzzed");
    harness.checkParameters();

    return 0;
}
