/*
 * Takes one press, passes the choice on and turns the wheel when the reply comes. `init` chooses
 * the wheel and the press target, and a derived part can do the same through `useWheel` and
 * `awaitPress`. The wheel must be set before a reply arrives, as `gotResponse` turns it.
 */
#include "engine/games/bonus/wheel/WheelsPartContainer.h"

#include "engine/games/bonus/wheel/WheelController.h"
#include "engine/games/bonus/wheel/WheelSoundsVO.h"

namespace solvenna::engine {

void WheelsPartContainer::init() {
    useWheel(make<WheelController>(scene().child<Container>("mcWheelContainer")));
    DisplayObject& prompt = scene().child("mcPressToSpin");
    if (press_ == WheelPress::Button && !scene().has("btnStart"))
        press_ = WheelPress::Anywhere;
    if (press_ == WheelPress::Anywhere) {
        scene().setHandCursor(true);
        awaitPress(scene(), prompt, 0);
    } else {
        awaitPress(scene().child("btnStart"), prompt, 0);
    }
}

void WheelsPartContainer::useWheel(Ref<SingleWheel> wheel) {
    wheel_ = std::move(wheel);
    wheel_->scope().nestIn(*this);
    startSignal_ = wheel_->owner().on(SectorWheel::EVENT_START_ROTATION, this, [this] {
        // Cancelled at the first start, so that the looped sound begins once.
        startSignal_.cancel();
        play(WheelSoundsVO::SOUND_WHEEL_BACKGROUND, true);
    });
}

void WheelsPartContainer::awaitPress(DisplayObject& target, DisplayObject& prompt, int choice) {
    prompt_ = prompt;
    click_ = target.onClick(this, [this, &target, choice] { onPress(target, choice); });
}

void WheelsPartContainer::onPress(DisplayObject& target, int choice) {
    // Cancelled before anything else, so one press sends one choice.
    click_.cancel();
    prompt_->setVisible(false);
    target.setHandCursor(false);
    if (press_ != WheelPress::Anywhere)
        target.setVisible(false);
    clickHandler(choice);
    play(WheelSoundsVO::SOUND_BUTTON_CLICK);
}

void WheelsPartContainer::gotResponse(const Value& reply) {
    BaseContainer::gotResponse(reply);
    wheel_->startRotation(reply["data"]["spinsPosition"].integer(), [this] { onWheelStopped(); });
}

void WheelsPartContainer::onWheelStopped() {
    // The loop is stopped before the win sound starts; the other way round would cut off the win.
    stopSounds();
    play(WheelSoundsVO::SOUND_WHEEL_WIN);
    finish();
}

} // namespace solvenna::engine
