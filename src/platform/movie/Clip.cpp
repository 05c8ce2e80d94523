/*
 * Moves a playhead over a shared timeline and keeps one slot per layer in step with it. Playback
 * ticks a clip through advance, but only while it plays over several frames or has a watch. A tick
 * or a jump ends in arrive, which runs the actions of the frame, follows their jumps, and then
 * updates the layers. Sounds, events and the callbacks of cues are not called on the way but
 * handed to Playback.defer, so the playhead is not moved by foreign code in the middle of a step.
 * Children that code removes or moves are marked in their slots, so that the timeline respects it.
 */
#include "platform/movie/Clip.h"

#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"
#include "platform/movie/Playback.h"
#include "platform/movie/Timeline.h"

#include <algorithm>

namespace solvenna {

using movie::Playback;

namespace {

/// Art whose jumps lead to each other would otherwise never settle on a frame.
constexpr int MAX_JUMPS_IN_A_ROW = 16;

// The label getters return references, so the empty answer has to be an object that outlasts the
// call.
const std::string NO_LABEL;

const std::shared_ptr<const movie::Timeline>& emptyTimeline() {
    static const auto empty = movie::Timeline::still();
    return empty;
}

} // namespace

struct Clip::Slot {
    /// Empty while the layer is off the timeline, and after code has taken its object away.
    Ref<DisplayObject> object;
    int restingOn = movie::Layer::NO_KEY;
    bool onTimeline = false;
    bool movedByCode = false;
};

/// A callback that belongs to a frame.
struct Clip::Cue final : Registration {
    Cue(Owner owner, int frame, Callback callback)
        : Registration(owner), owner(&owner.scope()), frame(frame), callback(std::move(callback)) {}

    // Leaves the cue active, since a frame action is called again each time its frame comes.
    void call() const {
        if (isActive() && callback)
            callback();
    }

    // For watches and runs, which are called once. The cue is finished before its callback starts,
    // so the callback can set up a new run or watch without meeting this one.
    void callAndFinish() {
        if (!isActive())
            return;
        finish();
        if (callback)
            callback();
    }

    // Used for comparison in cancelCallbacks, not for access.
    const Scope* owner;
    int frame;
    Callback callback;
    /// For a run that repeats: where it starts again.
    int loopStart = 0;
    /// Its frame has come, and its callback is on the way.
    bool reached = false;
};

// Runs and watches wait for a frame and then end, while actions stand in for what the art does on
// a frame.
struct Clip::Cues {
    Ref<Cue> run;
    /// The run is among them.
    std::vector<Ref<Cue>> watches;
    std::vector<Ref<Cue>> actions;

    Cue* actionOn(int frame) const {
        for (const auto& action : actions)
            if (action->frame == frame && action->isActive())
                return action.get();
        return nullptr;
    }

    template <class Condition>
    void cancelIf(Condition condition) const {
        // Cues are cancelled but stay in the lists; noteReachedCues and setFrameAction sweep them
        // out later.
        for (const auto* list : {&watches, &actions})
            for (const auto& cue : *list)
                if (condition(*cue))
                    cue->cancel();
    }
};

Clip::Clip() : Clip(emptyTimeline()) {}

Clip::Clip(std::shared_ptr<const movie::Timeline> timeline)
    : timeline_(std::move(timeline)),
      slots_(timeline_->layers.size()),
      totalFrames_(timeline_->frameCount),
      playing_(true) {
    // Each layer is shown once here because arrive updates only the changing layers, and those
    // only when the frame differs.
    for (std::size_t layer = 0; layer < slots_.size(); ++layer)
        showLayer(layer);
    arrive(1);
}

Clip::~Clip() {
    if (playbackIndex_ >= 0)
        Playback::instance().remove(*this);
}

// Strips a clip down to an empty leaf, unless it is of a derived class or holds something of
// others. The playhead must stay put afterwards, since showLayer counts on a slot for each layer.
bool Clip::becomeInertLeaf() {
    if (typeid(*this) != typeid(Clip) || !holdsNothingOfOthers())
        return false;
    playing_ = false;
    if (playbackIndex_ >= 0)
        Playback::instance().remove(*this);
    cues_.reset();
    slots_.clear();
    letGoOfChildren();
    return true;
}

const std::string& Clip::symbolName() const {
    return timeline_->symbolName;
}

Ref<Clip> Clip::newInstance() const {
    return make<Clip>(timeline_);
}

// Labels

const std::vector<FrameLabel>& Clip::labels() const {
    return timeline_->labels;
}

int Clip::frameOf(std::string_view label) const {
    for (const FrameLabel& candidate : labels())
        if (candidate.name == label)
            return candidate.frame;
    return 0;
}

bool Clip::lacks(const Frame& frame) const {
    return frame.isLabel() && !hasLabel(frame.label());
}

// Numbers are clamped, so in a clip of 10 frames 15 means 10 and 0 means 1. Only a label can be
// missing, and that throws. Frames count from 1, which leaves 0 free for "not found" in frameOf.
int Clip::resolve(const Frame& frame) const {
    if (!frame.isLabel())
        return std::clamp(frame.number(), 1, totalFrames_);
    if (const int number = frameOf(frame.label()))
        return number;
    throw Error("there is no " + describeLabel(frame));
}

std::string Clip::describeLabel(const Frame& frame) const {
    return "label \"" + frame.label() + "\" in " + path() + (symbolName().empty() ? "" : " (" + symbolName() + ")");
}

const std::string& Clip::currentFrameLabel() const {
    const FrameLabel* label = labelInForce();
    return label && label->frame == frame_ ? label->name : NO_LABEL;
}

const std::string& Clip::currentLabel() const {
    const FrameLabel* label = labelInForce();
    return label ? label->name : NO_LABEL;
}

// The last match wins, which relies on labels in frame order. With labels on frames 1 and 10,
// frame 7 is under the first: currentLabel returns it, but currentFrameLabel is empty because the
// label does not start there.
const FrameLabel* Clip::labelInForce() const {
    const FrameLabel* found = nullptr;
    for (const FrameLabel& label : labels())
        if (label.frame <= frame_)
            found = &label;
    return found;
}

// The playhead

void Clip::play() {
    setPlaying(true);
}

void Clip::stop() {
    setPlaying(false);
}

void Clip::gotoAndPlay(const Frame& frame) {
    jump(resolve(frame), true);
}

void Clip::gotoAndStop(const Frame& frame) {
    jump(resolve(frame), false);
}

void Clip::playAll() {
    play();
    for (Clip* inner : descendants<Clip>())
        inner->play();
}

void Clip::stopAll() {
    stop();
    for (Clip* inner : descendants<Clip>())
        inner->stop();
}

void Clip::jump(int frame, bool playing) {
    // The playing state is set before arriving because runActions reads it: after gotoAndStop the
    // art's stops and jumps are ignored, after gotoAndPlay they count. A jump to the current frame
    // does not run its actions again.
    setPlaying(playing);
    if (frame != frame_)
        arrive(frame);
}

void Clip::setPlaying(bool playing) {
    playing_ = playing;
    updatePlayback();
}

void Clip::updatePlayback() {
    // A stopped clip still needs ticks while it has watches, as advance is what notes a frame that
    // was reached by a jump.
    const bool needsTicks = (playing_ && totalFrames_ > 1) || (cues_ && !cues_->watches.empty());
    if (needsTicks && playbackIndex_ < 0)
        Playback::instance().add(*this);
    else if (!needsTicks && playbackIndex_ >= 0)
        Playback::instance().remove(*this);
}

void Clip::advance() {
    // Cues come first, so that one on the current frame is noted before the playhead leaves it. If
    // it is the run, it also clears playing_ and the clip stays on its goal.
    if (cues_)
        noteReachedCues();
    if (playing_ && totalFrames_ > 1) {
        const Cue* run = activeRun();
        if (run && run->loopStart != 0 && run->frame == frame_)
            arrive(run->loopStart, true);
        else
            arrive(frame_ % totalFrames_ + 1, true);
    } else {
        // The last watch may just have gone, in which case the ticks can end.
        updatePlayback();
    }
}

void Clip::arrive(int frame, bool byPlaying) {
    const int shown = frame_;
    // Actions run on each frame passed through, but layers are shown once, for the frame where the
    // jumps end. Cues are noted here only when playing; after a jump by code the next tick does
    // it.
    for (int jumps = 0; frame != 0 && jumps <= MAX_JUMPS_IN_A_ROW; ++jumps) {
        frame_ = frame;
        frame = runActions();
        if (byPlaying && cues_)
            noteReachedCues();
    }
    updatePlayback();
    if (frame_ != shown)
        for (const std::size_t layer : timeline_->changingLayers)
            showLayer(layer);
}

/// Returns the frame to jump to, or 0.
int Clip::runActions() {
    // An action set by code replaces whatever the art does on this frame, including its sound,
    // event, stop and jump. The captured Ref keeps the cue alive until its turn, and call checks
    // that it is still active.
    if (Cue* action = cues_ ? cues_->actionOn(frame_) : nullptr) {
        Playback::instance().defer(*this, [action = Ref<Cue>(action)] { action->call(); });
        return 0;
    }
    // Stops and jumps of the art count only while the clip plays freely. During a run they are
    // passed over, or playTo might not reach its goal, yet sounds and events still happen.
    const bool artSteers = playing_ && !activeRun();
    bool stops = timeline_->stopsOnEveryFrame;
    int jumpTo = 0;

    const auto& actions = timeline_->actions;
    // The binary search needs the timeline's actions sorted by frame. Of several jumps on one
    // frame the last counts.
    auto action = std::lower_bound(actions.begin(), actions.end(), frame_,
                                   [](const movie::FrameAction& other, int frame) { return other.frame < frame; });
    for (; action != actions.end() && action->frame == frame_; ++action) {
        runEffects(*action);
        stops = stops || action->stops;
        jumpTo = action->jumpTo != 0 ? action->jumpTo : jumpTo;
    }
    if (!artSteers)
        return 0;
    playing_ = !stops;
    return jumpTo;
}

void Clip::runEffects(const movie::FrameAction& action) {
    if (action.input)
        setInputEnabled(*action.input);
    // The action can be captured by reference because it lives in the timeline, which this clip
    // shares in owning.
    if (action.sound)
        Playback::instance().defer(*this, [this, &action] { playSound(*action.sound); });
    if (!action.event.empty())
        Playback::instance().defer(*this, [this, &action] { raise(action.event); });
}

void Clip::playSound(Sound& sound) {
    // Finished channels are dropped whenever a new sound starts, which keeps the list from growing
    // with each one.
    std::erase_if(channels_, [](const Weak<SoundChannel>& channel) { return !channel || !channel->isPlaying(); });
    if (const Ref<SoundChannel> channel = runtime().audio().play(sound, {.transform = {.volume = heardVolume()}}))
        channels_.emplace_back(channel);
}

// Volumes multiply up the tree: a clip at 0.5 inside another at 0.5 is heard at 0.25. Containers
// that are not clips are passed over.
double Clip::heardVolume() const {
    double volume = soundVolume_;
    for (const Container* above = parent(); above; above = above->parent())
        if (const Clip* clip = above->as<Clip>())
            volume *= clip->soundVolume_;
    return volume;
}

void Clip::setSoundVolume(double volume) {
    soundVolume_ = std::clamp(volume, 0.0, 1.0);
    applySoundVolume();
}

void Clip::applySoundVolume() {
    const double volume = heardVolume();
    for (const Weak<SoundChannel>& channel : channels_)
        if (channel && channel->isPlaying())
            channel->setVolume(volume);
    for (int index = 0; index < numChildren(); ++index)
        if (Clip* inner = childAt(index).as<Clip>())
            inner->applySoundVolume();
}

// Children

void Clip::showLayer(std::size_t layer) {
    const movie::Layer& art = timeline_->layers[layer];
    Slot& slot = slots_[layer];
    // A layer whose object was taken away by code counts as still on the timeline, so it falls
    // through both branches and is not made anew until it has left and entered again.
    if (art.existsOn(frame_) != slot.onTimeline)
        slot.onTimeline ? leave(layer) : enter(layer);
    else if (slot.object)
        art.pose(*slot.object, frame_, slot.restingOn);
}

void Clip::enter(std::size_t layer) {
    const movie::Layer& art = timeline_->layers[layer];
    const Ref<DisplayObject> object = art.node.instantiate();
    // The slot is filled before attachMasks, which looks the object up there, and the object is
    // posed before it becomes a child.
    Slot& slot = slots_[layer] = {.object = object, .onTimeline = true};
    art.pose(*object, frame_, slot.restingOn);
    attachMasks(layer);
    placeChild(*object, indexFor(layer));
}

void Clip::leave(std::size_t layer) {
    // The slot is emptied before the child is taken out, so childRemoved no longer finds it. The
    // local Ref keeps the object alive until then.
    const Ref<DisplayObject> object = std::exchange(slots_[layer], {}).object;
    if (!object)
        return;
    if (object == mask())
        setMask(nullptr);
    unplaceChild(*object);
}

/// Next to the nearest layer that is still where the timeline put it, so that what code added keeps its place.
int Clip::indexFor(std::size_t layer) const {
    const auto isAnchor = [this](const Slot& slot) {
        return slot.object && !slot.movedByCode && slot.object->parent() == this;
    };
    // Layers below are tried from the nearest down, and the object goes right above the first
    // anchor: at index 3 if that one is at 2. Failing that, it takes the index of the nearest
    // anchor above, or 0.
    for (std::size_t below = layer; below-- > 0;)
        if (const Slot& slot = slots_[below]; isAnchor(slot))
            return slot.object == children().back() ? numChildren() : indexOf(*slot.object) + 1;
    for (std::size_t above = layer + 1; above < slots_.size(); ++above)
        if (isAnchor(slots_[above]))
            return indexOf(*slots_[above].object);
    return 0;
}

// A mask and the layer it masks may enter in either order, so the link is looked for from both
// sides and made by whichever comes second.
void Clip::attachMasks(std::size_t layer) {
    const movie::Layer& art = timeline_->layers[layer];
    DisplayObject& object = *slots_[layer].object;
    if (art.masksClip)
        setMask(object);
    if (art.mask && slots_[*art.mask].object)
        object.setMask(*slots_[*art.mask].object);
    if (art.masked && slots_[*art.masked].object)
        slots_[*art.masked].object->setMask(object);
}

Clip::Slot* Clip::slotOf(const DisplayObject& child) {
    for (Slot& slot : slots_)
        if (slot.object == &child)
            return &slot;
    return nullptr;
}

// onTimeline stays set, which is how showLayer knows that code took the object.
void Clip::childRemoved(DisplayObject& child) {
    if (Slot* slot = slotOf(child))
        slot->object.reset();
}

void Clip::childMoved(DisplayObject& child) {
    if (Slot* slot = slotOf(child))
        slot->movedByCode = true;
}

// Runs, watches and frame actions

Clip::Cues& Clip::cues() {
    if (!cues_)
        cues_ = std::make_unique<Cues>();
    return *cues_;
}

Clip::Cue* Clip::activeRun() const {
    Cue* run = cues_ ? cues_->run.get() : nullptr;
    return run && run->isActive() && !run->reached ? run : nullptr;
}

Connection Clip::playTo(const Frame& goal, Owner owner, Callback onArrival) {
    return playFromTo(frame_, goal, owner, std::move(onArrival));
}

// An earlier run is cancelled even if a label turns out to be missing. The callback is then still
// called through skipWait, so code that waits for the arrival is not left hanging.
Connection Clip::playFromTo(const Frame& start, const Frame& goal, Owner owner, Callback onArrival) {
    cancelRun();
    if (lacks(start) || lacks(goal))
        return skipWait(describeLabel(lacks(start) ? start : goal), owner, std::move(onArrival));
    return startRun(resolve(start), *make<Cue>(owner, resolve(goal), std::move(onArrival)));
}

void Clip::loop(const Frame& start, const Frame& last) {
    // Both frames are resolved before the earlier run is cancelled, so a missing label throws and
    // leaves that run going.
    const auto run = make<Cue>(this, resolve(last), nullptr);
    run->loopStart = resolve(start);
    cancelRun();
    startRun(run->loopStart, *run);
}

Connection Clip::startRun(int start, Cue& run) {
    // The run has to be in place before the jump, as runActions asks for it on the start frame and
    // would otherwise obey a stop there.
    cues().run = run;
    cues_->watches.emplace_back(run);
    jump(start, true);
    return run;
}

void Clip::cancelRun() {
    // A run that has arrived is over, even if its callback is still waiting for its turn.
    if (Cue* run = activeRun())
        run->cancel();
}

Connection Clip::onFrame(const Frame& frame, Owner owner, Callback callback) {
    if (lacks(frame))
        return skipWait(describeLabel(frame), owner, std::move(callback));
    Cue& watch = *cues().watches.emplace_back(make<Cue>(owner, resolve(frame), std::move(callback)));
    // A clip that stands still gets no ticks until it has a watch, so it must be added to Playback
    // now.
    updatePlayback();
    return watch;
}

void Clip::noteReachedCues() {
    for (const Ref<Cue>& cue : cues_->watches) {
        // The exchange stands last so that it marks only cues that passed the other tests, and a
        // cue already waiting for its callback is not queued twice. Loops are skipped because they
        // end only by being cancelled.
        if (cue->frame != frame_ || cue->loopStart != 0 || !cue->isActive() || std::exchange(cue->reached, true))
            continue;
        if (cue == cues_->run)
            playing_ = false;
        Playback::instance().defer(*this, [cue] { cue->callAndFinish(); });
    }
    // A reached cue stays active until its deferred callback runs, so it is swept out on a later
    // pass.
    std::erase_if(cues_->watches, [](const Ref<Cue>& cue) { return !cue->isActive(); });
}

// A frame has one action at a time, so an earlier one is cancelled first. Unlike onFrame, this
// throws for a missing label.
Connection Clip::setFrameAction(const Frame& frame, Owner owner, Callback action) {
    const int number = resolve(frame);
    if (Cue* earlier = cues().actionOn(number))
        earlier->cancel();
    std::erase_if(cues_->actions, [](const Ref<Cue>& cue) { return !cue->isActive(); });
    return *cues_->actions.emplace_back(make<Cue>(owner, number, std::move(action)));
}

void Clip::clearFrameAction(const Frame& frame) {
    // A cue without a callback still takes precedence in runActions, so the art's own actions on
    // this frame are silenced as well.
    setFrameAction(frame, this, nullptr);
}

void Clip::cancelCallbacks(Owner owner) {
    if (cues_)
        cues_->cancelIf([&owner](const Cue& cue) { return cue.owner == &owner.scope(); });
}

// Without a callback there is nothing to cancel, and the connection is empty.
Connection skipWait(const std::string& missing, Owner owner, Callback callback) {
    logLine("not waiting for the missing " + missing);
    return callback ? callNextFrame(owner, std::move(callback)) : Connection{};
}

} // namespace solvenna
