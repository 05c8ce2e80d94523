// The art that the two levels of WistraneBonus3 move: the baskets and jars that the player picks, the big jar that
// fills with every good jar, and the row of lives that empties with every empty one.
#pragma once

#include "engine/games/blocks/FrameTweenTarget.h"

namespace solvenna::engine::wistrane3 {

/// A basket or a jar to pick. It rests at "up", rises to "over" under the pointer or at a phone's tap, and shows a
/// result by running from the result's label to that label followed by "_end", one frame for each display frame.
class Target : public FrameTweenTarget {
public:
    Target(Clip& clip, int index);

    /// A phone's tap: the target rises to "over", and then the pick goes on.
    void showTapped(Callback onRaised);

protected:
    /// False, starting nothing, when the target shows that state already. A label that the art lacks ends the wait on
    /// the next frame, with a log line. `onStep` comes after every step.
    bool runResult(std::string_view state, const std::string& label, Callback onEnd, Callback onStep = {});
};

/// A basket of the first level. Its "mcValue" shows how many lives it holds, from the frame of its run that carries
/// "set_win" or "set_lose".
class TargetBacket final : public Target {
public:
    using Target::Target;

    void showWin(int lives, Callback onEnd);
    bool showLose(int lives, Callback onEnd);

    /// The frame of "mcValue" for a basket of 2, 3 or 4 lives; the first for any other number.
    static int valueFrameOf(int lives);

private:
    bool show(std::string_view state, int lives, Callback onEnd);
    void showValue();

    int lives_ = 0;
};

/// A jar of the second level: good or empty.
class TargetJars final : public Target {
public:
    using Target::Target;

    void showResult(bool good, Callback onEnd);
    /// A jar that was not picked shows what it held.
    bool showOther(bool good, Callback onEnd);
    /// Stands opened, as a resumed game found it.
    void restore(bool good);

private:
    static std::string resultLabel(bool good);
};

/// The big jar "mcJar" of the jars level, which rests on the label "level<n>" of its fill level.
class Jar final : public Object {
public:
    static constexpr int MAX_LEVEL = 9;

    explicit Jar(Clip& level);

    /// With animation the splash "mcUp" plays once and the jar runs up to the frame before the level's label, or to its
    /// last frame without one. Without, it stands on that label, if it has it.
    void update(int fillLevel, bool animated = true);

private:
    Ref<Clip> clip_;
    Ref<Clip> splash_;
};

/// The lives "mcLives" of the jars level, which rests on the label "lives_<total>_<left>".
class Lives final : public Object {
public:
    Lives(Clip& level, int total);

    /// With the last life gone it runs to the frame before the label of one life fewer all left, or to its last frame
    /// without that label. A label that it lacks otherwise leaves it as it is.
    void update(int left, bool animated = true);

private:
    std::string labelFor(int total, int left) const;
    void runTo(int frame);

    Ref<Clip> clip_;
    int total_;
};

} // namespace solvenna::engine::wistrane3
