// What the player looks at until the start has succeeded or failed.
#pragma once

#include "lobby/Framework.h"
#include "platform/core/Connection.h"

namespace solvenna {
class Clip;
}

namespace solvenna::lobby {

class LobbyPreloader : public Module {
public:
    void init() override;
    void remove() override;

private:
    void onMessage(const Envelope& msg);
    void show();
    void reveal();
    /// Goes once the lobby's art, as the start has left it, is made.
    void leaveForLobby();

    Ref<Clip> clip_;
    Connection revealing_;
    Connection leaving_;
    int framesHidden_ = 0;
};

} // namespace solvenna::lobby
