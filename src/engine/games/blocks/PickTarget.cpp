/*
 * Plays the labelled frames of a clip as states and offers the clip to the pointer for one pick.
 * Hovering, reveal and jumpTo all pass through beginState, which records the new state and drops
 * what still hung on the old run. When a played run ends, the clip goes to its rest label, then
 * the hook runs, and last the callback that reveal set.
 */
#include "engine/games/blocks/PickTarget.h"

#include "engine/core/CCasinoShared.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"

#include <algorithm>

namespace solvenna::engine {

PickTarget::StateTable PickTarget::statesWith(std::string rollOutEnd, StateTable own) {
    // Insert leaves keys that are already there alone, so an entry in `own` wins: a GOOD of its
    // own keeps its labels, and the other three are filled in.
    own.insert({{OVER, {"rolling_over", "over"}},
                {OUT, {"rolling_out", std::move(rollOutEnd), "out"}},
                {GOOD, {"good", "good_end"}},
                {BAD, {"bad", "bad_end"}}});
    return own;
}

PickTarget::LabelTest PickTarget::labelNamed(std::initializer_list<std::string_view> names) {
    return [names = std::vector<std::string>(names.begin(), names.end())](std::string_view label) {
        return std::ranges::find(names, label) != names.end();
    };
}

PickTarget::LabelTest PickTarget::labelBeginning(std::string_view prefix) {
    return [prefix = std::string(prefix)](std::string_view label) { return label.starts_with(prefix); };
}

PickTarget::LabelTest PickTarget::labelContaining(std::initializer_list<std::string_view> words) {
    return [words = std::vector<std::string>(words.begin(), words.end())](std::string_view label) {
        return std::ranges::any_of(words, [label](const std::string& word) { return label.find(word) != label.npos; });
    };
}

PickTarget::PickTarget(Clip& clip, int number, StateTable states, std::string hitArea)
    : clip_(clip), number_(number), states_(std::move(states)), hitArea_(std::move(hitArea)) {
    clip.stop();
}

PickTarget::~PickTarget() = default;

DisplayObject* PickTarget::findHitArea() const {
    return hitArea_.empty() ? nullptr : clip_->find(hitArea_);
}

void PickTarget::addListeners(PickHandler onPick) {
    clip_->off(this);
    clip_->setClickable();
    if (DisplayObject* area = findHitArea())
        clip_->setHitArea(area);
    clip_->onClick(this, [this, onPick = std::move(onPick)] {
        const PickHandler handler = onPick; // taking the listeners off ends this one too
        // The offer ends before the handler runs, so a handler that calls addListeners again keeps
        // its new offer.
        removeListeners();
        if (handler)
            handler(number_);
    });
    // A table with OVER needs OUT as well, since beginState throws for a state that the table
    // lacks.
    if (shared().isWeb() && states_.contains(OVER)) {
        clip_->onRollOver(this, [this] { enter(OVER); });
        clip_->onRollOut(this, [this] { enter(OUT); });
    }
}

void PickTarget::removeListeners() {
    clip_->off(this);
    clip_->setClickable(false);
}

// The lookup comes first, so an unknown state throws and leaves the present run untouched. The
// returned reference stays good while the target lives, as nothing changes the table after
// construction; the end handler in enter relies on that.
const LabelRun& PickTarget::beginState(std::string_view state) {
    const auto found = states_.find(state);
    if (found == states_.end())
        throw Error(concat(clip_->path(), " has no state \"", state, "\""));
    state_ = state;
    midPoint_.disconnectAll();
    run_.cancel();
    clip_->cancelCallbacks(this);
    return found->second;
}

void PickTarget::enter(std::string_view state) {
    if (state == state_)
        return;
    const LabelRun& run = beginState(state);
    run_ = clip_->playFromTo(run.from, run.to, this, [this, &run] {
        midPoint_.disconnectAll();
        rest(run.rest);
        onRunEnded();
        onRevealed_.fire();
    });
    onRunStarted();
    if (state == OVER)
        clip_->raise(overNotice());
}

void PickTarget::reveal(std::string_view state, Callback onEnd) {
    removeListeners();
    // A reply may name a target twice, and the second time must not drop what the game is waiting for.
    if (onEnd)
        onRevealed_.set(this, std::move(onEnd));
    // If the target is in this state already, no new run starts, and the callback waits for the
    // next run that ends.
    enter(state);
}

void PickTarget::jumpTo(std::string_view state) {
    const LabelRun& run = beginState(state);
    // OUT from statesWith shows "out", its rest label, while GOOD has none and shows "good_end".
    // No run is played, so neither the hooks nor the reveal callback are called.
    rest(run.rest.empty() ? run.to : run.rest);
}

void PickTarget::rest(const std::string& label) {
    if (!label.empty() && clip_->hasLabel(label))
        clip_->gotoAndStop(label);
}

// Call it after enter or reveal, because entering a state drops the callback. With the clip on
// frame 20 and matching labels on 10 and 35, the one on 35 is taken.
void PickTarget::atMidPoint(LabelTest test, Callback callback) {
    midPoint_.disconnectAll();
    for (const FrameLabel& label : clip_->labels()) {
        if (label.frame >= clip_->currentFrame() && test(label.name)) {
            midPoint_.once(this, std::move(callback));
            clip_->onFrame(label.frame, this, [this] { midPoint_.emit(); });
            return;
        }
    }
}

void PickTarget::showText(std::string_view path, std::string text) {
    auto* field = clip_->find<TextField>(path);
    if (field == nullptr)
        return;
    for (const Ref<BitmapTextField>& shown : texts_)
        if (&shown->textField() == field)
            return shown->setText(std::move(text));
    texts_.emplace_back(make<BitmapTextField>(*field))->setText(std::move(text));
}

} // namespace solvenna::engine
