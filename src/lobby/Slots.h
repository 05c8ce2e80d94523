// The lobby's entry. Once it is on the stage it loads the texts and adds the modules in their fixed order; on
// LOBBY_RESTART it makes way for a new one.
#pragma once

#include "entityengine/EntityEngine.h"
#include "lobby/Framework.h"
#include "platform/core/Connection.h"

namespace solvenna::lobby {

class Slots : public EntityEngine {
public:
    Slots();

    /// The entry that was made last. Throws in the moment of a restart in which there is none.
    static Slots& getInstance();

    // What clip games ask.
    static bool getSounds();
    static bool getSoundsBg();
    int getFriendsNum() const;
    int getLevel() const;

    void send(const Envelope& message) { signals.dispatch(message); }
    template <class Payload>
    void send(const Message<Payload>& message, PayloadOf<Payload> payload) {
        signals.dispatch(message, payload);
    }

    void destroy() override;

protected:
    void added() override;

private:
    void startLobby();
    void reveal();
    void restart();

    bool restartPending_ = false;
    Connection revealing_;
    int framesHidden_ = 0;
};

} // namespace solvenna::lobby
