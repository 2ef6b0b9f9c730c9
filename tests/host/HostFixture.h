/*
 * Wraps JUCE's VST3 hosting so the tests can open the bundle at the path given by
 * VELTO_VST3_BUNDLE, create an instance, prepare it and find parameters by their display names.
 * Both load and describe scan the bundle and take the first description found. load returns null
 * when the scan finds nothing, which is why callers assert against null before use. Tests set
 * switches and settings first, then call prepare.
 */
#pragma once

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

// Loads the built VST3 bundle the way a host does, through JUCE's VST3 hosting.
struct HostedPlugin
{
    // The fifteen module on/off switches. Tests set each one to 0 to turn every module off.
    // Callers dereference parameterNamed's result for these directly, so each name must match a
    // parameter exactly.
    static constexpr const char* moduleSwitchNames[] = { "Gate", "Beauty", "EQ", "Dynamic EQ", "DeEsser", "Compressor", "Compressor 2",
                                                         "Compressor 3", "Parallel", "Saturator", "Stereo", "Delay", "Reverb",
                                                         "Flanger", "Limiter" };

    static std::unique_ptr<juce::AudioPluginInstance> load (double sampleRate = 44100.0, int blockSize = 512)
    {
        juce::VST3PluginFormat format;
        juce::OwnedArray<juce::PluginDescription> types;
        format.findAllTypesForFile (types, VELTO_VST3_BUNDLE);

        if (types.isEmpty())
            return nullptr;

        juce::String error;
        // Only the first description from the bundle is used. A failed creation gives null, and
        // callers assert against that.
        auto instance = format.createInstanceFromDescription (*types[0], sampleRate, blockSize, error);
        EXPECT_TRUE (error.isEmpty()) << error;
        return instance;
    }

    // Prepares like a host: the plug-in's latency notice reaches the host through the message
    // thread, so the loop runs briefly afterwards.
    static void prepare (juce::AudioPluginInstance& plugin, double sampleRate, int blockSize)
    {
        plugin.prepareToPlay (sampleRate, blockSize);
        // Runs the dispatch loop for 50 ms.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    }

    static juce::PluginDescription describe()
    {
        juce::VST3PluginFormat format;
        juce::OwnedArray<juce::PluginDescription> types;
        format.findAllTypesForFile (types, VELTO_VST3_BUNDLE);
        return types.isEmpty() ? juce::PluginDescription() : *types[0];
    }

    static juce::AudioProcessorParameter* parameterNamed (juce::AudioPluginInstance& plugin, const juce::String& name)
    {
        // A limit of 100 characters keeps full names intact for the comparison. The first match
        // wins, and an unknown name gives null.
        for (auto* parameter : plugin.getParameters())
            if (parameter->getName (100) == name)
                return parameter;

        return nullptr;
    }
};
