/*
 * Maps the two ways of labelling the art onto the states of PickTarget, so that the rest of a
 * pick-one game need not know which one a clip uses. The constructor rests the clip on its idle
 * label, and later calls dim it or raise it above its siblings.
 */
#include "engine/games/bonus/pickone/ChoiceTarget.h"

#include "engine/slot/utils/Filters.h"

namespace solvenna::engine {

namespace {

constexpr Seconds DIM_TIME = 0.5s;
constexpr ColorAdjustFilter DIM_COLOR{.brightness = 1.5, .contrast = 0.5, .saturation = 0.5};
constexpr double DIM_ALPHA = 0.65;

PickTarget::StateTable statesOf(ChoiceTarget::Labels labels) {
    if (labels == ChoiceTarget::Labels::GoodOther)
        return PickTarget::statesWith("good", {{PickTarget::BAD, {"show_other", "show_other_end"}}});
    return PickTarget::statesWith("out", {{PickTarget::OUT, {"rolling_out", "out", "up"}},
                                          {PickTarget::GOOD, {"win", "win_end"}},
                                          {PickTarget::BAD, {"lose", "lose_end"}}});
}

} // namespace

ChoiceTarget::ChoiceTarget(Clip& clip, int index, Labels labels, std::string hitArea)
    : PickTarget(clip, index, statesOf(labels), std::move(hitArea)) {
    // A clip without the idle label stays on the frame it is on.
    if (const char* idle = labels == Labels::WinLose ? "up" : "out"; clip.hasLabel(idle))
        clip.gotoAndStop(idle);
}

void ChoiceTarget::dim() {
    // Listeners go first, so a dimmed target no longer answers the pointer.
    removeListeners();
    Filters::applyAdjustColor(clip(), DIM_TIME, DIM_COLOR, DIM_ALPHA);
}

void ChoiceTarget::toFront() {
    // Adding the clip again to its own parent moves it above its siblings.
    if (Container* parent = clip().parent())
        parent->addChild(clip());
}

void ChoiceTarget::onRunStarted() {
    if (state() == OVER)
        toFront();
}

} // namespace solvenna::engine
