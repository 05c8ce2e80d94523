#include "lobby/windows/WindowsClientManager.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::lobby {

void WindowsClientManager::showWindow(std::string_view name, const WindowData&, bool, bool) {
    logLine(concat("window ", name));
}

void WindowsClientManager::showAlert(std::string_view name, const WindowData&, bool) {
    logLine(concat("alert ", name));
}

} // namespace solvenna::lobby
