// Keeps the win display, the big-win notice and the HUD waiting while a feature changes the reels after they stop.
// They ask before any feature hears that the last reel rests, so the hold must be taken at GOT_SPIN.
//
//     if (const auto answer = hold_.answer(msg))
//         return *answer;
//     if (msg.is(MessagesVO::GOT_SPIN))
//         hold_.set(hasWorkToDo());
//     ...
//     hold_.release();                       // when the animation is over
#pragma once

#include "platform/core/Message.h"

#include <optional>

namespace solvenna::engine {

class CModule;

class SpinEndHold {
public:
    /// Messages go out in the feature's name.
    explicit SpinEndHold(CModule& feature) : feature_(feature) {}

    bool isHeld() const { return held_; }
    /// Takes the hold, or drops it without a word to those who wait.
    void set(bool held);
    /// Nothing, unless the message is one of the two questions.
    std::optional<int> answer(const Envelope& msg) const;
    /// Reports a big win, and lets the win display and the HUD go on. In auto spins a win display that has started
    /// ends the spin itself; with `inFreeSpinsToo`, in free spins as well.
    void release(bool inFreeSpinsToo = false);

    /// The second half of `release`, for a feature that answers the questions by rules of its own.
    static void resumeSpinEnd(CModule& feature, bool inFreeSpinsToo = false);

private:
    CModule& feature_;
    bool held_ = false;
};

} // namespace solvenna::engine
