#include "StateTree.h"
#include "UntrustedXml.h"

#include <vector>

namespace
{
    const juce::Identifier paramType { "PARAM" };
    const juce::Identifier idProperty { "id" };
    const juce::Identifier valueProperty { "value" };

    // The value a parameter will hold for a requested one: clamped to its range and snapped
    // to its steps, so that the tree and the parameter agree from the start. A value equal to
    // the current one is kept as it is (a default off the step grid stays where it is).
    float valueToHold (const juce::RangedAudioParameter& parameter, double requested, float current)
    {
        const auto& range = parameter.getNormalisableRange();
        const auto clamped = (float) juce::jlimit ((double) range.start, (double) range.end, requested);
        return clamped == current ? current : parameter.convertFrom0to1 (parameter.convertTo0to1 (clamped));
    }
}

namespace StateTree
{
    bool restore (juce::AudioProcessorValueTreeState& apvts, const juce::XmlElement& xml)
    {
        if (! xml.getTagName().equalsIgnoreCase (apvts.state.getType().toString()))
            return false;

        const auto& parameters = apvts.processor.getParameters();
        std::vector<float> values ((size_t) parameters.size(), 0.0f);

        for (auto* parameter : parameters)
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
                values[(size_t) ranged->getParameterIndex()] = apvts.getRawParameterValue (ranged->getParameterID())->load();

        for (auto* child : xml.getChildIterator())
        {
            if (child->getTagName() != paramType.toString())
                continue;

            auto* parameter = apvts.getParameter (child->getStringAttribute (idProperty));

            if (parameter == nullptr)
                continue;

            auto& value = values[(size_t) parameter->getParameterIndex()];

            double requested = 0.0;

            if (! child->hasAttribute (valueProperty.toString()))
                value = valueToHold (*parameter, parameter->convertFrom0to1 (parameter->getDefaultValue()), value);
            else if (UntrustedXml::parseFiniteNumber (child->getStringAttribute (valueProperty), requested))
                value = valueToHold (*parameter, requested, value);
        }

        // Every parameter gets its child, so replaceState never falls back to a default for
        // one that is missing; each changed parameter tells its listeners and the host.
        juce::ValueTree tree (apvts.state.getType());

        for (auto* parameter : parameters)
        {
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            {
                juce::ValueTree child (paramType);
                child.setProperty (idProperty, ranged->getParameterID(), nullptr);
                child.setProperty (valueProperty, values[(size_t) ranged->getParameterIndex()], nullptr);
                tree.appendChild (child, nullptr);
            }
        }

        apvts.replaceState (tree);
        return true;
    }
}
