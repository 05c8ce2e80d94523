/*
 * Builds animations from chained calls and hands them over to run. A Tween collects tracks, a
 * curve and callbacks in its Animation, and its destructor launches it unless a Sequence has
 * already done so. A Sequence turns each member's place into extra delay, launches the member at
 * once and itself only when destroyed. Tracks carry a subject and a name, and the functions at the
 * end find running animations by that subject or by their target.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Log.h"
#include "platform/movie/Clip.h"
#include "platform/tween/Animation.h"
#include "platform/tween/FilterMix.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace solvenna {

using tweening::Animation;
using tweening::Animator;
using tweening::Track;

namespace {

struct Property {
    const char* name;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

// These constants live as long as the program, so the closures in `addProperty` can refer to them
// after the describing statement is over.
constexpr Property X{"x", &DisplayObject::x, &DisplayObject::setX};
constexpr Property Y{"y", &DisplayObject::y, &DisplayObject::setY};
constexpr Property SCALE_X{"scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX};
constexpr Property SCALE_Y{"scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY};
constexpr Property WIDTH{"width", &DisplayObject::width, &DisplayObject::setWidth};
constexpr Property HEIGHT{"height", &DisplayObject::height, &DisplayObject::setHeight};
constexpr Property ROTATION{"rotation", &DisplayObject::rotation, &DisplayObject::setRotation};
constexpr Property ROTATION_X{"rotationX", &DisplayObject::rotationX, &DisplayObject::setRotationX};
constexpr Property ALPHA{"alpha", &DisplayObject::alpha, &DisplayObject::setAlpha};
constexpr Property BRIGHTNESS{"brightness", &DisplayObject::brightness, &DisplayObject::setBrightness};

struct Goal {
    double amount;
    bool isRelative = false;
};

// A null target fails the cast too, so describing a display property on a tween without a suitable
// target throws. The half-described tween is then cancelled by its destructor.
template <class T>
T& targetOf(const Animation& animation, std::string_view property) {
    T* target = dynamic_cast<T*>(animation.target);
    if (!target)
        throw Error("a tween of " + std::string(property) + " needs a " + std::string(T::KIND) + " as its target");
    return *target;
}

void addNumber(Animation& animation, const void* subject, std::string name, Tween::Getter get, Tween::Setter set,
               Goal goal) {
    // Nothing is read while the tween is being described: the start value is taken when this
    // closure runs, and a relative goal is counted from it. With `xBy(-30)` and x at 100 by then,
    // the goal is 70 and a progress of 0.5 sets 85.
    auto begin = [get = std::move(get), set = std::move(set), goal]() -> Track::Mover {
        const double from = get();
        const double to = goal.isRelative ? from + goal.amount : goal.amount;
        // Progress 1 sets the goal itself, since the sum could miss it by a rounding error.
        // Progress beyond 1 goes past the goal, as overshooting curves need.
        return [set, from, to](double progress) { set(progress == 1 ? to : from + (to - from) * progress); };
    };
    animation.tracks.push_back({subject, std::move(name), std::move(begin)});
}

Tween& addProperty(Tween& tween, Animation& animation, const Property& property, Goal goal) {
    auto& object = targetOf<DisplayObject>(animation, property.name);
    addNumber(
        animation, animation.subject, property.name, [&object, &property] { return (object.*property.get)(); },
        [&object, &property](double value) { (object.*property.set)(value); }, goal);
    return tween;
}

void addAdjustment(Animation& animation, const char* name, double ColorAdjustFilter::*member, double to) {
    auto& object = targetOf<DisplayObject>(animation, name);
    // Reads the whole adjustment afresh and changes one member, so that tracks for the other
    // members, running at the same time, are not undone.
    const auto set = [&object, member](double value) {
        ColorAdjustFilter adjust = object.colorAdjust();
        adjust.*member = value;
        object.setColorAdjust(adjust);
    };
    addNumber(animation, animation.subject, name, [&object, member] { return object.colorAdjust().*member; }, set,
              {to});
}

/// The place of the filter of that kind in the list, which gets a faded one if it has none.
Filter& filterLike(const Filter& model, FilterList& filters) {
    // The result points into the caller's list and holds only until that list grows or goes away.
    // The first filter of the kind wins.
    for (Filter& filter : filters)
        if (filter.index() == model.index())
            return filter;
    return filters.emplace_back(faded(model));
}

/// A description that an error cut short must not run.
void launchUnlessFailed(Animation& animation) {
    // The destructor also runs while an exception thrown in the middle of the chain unwinds the
    // stack, and this is how it tells that case from a normal end.
    if (std::uncaught_exceptions() > 0)
        animation.cancel();
    animation.launch();
}

} // namespace

Tween::Tween(Owner owner, Object* target, Duration duration, const TweenDefaults& defaults)
    : animation_(make<Animation>(owner, duration)) {
    animation_->aimAt(target, owner);
    animation_->instantCallback = defaults.instantCallback;
    // Only a default: a later `ease` or `linear` in the chain replaces the curve.
    ease(defaults.ease);
}

Tween::~Tween() {
    Animation& animation = *animation_.get();
    // A sequence that took this tween in has launched it already and decides when it runs.
    if (animation.isLaunched())
        return;
    launchUnlessFailed(animation);
    if (animation.length == 0 && animation.delay == 0)
        animation.runInstantly();
}

Tween& Tween::x(double to) {
    return addProperty(*this, *animation_, X, {to});
}

Tween& Tween::y(double to) {
    return addProperty(*this, *animation_, Y, {to});
}

Tween& Tween::xBy(double change) {
    return addProperty(*this, *animation_, X, {change, true});
}

Tween& Tween::yBy(double change) {
    return addProperty(*this, *animation_, Y, {change, true});
}

Tween& Tween::scaleX(double to) {
    return addProperty(*this, *animation_, SCALE_X, {to});
}

Tween& Tween::scaleY(double to) {
    return addProperty(*this, *animation_, SCALE_Y, {to});
}

Tween& Tween::width(double to) {
    return addProperty(*this, *animation_, WIDTH, {to});
}

Tween& Tween::height(double to) {
    return addProperty(*this, *animation_, HEIGHT, {to});
}

Tween& Tween::rotation(double to) {
    return addProperty(*this, *animation_, ROTATION, {to});
}

Tween& Tween::rotationBy(double change) {
    return addProperty(*this, *animation_, ROTATION, {change, true});
}

Tween& Tween::rotationX(double to) {
    return addProperty(*this, *animation_, ROTATION_X, {to});
}

Tween& Tween::alpha(double to) {
    return addProperty(*this, *animation_, ALPHA, {to});
}

Tween& Tween::brightness(double to) {
    return addProperty(*this, *animation_, BRIGHTNESS, {to});
}

// One track for each member. The first is called "adjusted brightness" to keep it apart from the
// track of the `brightness` property, which is a different value.
Tween& Tween::adjustColor(const ColorAdjustFilter& to) {
    addAdjustment(*animation_, "adjusted brightness", &ColorAdjustFilter::brightness, to.brightness);
    addAdjustment(*animation_, "contrast", &ColorAdjustFilter::contrast, to.contrast);
    addAdjustment(*animation_, "hue", &ColorAdjustFilter::hue, to.hue);
    return saturation(to.saturation);
}

Tween& Tween::saturation(double to) {
    addAdjustment(*animation_, "saturation", &ColorAdjustFilter::saturation, to);
    return *this;
}

Tween& Tween::filter(const Filter& to) {
    auto& object = targetOf<DisplayObject>(*animation_, "a filter");
    auto begin = [&object, to]() -> Track::Mover {
        // Works on a copy of the list, so a faded filter added here only supplies the start and
        // does not touch the object.
        FilterList atStart = object.filters();
        return [&object, from = filterLike(to, atStart), to](double progress) {
            // The list is fetched again at each step, so changes made meanwhile to filters of
            // other kinds survive.
            FilterList filters = object.filters();
            filterLike(to, filters) = mix(from, to, progress);
            object.setFilters(std::move(filters));
        };
    };
    // The kind's index is part of the name, so tweens of a blur and of a glow on one object have
    // separate tracks.
    animation_->tracks.push_back({animation_->subject, "filter " + std::to_string(to.index()), std::move(begin)});
    return *this;
}

Tween& Tween::frame(const Frame& to) {
    auto& clip = targetOf<Clip>(*animation_, "the frame");
    // Returns before adding a track, and the rest of the chain can still be called.
    if (to.isLabel() && !clip.hasLabel(to.label())) {
        logLine("cannot tween " + clip.path() + " to its missing label \"" + to.label() + "\"");
        return *this;
    }
    // Rounds to the nearest frame: halfway from 1 to 4 is 2.5, which shows frame 3.
    const auto show = [&clip](double frame) { clip.gotoAndStop(static_cast<int>(std::lround(frame))); };
    return property(
        "frame", [&clip] { return clip.currentFrame(); }, show, clip.resolve(to));
}

// The variable's address is the subject, which is what `killTweensOf(const double&)` looks for, so
// the name can stay empty.
Tween& Tween::value(double& variable, double to) {
    addNumber(
        *animation_, &variable, {}, [&variable] { return variable; }, [&variable](double next) { variable = next; },
        {to});
    return *this;
}

Tween& Tween::property(std::string name, Getter get, Setter set, double to) {
    addNumber(*animation_, animation_->subject, std::move(name), std::move(get), std::move(set), {to});
    return *this;
}

// The getter just returns `from`, which lets the common track code serve here: `range(0, 50, set)`
// hands over 10 at progress 0.2.
Tween& Tween::range(double from, double to, Setter set) {
    addNumber(*animation_, nullptr, {}, [from] { return from; }, std::move(set), {to});
    return *this;
}

Tween& Tween::ease(Ease ease) {
    // `this->` is needed because the parameter hides the method's name.
    return this->ease([ease](double fraction) { return eased(ease, fraction); });
}

Tween& Tween::ease(Curve curve) {
    animation_->curve = std::move(curve);
    return *this;
}

Tween& Tween::delay(Duration delay) {
    // Kept in the same unit as the animation's length, because `Sequence::place` adds the two.
    animation_->delay = animation_->measure(delay);
    return *this;
}

Tween& Tween::onStart(Callback callback) {
    animation_->onStart = std::move(callback);
    return *this;
}

Tween& Tween::onStep(Callback callback) {
    animation_->onStep = std::move(callback);
    return *this;
}

Tween& Tween::then(Callback callback) {
    animation_->onEnd = std::move(callback);
    return *this;
}

Tween::operator Connection() const {
    return *animation_;
}

Sequence::Sequence(Owner owner) : animation_(make<Animation>(owner, Duration{})) {}

Sequence::~Sequence() {
    // Last of all, so that in its final frame it is stepped after its members.
    launchUnlessFailed(*animation_.get());
}

// The first duration measured fixes the sequence's unit, and later ones are converted to it. A
// leading `wait`, or the offset given to `at`, counts as the first.
double Sequence::measure(Duration duration) {
    if (!std::exchange(hasUnit_, true))
        animation_->inFrames = duration.inFrames;
    return animation_->measure(duration);
}

Sequence& Sequence::place(Animation& member, double offset) {
    // Must come before the member's delay is changed, or the offset would count twice. It also
    // settles the unit that `duration(offset)` uses below. With a length of 2, an offset of 1 and
    // a member of delay 0.5 and length 1, the end is 2.5, which becomes the new length, and the
    // member's delay becomes 1.5.
    const double end = offset + measure(member.duration(member.delay + member.length));
    animation_->length = std::max(animation_->length, end);
    latestStart_ = offset;

    member.delay += member.measure(animation_->duration(offset));
    animation_->members.emplace_back(member);
    // A member joining a sequence that is no longer active must not run on its own. It is launched
    // all the same, so that the Tween's destructor leaves it alone.
    if (!animation_->isActive())
        member.cancel();
    member.launch();
    return *this;
}

Sequence& Sequence::add(const Tween& tween) {
    return place(*tween.animation_, animation_->length);
}

Sequence& Sequence::with(const Tween& tween) {
    // The latest start is 0 in a new sequence, so a group made only of `with` starts together at
    // the beginning.
    return place(*tween.animation_, latestStart_);
}

Sequence& Sequence::at(Duration offset, const Tween& tween) {
    return place(*tween.animation_, measure(offset));
}

Sequence& Sequence::wait(Duration pause) {
    animation_->length += measure(pause);
    // A `with` after a pause starts at the end of the pause, not beside the tween before it.
    latestStart_ = animation_->length;
    return *this;
}

Sequence& Sequence::call(Callback callback) {
    const auto member = make<Animation>(*animation_, animation_->duration(0));
    member->onEnd = std::move(callback);
    // A call takes no time, so it has no say in the sequence's unit.
    const bool hadUnit = hasUnit_;
    // While no unit is set the length is still 0, so a unit chosen later leaves the offsets
    // already given correct.
    place(*member, animation_->length);
    hasUnit_ = hadUnit;
    return *this;
}

Sequence& Sequence::then(Callback callback) {
    animation_->onEnd = std::move(callback);
    return *this;
}

Sequence::operator Connection() const {
    return *animation_;
}

Connection delayedCall(Owner owner, Duration delay, Callback callback) {
    return sequence(owner).wait(delay).then(std::move(callback));
}

Connection spreadCalls(Owner owner, int count, Duration delay, Duration span, Ease spacing,
                       std::function<void(int)> callback) {
    Sequence calls(owner);
    calls.wait(delay);
    double covered = 0;
    for (int number = 1; number <= count; ++number) {
        // Curves that overshoot can fall back, and a gap must not be negative. If the curve gives
        // 1.1 and then 1, the second call stays at 1.1 and follows with no gap. With four calls, a
        // span of 2s and a linear spacing, each gap is 0.5s.
        const double due = std::max(covered, eased(spacing, static_cast<double>(number) / count));
        Duration gap = span;
        gap.amount *= due - covered;
        covered = due;
        calls.wait(gap).call([callback, number] { callback(number); });
    }
    // The Connection is made first; the sequence is launched as `calls` is destroyed on return.
    return calls;
}

void killTweensOf(TweenTarget target) {
    const void* subject = Animation::subjectOf(target.object());
    Animator::instance().killIf([subject](const Animation& animation) { return animation.moves(subject); });
}

void killTweensOf(const double& variable) {
    Animator::instance().killIf([&variable](const Animation& animation) { return animation.moves(&variable); });
}

void killTweensWithin(TweenTarget root) {
    // A root that is no display object gives null here, and then nothing is killed.
    const auto* ancestor = dynamic_cast<const DisplayObject*>(&root.object());
    Animator::instance().killIf([ancestor](const Animation& animation) {
        const auto* object = dynamic_cast<const DisplayObject*>(animation.target);
        return ancestor && object && object->isWithin(*ancestor);
    });
}

bool isTweening(TweenTarget target) {
    const void* subject = Animation::subjectOf(target.object());
    const auto& all = Animator::instance().animations();
    // An animation can be in the list without being active, and such a one does not count.
    return std::any_of(all.begin(), all.end(),
                       [subject](const auto& animation) { return animation->isActive() && animation->moves(subject); });
}

void killAllTweens() {
    Animator::instance().killIf([](const Animation&) { return true; });
}

} // namespace solvenna
