// What each name of WindowNames builds.
#pragma once

#include "lobby/windows/WindowData.h"

namespace solvenna::lobby {

class BaseAlert;
class BaseWindow;

struct WindowKind {
    std::string_view name;
    Ref<BaseWindow> (*build)(bool shade, const WindowData& data);
    /// Played when it appears.
    std::string_view sound = {};
    /// POPUP_SHOWED carries the window itself.
    bool announced = false;
    /// It works on the game grid, so it waits while a game has the screen.
    bool needsLobby = false;
};

struct AlertKind {
    std::string_view name;
    Ref<BaseAlert> (*build)(const WindowData& data);
};

/// Both give null for a name that builds nothing.
const WindowKind* findWindowKind(std::string_view name);
const AlertKind* findAlertKind(std::string_view name);

} // namespace solvenna::lobby
