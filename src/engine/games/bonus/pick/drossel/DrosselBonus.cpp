/*
 * Runs a pick bonus from its intro to its result pop-up. A new game waits for the start button,
 * whose fade leads to startPicking; a restored one goes there directly and redraws the saved picks
 * at once. In play, onAnswer starts a reveal whose callback counts the value and calls proceed, so
 * the total changes only after the target has opened. The targets share board_, which carries
 * their sound player and stop callback.
 */
#include "engine/games/bonus/pick/drossel/DrosselBonus.h"

#include "engine/Tweens.h"
#include "engine/slot/bonus/NumberAnimation.h"

namespace solvenna::engine {

namespace {

constexpr int COUNT_TARGETS = 10;
constexpr Seconds TIME_WIN_TICKING = 2s;
constexpr Seconds TIME_FADE_POPUP = 1s;

} // namespace

void DrosselBonus::setUp() {
    showScene();
    addTargets(scene(), "mcTarget", 0, COUNT_TARGETS, board_);
    fails_ = addPart<drossel::FailsCounter>(scene().child<Clip>("mcFails"));
    intro_ = scene().child<Container>("mcIntro");
    outro_ = addPart<BonusOutro>(*this, scene().child<Container>("mcOutro"), OutroStyle{.fadeTime = TIME_FADE_POPUP});
    board_.soundPlayer = {this, [this](std::string_view name) { playEffect(name); }};
}

void DrosselBonus::onInit() {
    setUp();
    showTotal("0");
    intro_->child("btnStart").onClick(this, [this] { dismissIntro(); });
    playIntroThenBackground();
}

void DrosselBonus::Restore(const Value& document) {
    setUp();
    startPicking();
    resume(document);
    int losses = 0;
    for (const LevelItem& item : onBoard(level().items)) {
        target(item.number).setCaption(item.value, nullptr);
        losses += item.value < 0;
    }
    // The saved losses go in as one step without animation: three of them move the counter
    // straight to "fail3".
    fails_->add(losses, false);
    showTotal(NumberAnimation::TruncToString2(total_, true));
    playBackground();
}

void DrosselBonus::dismissIntro() {
    DisplayObject& button = intro_->child("btnStart");
    // The listener and the input go before the fade starts, so a second click during it cannot
    // start picking twice.
    button.off(this);
    button.setInputEnabled(false);
    tween(this, *intro_, TIME_FADE_POPUP).alpha(0).then([this] { startPicking(); });
}

void DrosselBonus::startPicking() {
    intro_->setVisible(false);
    allowPicks();
}

void DrosselBonus::onAnswer(const LevelItem* picked) {
    if (picked == nullptr)
        return proceed();
    // The value is copied into the callback, which therefore does not need picked to be valid when
    // the reveal ends.
    target(picked->number).setCaption(picked->value, [this, value = picked->value] {
        count(value);
        proceed();
    });
}

void DrosselBonus::count(double value) {
    if (value > 0) {
        total_ += value;
        showTotal(NumberAnimation::TruncToString2(total_, true));
    } else {
        fails_->add(1, true);
    }
}

void DrosselBonus::showTotal(const std::string& amount) {
    bitmapText(scene(), "txtTotalWin").setText(host().currency() + amount);
}

void DrosselBonus::finish() {
    // This must come before the reveals below: without a player the targets open silently and in
    // grey, which marks them as passed over.
    board_.soundPlayer = {};
    revealUnpickedThen([](drossel::Target& target, const LevelItem& item,
                          const Callback& then) { target.setCaption(item.value, then); },
                       [this] { showOutro(); });
}

void DrosselBonus::showOutro() {
    outro_->show();
    BitmapTextField& text = bitmapText(outro_->popup(), "TxtWinBonusGame");
    text.setText(host().currency() + "0");
    auto& counter = addPart<NumberAnimation>(text, TIME_WIN_TICKING, host().currency());
    // The count starts when the fade time is over; until then the text stays at zero.
    delayedCall(this, TIME_FADE_POPUP, [this, &counter] { counter.setValue(0, win); });
}

} // namespace solvenna::engine
