// Values that move over time. The lobby and the engine each have a `tween` with their own defaults (lobby/Tweens.h,
// engine/Tweens.h):
//
//     tween(this, popup, 0.5s).y(120).alpha(0).ease(Ease::BackOut).delay(1s).then([this] { close(); });
//     tween(this, meter, Frames{12}).frame("full").linear();
//     tween(this, 1s).value(shown_, balance).onStep([this] { showAmount(); });
//     sequence(this).add(tween(this, coin, 0.2s).scale(2)).wait(1s).add(tween(this, coin, 0.2s).scale(1)).then(...);
//     delayedCall(this, 2s, [this] { next(); });
//
// A tween starts at the end of the statement that describes it, and reads its start values at its first step. It takes
// over each of its properties from any running tween of the same target; one that has lost them all ends without its
// callback. It keeps its target alive, and ends with its owner. To cancel it early, keep it as a Connection.
#pragma once

#include "platform/core/Connection.h"
#include "platform/core/Time.h"
#include "platform/display/Filter.h"
#include "platform/movie/Frame.h"
#include "platform/tween/Ease.h"

namespace solvenna {

namespace tweening {
class Animation;
}

/// A time in seconds or in frames.
struct Duration {
    Duration() = default;
    template <class Rep, class Period>
    Duration(std::chrono::duration<Rep, Period> time) : amount(Seconds(time).count()) {}
    Duration(Frames frames) : amount(frames.count), inFrames(true) {}

    double amount = 0;
    bool inFrames = false;
};

/// What a tween animates: any Object, by reference, pointer or handle. An empty one throws.
class TweenTarget {
public:
    TweenTarget(Object& object) : object_(object) {}
    TweenTarget(Object* object) : TweenTarget(*Weak<Object>(object)) {}
    template <class T, class Hold>
    TweenTarget(const detail::Handle<T, Hold>& handle) : object_(*handle) {}

    Object& object() const { return object_; }

private:
    Object& object_;
};

struct TweenDefaults {
    Ease ease = Ease::Linear;
    /// A tween of no length and no delay always sets its values at once. This makes it call back at once too, and not
    /// on the next frame.
    bool instantCallback = false;
};

class Tween {
public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;

    /// Without a target, the owner stands in for it when tweens are replaced or killed.
    Tween(Owner owner, Object* target, Duration duration, const TweenDefaults& defaults);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween();

    // Properties of a display object. The "By" forms count from the start value.

    Tween& x(double to);
    Tween& y(double to);
    Tween& position(Point to) { return x(to.x).y(to.y); }
    Tween& xBy(double change);
    Tween& yBy(double change);
    Tween& scaleX(double to);
    Tween& scaleY(double to);
    Tween& scale(double to) { return scaleX(to).scaleY(to); }
    Tween& width(double to);
    Tween& height(double to);
    /// From the rotation as it reads back; the goal may be any number of turns away.
    Tween& rotation(double to);
    Tween& rotationBy(double change);
    Tween& rotationX(double to);
    Tween& alpha(double to);
    /// -1 is black, 0 normal and 1 white.
    Tween& brightness(double to);
    /// The colour-adjustment filter, whole or only its saturation (0 is grey).
    Tween& adjustColor(const ColorAdjustFilter& to);
    Tween& saturation(double to);
    /// The target's filter of the same kind; if it has none, one grows from nothing.
    Tween& filter(const Filter& to);
    /// Steps a clip, stopped, through its frames, forwards or backwards. A missing label is logged and moves nothing.
    Tween& frame(const Frame& to);

    // Any other number.

    /// The variable must live as long as the owner or the target: a member of either.
    Tween& value(double& variable, double to);
    /// The name says which tweens of the target replace each other: `.property("volume", get, set, 0)`.
    Tween& property(std::string name, Getter get, Setter set, double to);
    /// Hands over each value on the way from one number to the other. It replaces nothing.
    Tween& range(double from, double to, Setter set);

    Tween& ease(Ease ease);
    Tween& ease(Curve curve);
    Tween& linear() { return ease(Ease::Linear); }
    Tween& delay(Duration delay);

    /// After the delay, before the start values are read.
    Tween& onStart(Callback callback);
    /// After each step, the last one too.
    Tween& onStep(Callback callback);
    /// At the end. A tween that is killed or replaced does not call it.
    Tween& then(Callback callback);

    operator Connection() const;

private:
    friend class Sequence;

    Ref<tweening::Animation> animation_;
};

/// Tweens and calls, one after another or side by side. Cancelling it cancels them all. It is timed in the unit of its
/// first member, and an empty one ends on the next frame.
class Sequence {
public:
    explicit Sequence(Owner owner);
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    /// Starts when everything before it has ended.
    Sequence& add(const Tween& tween);
    /// Starts together with the one before it; a group is a sequence of nothing but these.
    Sequence& with(const Tween& tween);
    /// Starts that long after the sequence itself.
    Sequence& at(Duration offset, const Tween& tween);
    Sequence& wait(Duration pause);
    Sequence& call(Callback callback);
    Sequence& then(Callback callback);

    operator Connection() const;

private:
    double measure(Duration duration);
    Sequence& place(tweening::Animation& member, double offset);

    Ref<tweening::Animation> animation_;
    double latestStart_ = 0;
    bool hasUnit_ = false;
};

/// Makes tweens with one set of defaults.
struct TweenMaker {
    TweenDefaults defaults;

    Tween operator()(Owner owner, TweenTarget target, Duration duration) const {
        return {owner, &target.object(), duration, defaults};
    }
    Tween operator()(Owner owner, Duration duration) const { return {owner, nullptr, duration, defaults}; }
};

inline Sequence sequence(Owner owner) {
    return Sequence(owner);
}

/// Calls back on the tweens' clock, on the next frame at the earliest. Unlike `callLater`, `killAllTweens` cancels it.
Connection delayedCall(Owner owner, Duration delay, Callback callback);

/// Calls back `count` times, with 1 to `count`: call k comes after `delay + span * eased(spacing, k / count)`.
Connection spreadCalls(Owner owner, int count, Duration delay, Duration span, Ease spacing,
                       std::function<void(int)> callback);

/// Stops the target's running and waiting tweens where they are, without their callbacks.
void killTweensOf(TweenTarget target);
/// The same for the tweens of a variable.
void killTweensOf(const double& variable);
/// The same for a display object and everything inside it.
void killTweensWithin(TweenTarget root);
bool isTweening(TweenTarget target);
/// Every tween, sequence and delayed call of the lobby and the engine. Plain timers go on.
void killAllTweens();

} // namespace solvenna
