/*
 * Moves properties over time, in seconds or in frames. `launch` starts an animation's clock and
 * hands it to the `Animator`, which steps its list in the loop's Tweens phase. A step turns
 * elapsed time into progress, and `show` bends that by the curve and passes it to the tracks; the
 * first `show` also reads the start values. When two animations move the same property, the newer
 * one marks the older one's track as replaced. Those that are no longer active leave the list at
 * the end of a step.
 */
#include "platform/tween/Animation.h"

#include "platform/core/Runtime.h"

#include <algorithm>

namespace solvenna::tweening {

namespace {

/// Frame times are sums of thirtieths, so half a second must count as reached when it is a rounding error short.
constexpr double TOLERANCE = 1e-6;

} // namespace

Animation::Animation(Owner owner, Duration duration)
    : Registration(owner), inFrames(duration.inFrames), length(measure(duration)) {}

void Animation::aimAt(Object* object, Owner owner) {
    target = object;
    subject = object ? subjectOf(*object) : subjectOf(owner);
    // A target that owns its tween ends it by going, and must not be kept from going by it.
    if (subject != subjectOf(owner))
        keptTarget_ = object;
}

double Animation::measure(Duration duration) const {
    // Written so that NaN gives 0 too. Otherwise, at 30 frames a second, 2 seconds are 60 in an
    // animation that counts frames, and 15 frames are 0.5 in one that counts seconds.
    if (!(duration.amount > 0))
        return 0;
    if (duration.inFrames == inFrames)
        return duration.amount;
    const double frameRate = runtime().loop().frameRate();
    return inFrames ? duration.amount * frameRate : duration.amount / frameRate;
}

void Animation::launch() {
    launched_ = true;
    if (!isActive())
        return;
    launchTime_ = now();
    launchFrame_ = runtime().loop().frameNumber();
    Animator::instance().add(*this);
    // A delayed animation takes over in `begin` instead, so older ones keep moving the property
    // during the delay.
    if (delay == 0)
        takeOver();
}

void Animation::runInstantly() {
    if (!isActive())
        return;
    show(1);
    // Dropped so that a later step cannot apply them again.
    tracks.clear();
    onStep = nullptr;
    if (instantCallback)
        end();
}

double Animation::elapsed() const {
    return inFrames ? static_cast<double>(runtime().loop().frameNumber() - launchFrame_)
                    : (now() - launchTime_).count();
}

void Animation::step() {
    const double time = elapsed() - delay;
    if (!isActive() || runtime().loop().frameNumber() == launchFrame_ || time < -TOLERANCE)
        return;
    // With a length of 0.5, a time of 0.4999999 counts as the end. A length of 0 never gets to the
    // division.
    if (time < length - TOLERANCE) {
        // Time may be a rounding error below 0 here, which must not become negative progress.
        show(time > 0 ? time / length : 0);
    } else if (std::none_of(members.begin(), members.end(), [](const auto& member) { return member->isActive(); })) {
        show(1);
        end();
    }
}

void Animation::takeOver() {
    if (std::exchange(tookOver_, true) || tracks.empty())
        return;
    for (const auto& other : Animator::instance().animations())
        if (other != this)
            other->yieldTo(*this);
}

void Animation::yieldTo(const Animation& newer) {
    if (!isActive() || !tookOver_ || tracks.empty())
        return;
    for (Track& track : tracks)
        for (const Track& rival : newer.tracks)
            if (track.subject && track.subject == rival.subject && track.name == rival.name)
                track.replaced = true;
    // An older animation of x and y goes on with y when the newer one moves only x; it is
    // cancelled once both are taken.
    if (std::all_of(tracks.begin(), tracks.end(), [](const Track& track) { return track.replaced; }))
        cancel();
}

bool Animation::moves(const void* wanted) const {
    return subject == wanted ||
           std::any_of(tracks.begin(), tracks.end(), [wanted](const Track& track) { return track.subject == wanted; });
}

void Animation::begin() {
    // The order matters: rivals yield first, then `onStart` may set values, and only then are the
    // start values read. `onStart` may also cancel the animation, hence the check for each track.
    takeOver();
    if (onStart)
        onStart();
    for (Track& track : tracks)
        if (isActive())
            track.move = track.begin();
}

void Animation::show(double progress) {
    // An error in one step is reported, but the animation still reaches its end, on which play may be waiting.
    runtime().loop().trap([this, progress] {
        if (!std::exchange(begun_, true))
            begin();
        // The curve is skipped at 1, so the end value is exact whatever the curve returns there.
        const double covered = progress < 1 && curve ? curve(progress) : progress;
        for (const Track& track : tracks)
            if (isActive() && track.move && !track.replaced)
                track.move(covered);
        if (isActive() && onStep)
            onStep();
    });
}

void Animation::end() {
    if (!isActive())
        return;
    finish();
    if (onEnd)
        runtime().loop().trap(onEnd);
}

void Animation::onCancel() {
    for (const auto& member : members)
        member->cancel();
}

Animator::Animator() {
    runtime().loop().on(Phase::Tweens, scope_, [this] { step(); });
}

Animator::~Animator() {
    killIf([](const Animation&) { return true; });
}

Animator& Animator::instance() {
    return runtime().state<Animator>();
}

void Animator::killIf(const std::function<bool(const Animation&)>& condition) {
    for (const auto& animation : animations_)
        if (animation->isActive() && condition(*animation))
            animation->cancel();
}

void Animator::step() {
    // Animations added during the loop wait for the next step. An index is used because adding may
    // move the vector's storage.
    const std::size_t count = animations_.size();
    for (std::size_t i = 0; i < count; ++i)
        animations_[i]->step();
    std::erase_if(animations_, [](const auto& animation) { return !animation->isActive(); });
}

} // namespace solvenna::tweening
