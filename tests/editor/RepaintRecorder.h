#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Collects the areas a component hands to repaint, in its own coordinates, in place of the
// window's peer: installed as the component's cached image, it takes every repaint request
// and passes none on. Paints nothing itself; the component is painted directly.
class RepaintRecorder : public juce::CachedComponentImage
{
public:
    // Installs a recorder on a component (which owns it from then on) and makes the
    // component visible, since a hidden one asks for no repaints.
    static RepaintRecorder& installOn (juce::Component& component)
    {
        auto* recorder = new RepaintRecorder();
        component.setCachedComponentImage (recorder);
        component.setVisible (true);
        return *recorder;
    }

    void clear() noexcept
    {
        areas.clearQuick();
        wholeComponent = false;
    }

    // The areas asked for since the last clear, as given.
    const juce::Array<juce::Rectangle<int>>& requested() const noexcept   { return areas; }
    bool wholeComponentRequested() const noexcept                         { return wholeComponent; }

    // The union of the requests, for clipping a paint to what was asked for.
    juce::RectangleList<int> region() const
    {
        juce::RectangleList<int> list;
        for (const auto& area : areas)
            list.add (area);
        return list;
    }

    // Paints what was asked for into an image of the component's size, as a window would
    // after the requests: the component and its children, clipped to the requested areas.
    void paintRequested (juce::Component& component, juce::Image& image) const
    {
        if (! wholeComponent && areas.isEmpty())
            return;

        juce::Graphics g (image);

        if (! wholeComponent)
            g.reduceClipRegion (region());

        component.paintEntireComponent (g, true);
    }

    void paint (juce::Graphics&) override {}
    bool invalidateAll() override                               { wholeComponent = true; return false; }
    bool invalidate (const juce::Rectangle<int>& area) override { areas.add (area); return false; }
    void releaseResources() override {}

private:
    RepaintRecorder() { areas.ensureStorageAllocated (64); }

    juce::Array<juce::Rectangle<int>> areas;
    bool wholeComponent = false;
};
