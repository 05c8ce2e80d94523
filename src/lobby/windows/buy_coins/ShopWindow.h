// The base of the windows in which one tap starts a purchase.
#pragma once

#include "lobby/windows/BaseWindow.h"
#include "lobby/windows/WindowsClientManager.h"

namespace solvenna::lobby {

class ShopWindow : public BaseWindow {
protected:
    using BaseWindow::BaseWindow;

    /// Closes it, and sees to it that a second tap while it fades buys nothing.
    void dismiss() {
        setInputEnabled(false);
        windowsManager->closeCurrentWindow();
    }
};

} // namespace solvenna::lobby
