#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>

// Moves the first `count` parameters of a processor (the engine itself or a hosted instance)
// well away from their defaults: switches flipped, the rest 0.3 .. 0.7 of the way towards the
// far end of their range. `seed` varies the values so that two such states differ too.
inline void moveParametersAwayFromDefaults (juce::AudioProcessor& processor, int count, float seed = 0.0f)
{
    for (int i = 0; i < count; ++i)
    {
        auto* parameter = processor.getParameters()[i];
        const auto fallback = parameter->getDefaultValue();
        const auto spread = 0.3f + 0.4f * std::fmod (0.37f * (float) i + seed, 1.0f);

        const auto target = parameter->getNumSteps() == 2 ? 1.0f - std::round (fallback)
                          : fallback >= 0.5f              ? fallback * (1.0f - spread)
                                                          : fallback + (1.0f - fallback) * spread;
        parameter->setValueNotifyingHost (target);
    }
}
