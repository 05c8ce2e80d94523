/*
 * Drives one item's clip from label to label: the intro runs to the loop's start, where clicks are
 * enabled, and the loop repeats until the item is picked or greyed. The label watch decides where
 * the clip rests or jumps, so each change of phase has to give it a new target.
 */
#include "engine/games/bonus/selectitem/SelectItem.h"

#include "engine/core/CCasinoShared.h"
#include "engine/slot/utils/Filters.h"

namespace solvenna::engine::selectitem {

Item::Item(Clip& clip, int id, OwnedCallback<int> onClick)
    : watch_(make<LabelWatch>(clip)), id_(id), onClick_(std::move(onClick)) {
    watch_->scope().nestIn(*this);
    if (DisplayObject* area = clip.find(MC_HITAREA))
        clip.setHitArea(area);
    clip.setChildrenPointerEnabled(false);
    watch_->holdAt(LABEL_LOOP_START);
    watch_->then(this, [this] { enable(); });
    playFrom(LABEL_INTRO);
    dispatchEvent(EVENT_START_INTRO_ANIMATION);
}

// The inner animation restarts together with the label, which keeps the two in step.
void Item::playFrom(const char* label) {
    clip().gotoAndPlay(label);
    if (Clip* animation = clip().find<Clip>(MC_ANIMATION))
        animation->gotoAndPlay(1);
}

void Item::enable() {
    clip().setClickable();
    clip().setChildrenPointerEnabled(false);
    clip().onClick(this, [this] {
        // Clicks go off before the callback runs, so one item reports at most one pick.
        disable();
        onClick_(id_);
    });
    playFrom(LABEL_LOOP_START);
    watch_->jumpAt(LABEL_LOOP_END, LABEL_LOOP_START);
    dispatchEvent(EVENT_START_LOOP_ANIMATION);
}

void Item::disable() {
    clip().off(this);
    clip().setClickable(false);
}

// Off the web the item stops on "disabled" whatever keepsLooping says; on the web a grey filter is
// used, and a looping item can go on moving beneath it.
void Item::makeGray(bool keepsLooping) {
    disable();
    if (!keepsLooping) {
        watch_->holdAt({});
        clip().gotoAndStop(LABEL_STOP);
    }
    if (!shared().isWeb()) {
        watch_->holdAt({});
        clip().gotoAndStop(LABEL_DISABLED);
    } else {
        Filters::applyGrayscale(clip(), 1s);
    }
}

void Item::showWin() {
    playFrom(LABEL_SELECT);
    watch_->holdAt(LABEL_END);
    watch_->then(this, [this] { dispatchEvent(EVENT_START_END_ANIMATION); });
}

} // namespace solvenna::engine::selectitem
