#include "engine/slot/view/CEyesTargetingSystem.h"

#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace solvenna::engine {

namespace {

/// The height of the stage for which the eyes are drawn.
constexpr double DESIGN_HEIGHT = 750;

} // namespace

CEyesTargetingSystem::CEyesTargetingSystem(const Container& background) {
    if (const auto* eyes = background.find<Container>(EYES_CONTAINER_NAME)) {
        left_.art = eyes->find("leftEye");
        right_.art = eyes->find("rightEye");
    }
}

void CEyesTargetingSystem::init() {
    if (!left_.art || !right_.art)
        return;
    left_.rest = left_.art->position();
    right_.rest = right_.art->position();
    runtime().stage().on(EventKind::PointerMove, this, [this](const Event& move) { lookAt(move.stagePosition); });
}

Point CEyesTargetingSystem::Eye::restOnStage() const {
    return art->parent() ? art->parent()->localToGlobal(rest) : rest;
}

double CEyesTargetingSystem::referenceDistance() const {
    const Rect screen = runtime().stage().area();
    const double scale = screen.height / DESIGN_HEIGHT;
    const Point corner = screen.bottomRight() * scale;
    return std::max((right_.restOnStage() - Point{0, corner.y}).length(), (left_.restOnStage() - corner).length()) /
           scale;
}

/// Everything is measured anew, because both the stage and the game's place on it can change at any time.
void CEyesTargetingSystem::lookAt(Point stagePoint) {
    const double reach = EYE_MOVE_RADIUS / referenceDistance();
    for (const Eye* eye : {&left_, &right_})
        eye->art->setPosition(eye->rest + (stagePoint - eye->restOnStage()) * reach);
}

} // namespace solvenna::engine
