// A mini-game that is part of the application, and that the game window hosts in place of a slot engine.
#pragma once

#include "platform/core/Value.h"
#include "platform/display/Container.h"

namespace solvenna::lobby {

class ClipGame : public Container {
public:
    static constexpr std::string_view SWF_SOUNDS_MUTE = "SWF_SOUNDS_MUTE";
    static constexpr std::string_view SWF_SOUNDS_UNMUTE = "SWF_SOUNDS_UNMUTE";
    static constexpr std::string_view SWF_SOUNDS_BG_MUTE = "SWF_SOUNDS_BG_MUTE";
    static constexpr std::string_view SWF_SOUNDS_BG_UNMUTE = "SWF_SOUNDS_BG_UNMUTE";
    /// With the jackpot.
    static constexpr std::string_view SWF_JACKPOT_UPDATE = "SWF_JACKPOT_UPDATE";
    /// With the player's new total of spins.
    static constexpr std::string_view SWF_WHEEL_ADD_SPINS = "SWF_WHEEL_ADD_SPINS";
    static constexpr std::string_view SWF_SPACE_CLICK = "SWF_SPACE_CLICK";

    virtual void receive(std::string_view msg, const Value& data) = 0;
};

using ClipGameClass = std::function<Ref<ClipGame>()>;

template <class Game>
Ref<ClipGame> clipGameClass() {
    return make<Game>();
}

} // namespace solvenna::lobby
