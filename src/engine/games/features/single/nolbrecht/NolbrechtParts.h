// The parts of Nolbrecht's pick of a multiplier before each free spin: the boxes, the toggle that lets the feature
// pick, the highlight that runs over the boxes while it does, and the display of the multiplier won. Each ends with
// the feature, in whose scope it is nested.
#pragma once

#include "engine/games/blocks/PickTarget.h"
#include "platform/core/OwnedCallback.h"

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine {

class FeatureBox final : public PickTarget {
public:
    /// The multipliers, in the order of the frames of a box's prize clip.
    static constexpr int WINS[] = {0, 2, 3, 4, 5, 10, 24};

    FeatureBox(Clip& clip, int id);

    /// The box takes a press, which ends its offer and calls `onPick` with its id.
    void setEnabled(bool enabled, PickHandler onPick = {});
    void showResult(int prize, Callback callback, bool isOther);
    void reset();

private:
    void setPrize(int prize);
};

class AutoselectButton final : public PickTarget {
public:
    explicit AutoselectButton(Clip& clip);

    /// Called with the new value at each press.
    OwnedCallback<bool> onToggle;

    void setEnabled(bool enabled);

private:
    void press();

    bool selected_ = false;
    bool pointerOver_ = false;
};

/// "x" and the multiplier, at the box that won it, with an animation that ends in `onStartRotation`.
class FeatureWin final : public Object {
public:
    static constexpr int MULTIPLIER_MAX_VALUE = 24;

    explicit FeatureWin(Clip& clip);

    OwnedCallback<> onStartRotation;

    /// 0 or less clears the text. A box of -1 stands for none.
    void setMultiplier(int value, int box = -1);

private:
    Ref<Clip> clip_;
    Ref<BitmapTextField> text_;
};

/// The highlight that runs over the boxes while the feature picks one. It picks after one or two passes, and stops on
/// the box once the reply has come. It raises EVENT_LOOP_START and EVENT_LOOP_END on its clip.
class FeatureFrameAnimation final : public Object {
public:
    static constexpr int MAX_COUNT_OF_LOOPS = 2;
    static constexpr const char* EVENT_LOOP_START = "event_loop_start";
    static constexpr const char* EVENT_LOOP_END = "event_loop_end";

    /// On the child "mcFrame" of the feature's clip.
    explicit FeatureFrameAnimation(Clip& feature);

    void startAnimation(Callback onLoopStart);
    void canStop(int box, Callback onEnd);
    void reset();
    void setVisible(bool visible);

private:
    void loopStep();
    void playWin();
    Clip& loopClip() const;

    Ref<Clip> clip_;
    bool auto_ = false;
    bool resultKnown_ = false;
    int loops_ = -1;
    int box_ = -1;
    Callback onLoopStart_;
    Callback onEnd_;
};

} // namespace solvenna::engine
