// The base of the lobby's windows. The art is drawn around x = 0, from the screen's top edge down.
#pragma once

#include "lobby/windows/Popup.h"

namespace solvenna::lobby {

class ServerConnManager;

class BaseWindow : public Popup {
public:
    /// The manager calls it once it has put the window on the screen.
    virtual void init() {}
    /// The manager calls it after init(), once the window shows: a shaded one waits hidden until its art is made.
    virtual void revealed() {}
    /// Closes it with a click sound.
    virtual void closeWindows();

    /// Whether the lobby is dimmed behind it.
    bool shadeBackground;

protected:
    BaseWindow(std::string_view artName, bool shade, bool isClassName = false);

    /// The player has pressed the close button.
    virtual void btnCloseWindowHandler() { closeWindows(); }
    /// Asks the manager to close it. Off the screen this does nothing.
    void askToClose();
    /// A button that opens another window in place of this one.
    ButtonWithTf& addLink(std::string_view child, std::string_view captionKey, std::string_view windowName);

    Weak<ServerConnManager> connectionManager;
};

} // namespace solvenna::lobby
