// What the wheel, its pop-ups and its tutorial tell the play state.
#pragma once

#include "platform/core/Message.h"

namespace solvenna::lobby::wheel {

struct WheelMsgVO {
    /// The wind-back after a press of the spin button has ended.
    static constexpr Message<> SPIN_CLICK{"SPIN_CLICK"};
    static constexpr Message<> COLLECT_CLICK{"COLLECT_CLICK"};
    static constexpr Message<> WHEEL_STOPPED{"WHEEL_STOPPED"};
    /// The win display has closed.
    static constexpr Message<> WIN_ANIM_SHOWED{"WIN_ANIM_SHOWED"};
    static constexpr Message<> START_CLICK{"START_CLICK"};
    static constexpr Message<> TUTORIAL_CLICK{"TUTORIAL_CLICK"};
    /// With the new step.
    static constexpr Message<int> TUTORIAL_STEP{"TUTORIAL_STEP"};
    static constexpr Message<> PLAY_AGAIN_CLICK{"PLAY_AGAIN_CLICK"};
    static constexpr Message<> TO_LOBBY_CLICK{"TO_LOBBY_CLICK"};
};

/// Hands a message to the running wheel's state, if there is one.
void tellState(const Envelope& msg);

} // namespace solvenna::lobby::wheel
