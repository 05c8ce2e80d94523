/*
 * Lets the player drag a column of text slots through a list. The slots themselves barely travel:
 * items_ follows the pointer for less than one slot's height, then jumps back to its rest position
 * while the texts move on by one element, so a few slots can show a list of any length. init()
 * must run before any drag, and each press opens stage listeners that last until the release.
 */
#include "lobby/components/slider/SliderPanel.h"

#include "lobby/Tweens.h"
#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>

namespace solvenna::lobby {

namespace {

constexpr Seconds SPRING_TIME = 0.3s;

} // namespace

// The inner maximum keeps the upper bound from falling below zero, so an empty list gives the
// selection 0.
SliderPanel::SliderPanel(Container& art, std::vector<Value> data, int selectedId)
    : art_(art), data_(std::move(data)), selectedId_(std::clamp(selectedId, 0, std::max(countOf(data_) - 1, 0))) {}

void SliderPanel::init() {
    art_->setChildrenPointerEnabled(false);
    items_ = art_->child<Container>("items");
    for (Container* slot : items_->numbered<Container>("item")) {
        slots_.emplace_back(slot->child<TextField>("text"));
        slotHeight_ = slot->height();
    }
    restY_ = items_->y();
    art_->onPress(this, [this](const Event& event) { onPress(art_->globalToLocal(event.stagePosition).y); });
    fillSlots();
}

Value SliderPanel::getSelected() const {
    return data_.empty() ? Value() : at(data_, selectedId_, "the drum's elements");
}

void SliderPanel::remove() {
    scope().close();
    drag_.close();
    slots_.clear();
    art_ = items_ = nullptr;
}

void SliderPanel::onPress(double pointerY) {
    origin_ = pointerY;
    offset_ = 0;
    drag_.cancelAll();
    Stage& stage = runtime().stage();
    stage.on(EventKind::PointerMove, drag_,
             [this](const Event& event) { onMove(art_->globalToLocal(event.stagePosition).y); });
    stage.onRelease(drag_, [this] { onRelease(); });
}

void SliderPanel::onMove(double pointerY) {
    offset_ = origin_ - pointerY;
    if (!canStep())
        return;
    // A spring back from an earlier release may still be running and would pull against the
    // pointer.
    killTweensOf(items_);
    if (std::abs(offset_) < slotHeight_) {
        items_->setY(restY_ - offset_);
        return;
    }
    stepSelection();
    // The origin moves on by the slot just passed, so the remainder carries over: with slots 40
    // high, an offset of 45 becomes 5.
    origin_ -= std::copysign(slotHeight_, offset_);
    offset_ = origin_ - pointerY;
}

void SliderPanel::onRelease() {
    drag_.cancelAll();
    // Past half a slot the next element is nearer, so it is taken; otherwise the column springs
    // back.
    if (std::abs(offset_) > slotHeight_ / 2 && canStep())
        stepSelection();
    else
        tween(this, items_, SPRING_TIME).y(restY_).ease(Ease::QuadOut);
}

bool SliderPanel::canStep() const {
    return hasIndex(data_, selectedId_ + (offset_ > 0 ? 1 : -1));
}

void SliderPanel::stepSelection() {
    selectedId_ += offset_ > 0 ? 1 : -1;
    items_->setY(restY_);
    fillSlots();
}

void SliderPanel::fillSlots() const {
    // With 5 slots and element 7 selected, the first slot shows element 5 and the middle one
    // element 7. Indices outside the list leave their slots blank.
    int index = selectedId_ - countOf(slots_) / 2;
    for (const auto& slot : slots_) {
        slot->setText(hasIndex(data_, index) ? at(data_, index, "the drum's elements").text() : "");
        ++index;
    }
}

} // namespace solvenna::lobby
