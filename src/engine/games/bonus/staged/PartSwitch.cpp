/*
 * Holds the present part of a staged game, and at times the one before it, and ties their
 * lifetimes to labels of the scene. Switching only sets the index and starts the pause; the intro
 * callback is expected to call playInto, which makes the part on the way to its shown label.
 */
#include "engine/games/bonus/staged/PartSwitch.h"

#include "platform/core/Strings.h"
#include "platform/tween/Tween.h"

namespace solvenna::engine {

std::string PartSwitch::initLabel(int index) const {
    return concat(labels_.init, index);
}

std::string PartSwitch::shownLabel(int index) const {
    return concat(labels_.shown, index);
}

BaseContainer& PartSwitch::part() const {
    if (part_ == nullptr)
        throw Error(concat("the staged game has no part ", index_, " at present"));
    return *part_;
}

void PartSwitch::playInto(Callback onShown) {
    // The hook on the init label is set before the scene is sent on, so the part exists by the
    // time onShown asks for it.
    scene_->onFrame(initLabel(index_), this, [this] { make(); });
    scene_->playTo(shownLabel(index_), this, std::move(onShown));
}

BaseContainer& PartSwitch::jumpInto() {
    return jumpInto(shownLabel(index_));
}

BaseContainer& PartSwitch::jumpInto(const Frame& at) {
    scene_->gotoAndStop(at);
    make();
    return *part_;
}

void PartSwitch::switchTo(int next, Seconds pause, Callback intro) {
    release();
    index_ = next;
    delayedCall(this, pause, std::move(intro));
}

void PartSwitch::switchKeepingPrevious(int next, Seconds pause, Callback intro) {
    // The part moves to previous_, so hasPart is false through the pause and until make runs.
    if ((previous_ = std::exchange(part_, nullptr))) {
        previous_->sendRequest = {};
        previous_->proceed = {};
        previous_->playSound = {};
    }
    index_ = next;
    delayedCall(this, pause, std::move(intro));
}

void PartSwitch::release() {
    if (const Ref<BaseContainer> released = std::exchange(previous_, nullptr))
        released->dispose();
    if (const Ref<BaseContainer> released = std::exchange(part_, nullptr))
        released->dispose();
}

void PartSwitch::make() {
    // Both the present and the kept part are disposed of before the factory builds the next, so
    // two boards never answer at once.
    release();
    part_ = factory_.makePart(index_);
    part_->scope().nestIn(*this);
    part_->init();
}

} // namespace solvenna::engine
