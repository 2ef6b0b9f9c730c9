// Tests run under a bare Xvfb, without a window manager. JUCE 7.0.5 looks up the window
// manager's atoms without creating them and then uses them for every new desktop window;
// without a window manager they do not exist, the X server refuses the request and Xlib
// ends the process. Creating the atoms, and telling JUCE about them, lets tests open
// dialogs as a user would.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

void allowDesktopWindowsWithoutWindowManager()
{
#if JUCE_LINUX
    auto* windowSystem = juce::XWindowSystem::getInstance();
    auto* display = windowSystem->getDisplay();

    if (display == nullptr)
        return;

    using Atoms = juce::XWindowSystemUtilities::Atoms;
    auto& atoms = const_cast<Atoms&> (windowSystem->getAtoms());

    const auto create = [display] (Atom& atom, const char* name)
    {
        if (atom == None)
            atom = Atoms::getCreating (display, name);
    };

    create (atoms.protocols, "WM_PROTOCOLS");
    create (atoms.protocolList[Atoms::TAKE_FOCUS], "WM_TAKE_FOCUS");
    create (atoms.protocolList[Atoms::DELETE_WINDOW], "WM_DELETE_WINDOW");
    create (atoms.protocolList[Atoms::PING], "_NET_WM_PING");
    create (atoms.changeState, "WM_CHANGE_STATE");
    create (atoms.state, "WM_STATE");
#endif
}
