/*
 * Polls clips for the frames that callers wait for. A request becomes a `Wait`, which sits in the
 * game's registry for lookup by clip and looks at its clip through the registry's step clock.
 * `update` raises the step count, lets the clock run the waits, and then purges those that have
 * fired or ended. `init` must come before the first request, since without an existing registry a
 * request returns an empty connection.
 */
#include "engine/basecore/MovieClipPlayer.h"

#include "engine/basecore/GameState.h"
#include "engine/basecore/LiveList.h"
#include "platform/core/Runtime.h"
#include "platform/core/StepClock.h"
#include "platform/core/Strings.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

namespace {

/// The frame of a wait for something that is not there.
constexpr int NO_FRAME = 0;

class Wait final : public Registration {
public:
    Wait(Owner owner, const Weak<Clip>& clip, int frame, Callback onComplete, AtFrame at)
        : Registration(owner),
          clip_(clip),
          frame_(frame),
          onComplete_(std::move(onComplete)),
          at_(at),
          hadClip_(clip) {}

    // A wait that began with a clip ends when the clip dies; one that began without a clip has
    // none to lose, and stays live until it fires or is cancelled.
    bool IsLive() const { return isActive() && (clip_ || !hadClip_); }
    bool isOn(const Weak<Clip>& clip) const { return clip && clip_ == clip; }
    int frame() const { return frame_; }

    bool isDue(std::int64_t step) const {
        // Registered in step 7, a wait without a frame is due from step 8 on, never in step 7
        // itself. The other branch reads the clip unchecked, so `IsLive` must be tested first.
        return frame_ == NO_FRAME ? step > registeredIn : clip_->currentFrame() == frame_;
    }

    /// Looks at its clip in every step of the registry's clock, until it fires or ends.
    void watchOn(StepClock& clock, const std::int64_t& step, Owner owner) {
        watch_ = clock.every(owner, [this, &step, self = Ref<Wait>(*this)] {
            if (!IsLive())
                watch_.cancel();
            else if (isDue(step))
                runtime().loop().trap([this] { fire(); });
        });
    }

    void fire() {
        // The wait ends before the callback runs, so a callback that throws is not run again in
        // the next step.
        finish();
        watch_.cancel();
        if (clip_ && at_.stop && frame_ != NO_FRAME)
            clip_->stop();
        if (onComplete_)
            onComplete_();
        // The clip is tested again because the callback may have destroyed it.
        if (clip_ && at_.remove)
            clip_->removeFromParent();
    }

    std::int64_t registeredIn = 0;

private:
    void onCancel() override { watch_.cancel(); }

    Weak<Clip> clip_;
    int frame_;
    Callback onComplete_;
    AtFrame at_;
    bool hadClip_;
    Connection watch_;
};

struct Registry {
    bool exists = false;
    std::int64_t step = 0;
    StepClock clock;
    /// For finding the waits of a clip.
    LiveList<Wait> waits;
};

// Null without a game, before `init` and after `dispose`; looking does not create the registry.
Registry* findRegistry() {
    auto* registry = findGameState<Registry>();
    return registry && registry->exists ? registry : nullptr;
}

Connection enlist(Owner owner, const Weak<Clip>& clip, int frame, Callback onComplete, AtFrame at) {
    Registry* registry = findRegistry();
    if (!registry)
        return {};
    const auto wait = make<Wait>(owner, clip, frame, std::move(onComplete), at);
    wait->registeredIn = registry->step;
    registry->waits.append(*wait);
    if (wait->isActive())
        wait->watchOn(registry->clock, registry->step, owner);
    return *wait;
}

Connection skip(std::string_view missing, Owner owner, const Weak<Clip>& clip, Callback onComplete, AtFrame at) {
    // With no callback and no removal there is nothing to carry out. Otherwise the request still
    // completes, so a flow that waits on missing art can go on.
    if (at.optional || (!onComplete && !at.remove))
        return {};
    logLine(concat("not waiting for ", missing, " of ", clip ? clip->path() : "a clip", ", which is missing"));
    return enlist(owner, clip, NO_FRAME, std::move(onComplete), at);
}

std::vector<Wait*> waitsOn(const Weak<Clip>& clip) {
    std::vector<Wait*> found;
    if (Registry* registry = findRegistry())
        registry->waits.forEachLive([&](Wait& wait) {
            if (wait.isOn(clip))
                found.push_back(&wait);
        });
    return found;
}

} // namespace

void MovieClipPlayer::init() {
    dispose();
    gameState<Registry>().exists = true;
}

void MovieClipPlayer::dispose() {
    if (Registry* registry = findRegistry()) {
        registry->waits.forEachLive([](Wait& wait) { wait.cancel(); });
        registry->waits.purge();
        registry->exists = false;
    }
}

void MovieClipPlayer::update() {
    Registry* registry = findRegistry();
    if (!registry)
        return;
    // Raised before the clock runs, so that a wait without a frame, enlisted after update 4, is
    // due in update 5 and not one later.
    ++registry->step;
    registry->clock.advance();
    registry->waits.purge();
}

Connection MovieClipPlayer::onFrame(Owner owner, const Weak<Clip>& clip, int frame, Callback onComplete, AtFrame at) {
    if (!clip || frame < 1 || frame > clip->totalFrames())
        return skip(concat("frame ", frame), owner, clip, std::move(onComplete), at);
    return enlist(owner, clip, frame, std::move(onComplete), at);
}

Connection MovieClipPlayer::onLastFrame(Owner owner, const Weak<Clip>& clip, Callback onComplete, AtFrame at) {
    return onFrame(owner, clip, clip ? clip->totalFrames() : 1, std::move(onComplete), at);
}

Connection MovieClipPlayer::onFrameLabel(Owner owner, const Weak<Clip>& clip, std::string_view label,
                                         Callback onComplete, AtFrame at) {
    if (!clip || !clip->hasLabel(label))
        return skip(concat("the label \"", label, "\""), owner, clip, std::move(onComplete), at);
    return enlist(owner, clip, clip->frameOf(label), std::move(onComplete), at);
}

void MovieClipPlayer::removeOnFrame(const Weak<Clip>& clip, int frame) {
    const std::vector<Wait*> waits = waitsOn(clip);
    for (Wait* wait : waits) {
        // With waits on frames 10 and 20, a call for 15 drops neither; with the one on 10 alone,
        // the same call drops it.
        if (waits.size() == 1 || wait->frame() == frame) {
            wait->cancel();
            return;
        }
    }
}

void MovieClipPlayer::removeOnLastFrame(const Weak<Clip>& clip) {
    if (clip)
        removeOnFrame(clip, clip->totalFrames());
}

void MovieClipPlayer::removeOnFrameLabel(const Weak<Clip>& clip, std::string_view label) {
    // Without the label nothing is dropped, so a wait enlisted for a missing label still fires.
    if (clip && clip->hasLabel(label))
        removeOnFrame(clip, clip->frameOf(label));
}

void MovieClipPlayer::remove(const Weak<Clip>& clip) {
    for (Wait* wait : waitsOn(clip))
        wait->cancel();
}

} // namespace solvenna::engine
