#include "VeltoStudiosAudioProcessor.h"

namespace
{
    constexpr int kNumVoicePresets = 4;

    // Voices run from dry and close (rap, spoken word) to wide and long (ad-libs, choirs).
    struct DelayVoice { const char* name; float feedback, mix, filter, lowCut, highCut; };

    const DelayVoice delayVoices[kNumVoicePresets] =
    {
        //  name                  feedback  mix  filter  low cut  high cut
        { "RAP / SPOKEN",          8,        7,   5500,   350,     5500 },
        { "POP LEAD",              20,       13,  7500,   220,     8000 },
        { "R&B / BALADA",          28,       18,  6000,   180,     6500 },
        { "ADLIBS / AMBIENT",      38,       26,  6500,   300,     7000 },
    };

    struct ReverbVoice { const char* name; float size, damping, predelay, decay, wet, dry, lowCut, highCut; };

    const ReverbVoice reverbVoices[kNumVoicePresets] =
    {
        //  name                  size   damping  predelay  decay  wet  dry  low cut  high cut
        { "RAP / SPOKEN",          0.2f,  0.6f,    10,       1.0f,  6,   100, 300,     6000 },
        { "POP LEAD",              0.4f,  0.5f,    15,       1.6f,  12,  100, 250,     8500 },
        { "R&B / BALADA",          0.65f, 0.4f,    25,       2.4f,  16,  100, 180,     7500 },
        { "CORO / AMBIENTE",       0.85f, 0.32f,   30,       2.8f,  20,  100, 220,     9500 },
    };

    // Any index outside the first three falls back to the widest voice rather than being refused.
    size_t voiceRow (int voiceIndex)
    {
        return (size_t) (voiceIndex >= 0 && voiceIndex < kNumVoicePresets - 1 ? voiceIndex : kNumVoicePresets - 1);
    }

    template <typename Voice, size_t N>
    juce::StringArray namesOf (const Voice (&voices)[N])
    {
        juce::StringArray names;

        for (const auto& voice : voices)
            names.add (voice.name);

        return names;
    }
}

// A voice touches its own effect only: no baseline, no other module, and the delay keeps
// the note value the user chose.
void VeltoStudiosAudioProcessor::applyDelayVoicePreset (int voiceIndex)
{
    setSwitch (ParamIDs::delayOn, true);

    const auto& voice = delayVoices[voiceRow (voiceIndex)];
    setParameterValue (ParamIDs::delayFeedback, voice.feedback);
    setParameterValue (ParamIDs::delayMix, voice.mix);
    setParameterValue (ParamIDs::delayFilter, voice.filter);
    setParameterValue (ParamIDs::delayLowCut, voice.lowCut);
    setParameterValue (ParamIDs::delayHighCut, voice.highCut);
}

void VeltoStudiosAudioProcessor::applyReverbVoicePreset (int voiceIndex)
{
    setSwitch (ParamIDs::reverbOn, true);

    const auto& voice = reverbVoices[voiceRow (voiceIndex)];
    setParameterValue (ParamIDs::reverbSize, voice.size);
    setParameterValue (ParamIDs::reverbDamping, voice.damping);
    setParameterValue (ParamIDs::reverbPredelay, voice.predelay);
    setParameterValue (ParamIDs::reverbDecay, voice.decay);
    setParameterValue (ParamIDs::reverbWet, voice.wet);
    setParameterValue (ParamIDs::reverbDry, voice.dry);
    setParameterValue (ParamIDs::reverbLowCut, voice.lowCut);
    setParameterValue (ParamIDs::reverbHighCut, voice.highCut);
}

const juce::StringArray& VeltoStudiosAudioProcessor::getDelayVoicePresetNames()
{
    static const juce::StringArray names = namesOf (delayVoices);
    return names;
}

const juce::StringArray& VeltoStudiosAudioProcessor::getReverbVoicePresetNames()
{
    static const juce::StringArray names = namesOf (reverbVoices);
    return names;
}
