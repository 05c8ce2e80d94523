// The engine's link to the program that hosts it. It also knows how the game logs in.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Time.h"

#include <string>

namespace solvenna::engine {

class ILConnection : public Object {
public:
    /// Asks the host to close the game, unless the shared state's `CanQuitFunc` objects.
    virtual void Quit() = 0;
    virtual void FastQuit() = 0;
    /// The host has gone.
    virtual void CloseOnDisconnect() { FastQuit(); }

    // Notices, for a link that has a host to tell.

    virtual void SendToUpdater(const std::string& /*text*/) {}
    virtual void Start(const std::string& /*gameId*/) {}
    virtual void StartHelp() { Start("help"); }
    virtual void SubmitBalance() {}
    virtual void SetKey() {}
    virtual void SetOptions() {}
    virtual void DebugOut(const std::string& text) = 0;

    /// Logs the shared state's session in to the game server.
    virtual void Login(Callback onLogged) = 0;
};

} // namespace solvenna::engine
