// Sends the lobby's messages to the hosted game. Each does nothing while no game is hosted.
#pragma once

#include <string>

namespace solvenna::lobby {

class ToEngineMessagesSender {
public:
    /// The current lobby's sender. The lobby's core also calls it when there is no game window.
    static ToEngineMessagesSender& getInstance();

    void sendUpdateJackpot(double /*value*/) {}
    void sendMuteSoundsBg() {}
    void sendUnMuteSoundsBg() {}
    void sendNewSession(const std::string& /*sessionid*/) {}
    void sendUpdateBalance() {}
};

} // namespace solvenna::lobby
