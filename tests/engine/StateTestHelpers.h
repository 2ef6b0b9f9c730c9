/*
 * Helpers that let state tests capture every parameter's normalised value, push every parameter
 * off its default, and take and restore the processor's host chunk. They also build hand-made
 * chunks and XML state text. snapshot reads parameters in index order through parameterAt, so two
 * snapshots compare equal only when each parameter matches. chunkWithText and stateText let a test
 * forge input that restore then hands to setStateInformation.
 */
#pragma once

#include "ParameterSpread.h"
#include "engine/VeltoStudiosAudioProcessor.h"

#include <optional>
#include <vector>

// Shared by the host-chunk and preset-file tests: whole-state snapshots and a state that
// differs from the defaults in every parameter.
namespace StateTest
{
    inline juce::RangedAudioParameter& parameterAt (VeltoStudiosAudioProcessor& processor, int index)
    {
        // Precondition: the parameter at index derives from RangedAudioParameter, since the cast
        // result is dereferenced without a check.
        return *dynamic_cast<juce::RangedAudioParameter*> (processor.getParameters()[index]);
    }

    inline std::vector<float> snapshot (VeltoStudiosAudioProcessor& processor)
    {
        std::vector<float> values;

        // getValue is the normalised 0..1 value, so snapshots compare what the host sees rather
        // than raw units.
        for (int i = 0; i < processor.getParameters().size(); ++i)
            values.push_back (parameterAt (processor, i).getValue());

        return values;
    }

    inline void moveAwayFromDefaults (VeltoStudiosAudioProcessor& processor, float seed = 0.0f)
    {
        // Passing the full parameter count moves every parameter; the user-preset tests rely on
        // seeds 0.1 and 0.6 giving different states.
        moveParametersAwayFromDefaults (processor, processor.getParameters().size(), seed);
    }

    inline juce::MemoryBlock chunkOf (VeltoStudiosAudioProcessor& processor)
    {
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        return chunk;
    }

    // Layout is a 4-byte magic, a 4-byte length, the UTF-8 text and a zero byte. For "abc" that is
    // 12 bytes with 3 as the length, unless declaredLength supplies a length that disagrees with
    // the text.
    inline juce::MemoryBlock chunkWithText (const juce::String& text, juce::uint32 magic = 0x21324356, std::optional<int> declaredLength = {})
    {
        const auto length = (int) text.getNumBytesAsUTF8();
        juce::MemoryOutputStream out;
        out.writeInt ((int) magic);
        out.writeInt (declaredLength.value_or (length));
        out.write (text.toRawUTF8(), (size_t) length);
        out.writeByte (0);
        return out.getMemoryBlock();
    }

    inline void restore (VeltoStudiosAudioProcessor& processor, const juce::MemoryBlock& chunk)
    {
        processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
    }

    // The default root is the one preset files use; another root forges foreign state.
    inline juce::String stateText (const juce::String& children, const juce::String& root = "VeltoStudiosState")
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <" + root + ">" + children + "</" + root + ">";
    }
}
