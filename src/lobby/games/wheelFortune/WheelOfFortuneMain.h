// The root of the wheel of fortune, a mini-game that the game window hosts. It calls none of the lobby's modules: it
// sends messages to the lobby's entry, and gets messages back through receive(). It runs for as long as it is on stage.
#pragma once

#include "lobby/components_main/game_window/ClipGame.h"
#include "platform/core/Message.h"

namespace solvenna::lobby {

class Slots;

namespace wheel {
class Sounds;
class State;
} // namespace wheel

class WheelOfFortuneMain final : public ClipGame {
public:
    /// The root that was made last. Throws when it has been freed.
    static WheelOfFortuneMain& getInstance();

    WheelOfFortuneMain();

    void receive(std::string_view msg, const Value& data) override;
    /// Puts the message on the lobby's bus. Without a lobby it is dropped.
    void send(const Envelope& msg) const;

    /// Null until the server has answered the start.
    wheel::State* currentState() const;
    void setState(Ref<wheel::State> state);
    /// Null before the start and after the end.
    wheel::Sounds* soundLayer() const;

private:
    void start();
    void findHost();
    void startSounds();
    void followDisplayState();
    void end();

    Weak<Slots> host_;
    Ref<wheel::State> state_;
    Ref<wheel::Sounds> sounds_;
    /// What the play state will open with.
    double jackpot_ = 0;
};

} // namespace solvenna::lobby
