/*
 * Turns two wheels in opposite directions from a single reply and ends when both have stopped. A
 * press plays the part's animation once and then sends the request. The reply gives each wheel its
 * own sector, and both report to `onWheelStopped`, which waits for the later one before it shows
 * the win and, 3 seconds on, finishes.
 */
#include "engine/games/bonus/wheel/dasterfolk/BonusContainer.h"

#include "engine/Tweens.h"
#include "engine/games/bonus/wheel/dasterfolk/SoundsVO.h"
#include "platform/core/Runtime.h"

namespace solvenna::engine::dasterfolk {
namespace {

constexpr int ROTATION_TIMES = 3;
constexpr int FRAME_WITHOUT_ANIMATION = 1;
constexpr int FRAME_WITH_ANIMATION = 2;
constexpr Seconds DELAY_BEFORE_RUN_FREEROTAION = 3s;

} // namespace

WheelController::WheelController(Container& wheel)
    : SectorWheel(wheel, wheel, {"mcSector"}, {.fullTurns = ROTATION_TIMES}) {}

void WheelController::startRotation(int stopSector, Callback onComplete, double randValue, bool clockwise) {
    // The share maps to the middle third of a sector: 0 gives 1/3, 0.5 gives 1/2 and 1 gives 2/3.
    turn(stopSector, (1 + randValue) / 3, clockwise, std::move(onComplete));
}

void BonusContainer::init() {
    part_ = scene().child<Clip>("mcContainer");
    part_->gotoAndStop(1);
    wheels_ = part_->child<Clip>("mcWheel");
    wheels_->gotoAndStop(FRAME_WITHOUT_ANIMATION);
    smallWheel_ = make<WheelController>(wheels_->child<Container>("mcSmallWheel"));
    bigWheel_ = make<WheelController>(wheels_->child<Container>("mcBigWheel"));
    for (const Ref<WheelController>& wheel : {smallWheel_, bigWheel_})
        wheel->scope().nestIn(*this);

    part_->setClickable();
    click_ = part_->onClick(this, [this] { onPress(); });
    // Listening on the part in the capture phase catches the start of either wheel below it with
    // one connection.
    startSignal_ = part_->on(
        SectorWheel::EVENT_START_ROTATION, this, [this] { onFirstTurn(); }, EventPhase::Capture);
}

void BonusContainer::onPress() {
    click_.cancel();
    part_->setHandCursor(false);
    // The request waits for the end of this animation, so the wheels cannot start during it.
    part_->playOnce(this, [this] { clickHandler(0); });
}

void BonusContainer::onFirstTurn() {
    // Both wheels start, but the loop must begin once, so the first start ends the listening.
    startSignal_.cancel();
    play(SoundsVO::BONUS_WHEEL_BG, true);
}

void BonusContainer::gotResponse(const Value& reply) {
    BaseContainer::gotResponse(reply);
    // One share for both, so that the two winning sectors line up.
    const double share = runtime().random().unit();
    const Callback onStop = [this] { onWheelStopped(); };
    smallWheel_->startRotation(reply["data"]["spinsPosition"].integer(), onStop, share);
    bigWheel_->startRotation(reply["data"]["bonusPosition"].integer(), onStop, share, false);
}

void BonusContainer::onWheelStopped() {
    stopSounds();
    play(SoundsVO::BONUS_WIN);
    // The first wheel to stop ends the background loop, sounds the win and returns here, as the
    // other still turns.
    if (smallWheel_->isRotating() || bigWheel_->isRotating())
        return;
    showWin();
    delayedCall(this, DELAY_BEFORE_RUN_FREEROTAION, [this] { finish(); });
}

void BonusContainer::showWin() {
    // The frame changes before the lookup of "mcWinAnimation", and art without that clip stops at
    // this frame.
    wheels_->gotoAndStop(FRAME_WITH_ANIMATION);
    Container* animation = wheels_->find<Container>("mcWinAnimation");
    if (!animation)
        return;
    animation->setRotation(smallWheel_->rotation());
    const int winner = lastReply()["data"]["spinsPosition"].integer();
    int position = 0;
    // Positions count from 1 while the names are numbered from 0: a "spinsPosition" of 3 leaves
    // the third clip, "mcWinSector2", visible and hides the others.
    for (DisplayObject* sector : animation->numbered("mcWinSector", 0))
        sector->setVisible(++position == winner);
}

} // namespace solvenna::engine::dasterfolk
