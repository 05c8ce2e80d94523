/*
 * Shows one frame of the tutorial clip per step and reports each change of step to the play state.
 * Clicks and outside callers both go through setStep(), which either shows the step or closes the
 * overlay.
 */
#include "lobby/games/wheelFortune/ui/WheelTutorial.h"

#include "lobby/LobbyArt.h"
#include "lobby/components/Label.h"
#include "lobby/games/wheelFortune/modules/Sounds.h"
#include "lobby/games/wheelFortune/vo/WheelMsgVO.h"
#include "lobby/localization/LocaleManager.h"

namespace solvenna::lobby::wheel {

namespace {

constexpr int TEXT_COUNT = 6;

} // namespace

WheelTutorial::WheelTutorial(Container& holder) : clip_(LobbyArt::create("wheel_fortune.TutorialGraphic")) {
    DisplayObject& hitZone = clip_->child("hitZone");
    // The zone only marks where clicks count, so it is hidden and handed to the clip as its hit
    // area.
    hitZone.setVisible(false);
    clip_->setHitArea(hitZone);
    holder.addChild(clip_);
    clip_->onClick(this, [this] {
        Sounds::play(Sounds::CLICK);
        setStep(step_ + 1);
    });
    // The play state is told of step 1 while this constructor is still running.
    setStep(SPIN_STEP);
}

void WheelTutorial::setStep(int step) {
    step_ = step;
    // A click on step 4 asks for step 5, which closes the overlay; the state is then told 5.
    if (step < SPIN_STEP || step > LAST_STEP) {
        destroy();
    } else {
        clip_->setClickable(step != SPIN_STEP);
        showFrame(step);
    }
    tellState({WheelMsgVO::TUTORIAL_STEP, step});
}

void WheelTutorial::showFrame(int frame) {
    clip_->gotoAndStop(frame);
    for (int number = 1; number <= TEXT_COUNT; ++number)
        Label::fill(clip_->find<TextField>(concat("tutorial", number)),
                    LocaleManager::getString(concat("WheelTutorial", number)));
}

void WheelTutorial::destroy() {
    scope().close();
    clip_->removeFromParent();
}

} // namespace solvenna::lobby::wheel
