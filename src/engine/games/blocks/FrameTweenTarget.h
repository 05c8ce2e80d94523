// A pick target whose clip is moved by tweening its frame number, one frame for each display frame, rather than by
// playing it: it rises to a raised pose when the pointer is over it or when it is picked, sinks back when the pointer
// leaves, and plays a labelled run for its reveal. A game's own target derives from it and adds what it draws:
//
//     Pumpkin(Clip& clip, int index) : FrameTweenTarget(clip, index, {.over = 18}, "mcHitarea") {}
//
//     void showWin(Callback onEnd) {
//         if (enter(WIN))
//             raise([this, onEnd] { playRun("win", "win_end", onEnd); });
//     }
//
// Make it with `BonusGame::addPart` or nest it in a board's scope, so that its tweens end with the game.
#pragma once

#include "platform/core/Signal.h"
#include "platform/movie/Clip.h"
#include "platform/tween/Ease.h"

namespace solvenna::engine {

/// The frames between which a target moves under the pointer. A label that the clip lacks counts as its first frame
/// for `up` and its last for `over`.
struct TargetPoses {
    Frame up = 1;
    Frame over = "over";
};

class FrameTweenTarget : public Object {
public:
    using PickHandler = std::function<void(int index)>;

    static constexpr const char* OVER = "over";
    static constexpr const char* OUT = "out";
    static constexpr const char* WIN = "win";
    static constexpr const char* LOSE = "lose";
    static constexpr const char* RESTORE = "restore";

    /// Raised on the clip as it enters OVER, for the board to hear in the capture phase.
    static constexpr const char* EVENT_OVER = "eventOver";

    /// Stops the clip where it is. `hitArea` names an optional child that takes the pointer for the whole target.
    FrameTweenTarget(Clip& clip, int index, TargetPoses poses, std::string hitArea = {});
    ~FrameTweenTarget() override;

    Clip& clip() const { return *clip_; }
    int index() const { return index_; }
    /// Empty until the first one is entered.
    const std::string& state() const { return state_; }

    /// Offers it for one pick: the hand cursor, the hover states on the desktop, and a click that takes all this off
    /// before it calls the handler.
    void addListeners(PickHandler onPick);
    /// The clip takes no pointer from now on.
    void removeListeners();

    /// False, changing nothing, when the target is in that state already. Otherwise the clip stops, any tween of its
    /// frame is cut, and the state is the new one.
    bool enter(std::string_view state);

    /// Tweens the frame to the raised pose, over as many display frames as lie between.
    void raise(Callback onEnd = {});
    /// Tweens the frame back to the resting pose.
    void lower(Callback onEnd = {});
    /// Tweens the frame, one frame for each display frame, and stops there. `onStep` comes after every step.
    void tweenFrameTo(const Frame& goal, Ease ease, Callback onEnd = {}, Callback onStep = {});
    /// Plays from one label until the clip shows the other, and stops there. A label that the art lacks ends the wait
    /// on the next frame, with a log line.
    void playRun(const Frame& from, const Frame& to, Callback onEnd = {});
    /// Calls back on the first frame from here on that carries the label, while a run plays.
    void atLabel(std::string_view label, Callback callback);

protected:
    /// The hover states, on the desktop only. A game may add to them.
    virtual void onOver();
    virtual void onOut();

private:
    int frameOfPose(const Frame& pose, int fallback) const;

    Ref<Clip> clip_;
    int index_;
    TargetPoses poses_;
    std::string hitArea_;
    std::string state_;
};

} // namespace solvenna::engine
