/*
 * A wheel game that announces its wild reels before it leaves. The base class runs the intro and
 * the request, while the part made here supplies a wheel inside "mcContainer". Once the wheel has
 * stopped, `proceed` sets the bonus id, sends the message for the wilds and, 2 seconds later,
 * plays the outro, whose last frame hands over with the first spin at once.
 */
#include "engine/games/bonus/wheel/MirrowellBonus.h"

#include "engine/Tweens.h"
#include "engine/games/blocks/MirrowellExtendedWildMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"

namespace solvenna::engine {
namespace {

constexpr Seconds DELAY_BEFORE_OUTRO = 2s;
constexpr Seconds ROTATION_TIME = 7s;
constexpr int FRAME_PLAIN = 1;
constexpr int FRAME_WON = 2;
// The game adds one to a choice, so the request carries 2.
constexpr int SPIN_CHOICE = 1;

} // namespace

MirrowellBonus::MirrowellBonus(Clip& scene)
    : FreeSpinWheelGame(scene,
                        {.firstStep = 1, .introClips = {"mcIntro", "mcIntroLabel"}, .hasIntroSoundOnPhones = false}) {}

Ref<BaseContainer> MirrowellBonus::makePart() {
    return make<mirrowell::WheelsPartContainer>(scene());
}

void MirrowellBonus::proceed() {
    // The wild reels are in place by the time that the outro uncovers them.
    serverInterface().SetBonusId(bonusIdWon());
    host().sendMessageExclude(MirrowellExtendedWildMessages::MSG_SET_WILDS);
    delayedCall(this, DELAY_BEFORE_OUTRO, [this] { playOutro(); });
}

void MirrowellBonus::playOutro() {
    scene().playFromTo("outro", scene().totalFrames(), this, [this] { handOver(bonusIdWon(), FirstSpin::AtOnce); });
}

namespace mirrowell {

WheelController::WheelController(Container& owner)
    : SingleWheel(owner, owner.child<Container>("mcWheel.mcSectors"), {"mcReels", "mcSpins"}, {.time = ROTATION_TIME}),
      face_(owner.child<Clip>("mcWheel")) {
    face_->gotoAndStop(FRAME_PLAIN);
}

void WheelController::startRotation(int stopSector, Callback onComplete, bool clockwise) {
    turn(stopSector, clockwise ? 1 : -1, clockwise, [this, onComplete = std::move(onComplete)] {
        // The winning face shows before `onComplete` runs, since that call leads on to the end of
        // the part.
        face_->gotoAndStop(FRAME_WON);
        if (onComplete)
            onComplete();
    });
}

void WheelsPartContainer::init() {
    Clip& part = scene().child<Clip>("mcContainer");
    part.gotoAndStop(1);
    part.setClickable();
    useWheel(make<WheelController>(part));
    // The press mode stays `Anywhere`, which keeps the pressed target visible. That matters here,
    // because the target contains the wheel.
    awaitPress(part, part.child("mcPressToSpin"), SPIN_CHOICE);
}

} // namespace mirrowell
} // namespace solvenna::engine
