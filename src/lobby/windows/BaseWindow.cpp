/*
 * Links a popup to the server connection and the windows' manager. Closing is only a request:
 * askToClose() raises an event and removes nothing itself.
 */
#include "lobby/windows/BaseWindow.h"

#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/windows/WindowsClientManager.h"

namespace solvenna::lobby {

BaseWindow::BaseWindow(std::string_view artName, bool shade, bool isClassName)
    : Popup(artName, isClassName), shadeBackground(shade), connectionManager(getModule<ServerConnManager>()) {
    graphicMC->setPointerEnabled(false);
    // Art without a close button is allowed.
    if (linkToBtnClose)
        linkToBtnClose->onPress(this, [this] { btnCloseWindowHandler(); });
}

void BaseWindow::closeWindows() {
    askToClose();
    playClick();
}

void BaseWindow::askToClose() {
    raise(std::string(WindowNames::EVENT_CLOSE_WINDOW));
}

// The button's handler keeps only a view of windowName, so the characters behind it must outlive
// the button.
ButtonWithTf& BaseWindow::addLink(std::string_view child, std::string_view captionKey, std::string_view windowName) {
    return addButton(child, captionKey, [this, windowName] { windowsManager->showWindow(windowName); });
}

} // namespace solvenna::lobby
