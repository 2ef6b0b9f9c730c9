/*
 * Sets up the processor: stereo input and output buses and a parameter tree built from the layout,
 * then one pass over the parameters fills cached handles, value pointers, range limits and an
 * identifier-to-index table, all by the same layout index. The rest reports fixed properties (no
 * MIDI, a four-second tail, one program, an editor) and which bus layouts the host may choose.
 */
#include "VeltoStudiosAudioProcessor.h"
#include "../editor/VeltoStudiosAudioProcessorEditor.h"

VeltoStudiosAudioProcessor::VeltoStudiosAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      apvts (*this, nullptr, "VeltoStudiosState", createParameterLayout())
{
    // Resolve every parameter once, in layout order, so that reads by identifier on the
    // audio thread are a table look-up rather than a search of the tree.
    const auto& parameters = getParameters();
    // Each slot below is filled from parameters[i], so the layout must hold exactly kNumParameters
    // parameters.
    jassert (parameters.size() == kNumParameters);

    for (int i = 0; i < kNumParameters; ++i)
    {
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[i]);
        parameterObjects[(size_t) i] = parameter;
        rawParameterValues[(size_t) i] = apvts.getRawParameterValue (parameter->getParameterID());
        const auto& range = parameter->getNormalisableRange();
        // The fallback is the default carried from the normalised 0..1 scale into the real range:
        // on a linear range of 0 to 100, a normalised default of 0.5 gives 50.
        parameterLimits[(size_t) i] = { range.start, range.end, range.convertFrom0to1 (parameter->getDefaultValue()) };
        // Slot i means the same parameter in all four tables, so one index look-up serves every
        // read.
        parameterIndexByID.add (parameter->getParameterID(), i);
    }
}

VeltoStudiosAudioProcessor::~VeltoStudiosAudioProcessor() = default;

const juce::String VeltoStudiosAudioProcessor::getName() const   { return "VeltoStudios"; }
double VeltoStudiosAudioProcessor::getTailLengthSeconds() const  { return 4.0; }
bool VeltoStudiosAudioProcessor::acceptsMidi() const             { return false; }
bool VeltoStudiosAudioProcessor::producesMidi() const            { return false; }
bool VeltoStudiosAudioProcessor::isMidiEffect() const            { return false; }

juce::AudioProcessorEditor* VeltoStudiosAudioProcessor::createEditor()
{
    return new VeltoStudiosAudioProcessorEditor (*this);
}

bool VeltoStudiosAudioProcessor::hasEditor() const                          { return true; }
int VeltoStudiosAudioProcessor::getNumPrograms()                            { return 1; }
int VeltoStudiosAudioProcessor::getCurrentProgram()                         { return 0; }
void VeltoStudiosAudioProcessor::setCurrentProgram (int)                    {}
const juce::String VeltoStudiosAudioProcessor::getProgramName (int)         { return "Default"; }
void VeltoStudiosAudioProcessor::changeProgramName (int, const juce::String&) {}

bool VeltoStudiosAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto mainOutput = layouts.getMainOutputChannelSet();
    const auto mainInput = layouts.getMainInputChannelSet();

    const auto isMonoOrStereo = [] (const juce::AudioChannelSet& set)
    {
        return set == juce::AudioChannelSet::mono() || set == juce::AudioChannelSet::stereo();
    };

    if (! isMonoOrStereo (mainOutput))
        return false;

    // With no input, as for a generator-style host layout, any mono or stereo output is accepted.
    if (mainInput.isDisabled())
        return true;

    // Input and output must match: mono in with stereo out is refused, and so is stereo in with
    // mono out.
    return isMonoOrStereo (mainInput) && mainInput == mainOutput;
}

// Both JUCE wrappers create the engine through this.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VeltoStudiosAudioProcessor();
}
