/*
 * Flies one clip per call from a start point to a target and sends COLLECTED_SPIN_BOOM only on
 * landing, so the gain is announced when the clip arrives. The clip then fades and is removed.
 */
#include "engine/slot/freerotation/CFreeRotationCollectMoveAnimation.h"

#include "engine/Tweens.h"
#include "engine/core/EngineCore.h"
#include "engine/core/components/ErrorsHandler.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view FLIGHT_CLIP = "CollectMoveAnimation";
constexpr Seconds FLIGHT_TIME = 1.5s;
constexpr Seconds FADE_TIME = 0.25s;

bool checkArt() {
    const bool present = CFreeRotationCollectMoveAnimation::isActivated();
    if (!present)
        EngineCore::debugOut(ErrorsHandler::error().freeRotationCollectMoveAnimationMissing());
    return present;
}

} // namespace

bool CFreeRotationCollectMoveAnimation::isActivated() {
    return hasAsset(FLIGHT_CLIP);
}

void CFreeRotationCollectMoveAnimation::init() {
    setInputEnabled(false);
    checkArt();
}

// Without the art this returns before any message, so the gain is not announced.
// CFreeSpinsInFreeSpinsFeature therefore asks isActivated before it adds this layer, and otherwise
// sends the gain itself.
void CFreeRotationCollectMoveAnimation::addAnimation(Point addPoint, Point targetPoint, int addCount) {
    Clip* flight = checkArt() ? findNewAsset(FLIGHT_CLIP) : nullptr;
    if (!flight)
        return;
    addChild(*flight).setPosition(addPoint);
    tween(this, *flight, FLIGHT_TIME).x(targetPoint.x).y(targetPoint.y).then([this, flight, addCount] {
        onMoveComplete(*flight, addCount);
    });
}

void CFreeRotationCollectMoveAnimation::onMoveComplete(DisplayObject& flight, int addCount) {
    // Sent before the fade starts, so the fade does not delay the counter.
    SendMessageExclude(CExtraFreeRotationMessages::COLLECTED_SPIN_BOOM, addCount);
    tween(this, flight, FADE_TIME).alpha(0).then([&flight] { flight.removeFromParent(); });
}

} // namespace solvenna::engine
