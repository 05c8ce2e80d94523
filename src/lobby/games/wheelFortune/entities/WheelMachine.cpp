/*
 * Shows the wheel and its controls, and leaves the rules of the round to the state, which hears of
 * presses, the stop and the closed win display through tellState(). A spin runs from the press
 * through the wind-back to SPIN_CLICK; the state answers with launch(), whose long turn ends in
 * settle() and WHEEL_STOPPED. The sector clips stay hidden and only a picture of them turns, so
 * fill() has to redraw it after changing them.
 */
#include "lobby/games/wheelFortune/entities/WheelMachine.h"

#include "lobby/Tweens.h"
#include "lobby/games/wheelFortune/Utils.h"
#include "lobby/games/wheelFortune/entities/WheelArrow.h"
#include "lobby/games/wheelFortune/entities/WheelHolderCached.h"
#include "lobby/games/wheelFortune/modules/Sounds.h"
#include "lobby/games/wheelFortune/vo/WheelMsgVO.h"
#include "lobby/games/wheelFortune/vo/WheelReply.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/ui/ButtonWithTf.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/text/BitmapTextField.h"

namespace solvenna::lobby::wheel {

namespace {

constexpr double FULL_TURN = 360;
constexpr double START_ROTATION = 10;
constexpr double NEAR_MISS_CHANCE = 0.5;
/// One degree short of the next sector.
constexpr double NEAR_MISS_DEPTH = WheelMachine::SECTOR_ANGLE - 1;

constexpr Seconds WIND_BACK_TIME = 1s;
constexpr Seconds SETTLE_PAUSE = 0.3s;
constexpr Seconds SETTLE_TIME = 3s;
constexpr Seconds WIN_DISPLAY_TIME = 1s;

// Starts and ends at rest: 0 gives 0, 0.5 gives 0.125 * 4 = 0.5 and 1 gives 1, with 1.875 times
// the average speed in the middle.
double smootherStep(double p) {
    return p * p * p * (p * (6 * p - 15) + 10);
}

double randomUnit() {
    return runtime().random().unit();
}

std::string moneyText(double amount) {
    return "$" + Utils::wholeMoney(amount);
}

} // namespace

WheelMachine::WheelMachine(Clip& art)
    : art_(art),
      hud_(art.child<Clip>("hud")),
      holder_(art.child<Clip>("wheel")),
      arrow_(make<WheelArrow>(art.child("arrow"))),
      lastWin_(hud_->child<TextField>("tfLastWin")),
      totalWin_(hud_->child<TextField>("tfTotalWin")),
      jackpot_(art.child<TextField>("tfJackpot")),
      winDisplay_(art.child<Clip>("mcWin")) {
    fitHudToScreen();
    buildHud();
    buildWheel();
    winDisplay_->setInputEnabled(false);
    // Needs the controls from buildHud(). It leaves the spin and collect buttons visible, so the
    // owner has to disable them until play may begin.
    levelEnd();
}

void WheelMachine::fitHudToScreen() const {
    const Rect screen = runtime().stage().area();
    const Point left = art_->globalToLocal({0, screen.height});
    const Point right = art_->globalToLocal({screen.width, screen.height});
    // The bottom corners are taken into the art's coordinates, where the HUD lives: with corners
    // at x = -100 and 900, a HUD 800 wide is scaled by 1.25.
    hud_->setScale((right.x - left.x) / hud_->width());
    hud_->setPosition(left);
}

void WheelMachine::buildHud() {
    spin_ = addControl("btnSpin", "spinBlink", LocalDef::WHEEL_BUTTON_SPIN, &WheelMachine::onSpinPress);
    collect_ = addControl("btnCollect", "collectBlink", LocalDef::WHEEL_BUTTON_COLLECT, &WheelMachine::onCollectPress);
    // Shares its light with the spin button, so disabling OK also puts out the light of spin.
    ok_ = addControl("btnOK", "spinBlink", LocalDef::WHEEL_BUTTON_OK, &WheelMachine::onOkPress);
    for (const auto& [field, key] : {std::pair{"spinBtnDis.text", LocalDef::WHEEL_BUTTON_SPIN},
                                     {"collectBtnDis.text", LocalDef::WHEEL_BUTTON_COLLECT},
                                     {"lastWinLabel", LocalDef::WHEEL_LAST_WIN},
                                     {"totalWinLabel", LocalDef::WHEEL_TOTAL_WIN}})
        Label::fill(hud_->find<TextField>(field), LocaleManager::getString(key));
}

WheelMachine::Control WheelMachine::addControl(std::string_view button, std::string_view highlight,
                                               std::string_view captionKey, void (WheelMachine::*onPress)()) {
    DisplayObject& light = hud_->child(highlight);
    light.setInputEnabled(false);
    return {make<ButtonWithTf>(hud_->child<Clip>(button), LocaleManager::getString(captionKey),
                               [this, onPress] { (this->*onPress)(); }),
            light};
}

void WheelMachine::buildWheel() {
    holder_->setVisible(false);
    holder_->setRotation(START_ROTATION);
    image_ = make<WheelHolderCached>(*holder_);
    image_->setPosition(holder_->position());
    image_->setRotation(START_ROTATION);
    art_->addChildAt(image_, art_->indexOf(*holder_) + 1);
}

void WheelMachine::fill(const WheelReply& reply) {
    const std::vector<Clip*> clips = holder_->numbered<Clip>("sector");
    for (std::size_t i = 0; i < reply.wheels.size() && i < clips.size(); ++i) {
        const int type = reply.wheels[i];
        // Sectors are added in index order, so sectors_[i] wraps clips[i]; a later, shorter layout
        // leaves the surplus sectors as they were.
        if (i < sectors_.size())
            sectors_[i].setData(type, reply.prizeOf(type));
        else
            sectors_.emplace_back(*clips[i], type, reply.prizeOf(type));
    }
    image_->update();
}

// The buttons

void WheelMachine::setEnabled(const Control& control, bool enabled) const {
    control.button->setVisible(enabled);
    // The light also needs btnBlinks_, which is on from the closing of a win display until the
    // next spin, collect or levelEnd().
    control.highlight->setVisible(enabled && btnBlinks_);
}

void WheelMachine::setHighlights(bool on) {
    btnBlinks_ = on;
    for (const Control* control : {&spin_, &collect_})
        control->highlight->setVisible(on && control->button->visible());
}

void WheelMachine::clickSpace() {
    if (spin_.button->visible())
        onSpinPress();
}

void WheelMachine::onSpinPress() {
    Sounds::play(Sounds::CLICK);
    disableSpin();
    disableCollect();
    setHighlights(false);
    // The request waits for the end of the wind-back, so its reply cannot launch the wheel while
    // this tween still runs.
    tween(this, image_, WIND_BACK_TIME).rotationBy(-BACK_ROTATION).ease(Ease::SineOut).then([] {
        tellState(WheelMsgVO::SPIN_CLICK);
    });
}

void WheelMachine::onCollectPress() {
    Sounds::play(Sounds::CLICK);
    tellState(WheelMsgVO::COLLECT_CLICK);
    setHighlights(false);
}

// The spin

void WheelMachine::launch(int selected) {
    const bool nearMiss = randomUnit() < NEAR_MISS_CHANCE;
    // How far into the selected sector the wheel runs: 17 degrees for a near miss, otherwise 9 to
    // 13.
    const double depth = nearMiss ? NEAR_MISS_DEPTH : SECTOR_ANGLE / 2 + SECTOR_RANDOM * randomUnit();
    // Counted from rotation 0, not from where the last spin stopped, so index and depth alone fix
    // where the long turn ends. Sector 4 at depth 17 gives 1080 - 90 + 17 = 1007.
    const double target = FULL_TURN * ROTATION_TIMES - SECTOR_ANGLE * (selected + 1) + depth;

    arrow_->reset(target, image_->rotation());
    image_->distance = target;
    killTweensOf(image_);
    tween(this, image_, ROTATION_TIME)
        .rotation(target)
        .value(image_->distance, 0)
        .ease(smootherStep)
        .onStep([this] { driveArrow(); })
        .then([this, nearMiss] { settle(nearMiss); });
}

void WheelMachine::settle(bool nearMiss) {
    // Both kinds end inside the same 18 degrees: a near miss falls back from 17 to between 11 and
    // 14, and a normal spin, at 9 to 13, comes to rest between 6 and 13.
    const double back = (nearMiss ? END_MIN_BACK_ROTATION : 0) + END_MAX_BACK_ROTATION * randomUnit();
    tween(this, image_, SETTLE_TIME).rotationBy(-back).delay(SETTLE_PAUSE).onStep([this] { driveArrow(); }).then([] {
        tellState(WheelMsgVO::WHEEL_STOPPED);
    });
}

void WheelMachine::driveArrow() const {
    arrow_->update(image_->rotation(), image_->distance);
}

// The texts and the win display

void WheelMachine::setLastWin(double value) {
    lastWin_.setText(moneyText(value));
}

void WheelMachine::setTotalWin(double value) {
    totalWin_.setText(moneyText(value));
}

void WheelMachine::setJackpot(double value, bool now) {
    // A count still running would go on overwriting the new value; the count that replaces it
    // carries on from the amount shown.
    killTweensOf(shownJackpot_);
    if (now) {
        shownJackpot_ = value;
        showJackpot();
    } else {
        tween(this, TIMEOUT).value(shownJackpot_, value).linear().onStep([this] { showJackpot(); });
    }
}

void WheelMachine::showJackpot() {
    LocaleManager::changeText(jackpot_,
                              LocaleManager::getString(LocalDef::WHEEL_JACKPOT) + " " + moneyText(shownJackpot_));
}

void WheelMachine::showWin(double value) {
    if (value == 0)
        return;
    winDisplay_->gotoAndStop(1);
    winDisplay_->setVisible(true);
    if (!winCaption_)
        winCaption_ = make<BitmapTextField>(winDisplay_->child<TextField>("tfContainer.caption"));
    winCaption_->setText(moneyText(value));
    tween(this, winDisplay_, WIN_DISPLAY_TIME).frame(winDisplay_->totalFrames()).linear().then([this] {
        // Set directly, because setEnabled() would keep the light off: the highlights went out
        // when spin was pressed.
        ok_.button->setVisible(true);
        ok_.highlight->setVisible(true);
    });
}

void WheelMachine::onOkPress() {
    Sounds::play(Sounds::CLICK);
    setEnabled(ok_, false);
    tween(this, winDisplay_, WIN_DISPLAY_TIME).frame(1).linear().then([this] {
        winDisplay_->setVisible(false);
        // The state enables its buttons inside this call, and the highlights follow, since they
        // light only buttons that are visible by then.
        tellState(WheelMsgVO::WIN_ANIM_SHOWED);
        setHighlights(true);
    });
}

void WheelMachine::levelEnd() {
    // Ending the tween also drops its last step, so neither the OK button nor WIN_ANIM_SHOWED can
    // come later from the old display.
    killTweensOf(winDisplay_);
    winDisplay_->stop();
    winDisplay_->setVisible(false);
    setEnabled(ok_, false);
    setHighlights(false);
}

void WheelMachine::destroy() {
    scope().close();
    arrow_->scope().close();
    for (const Control* control : {&spin_, &collect_, &ok_})
        control->button->remove();
}

} // namespace solvenna::lobby::wheel
