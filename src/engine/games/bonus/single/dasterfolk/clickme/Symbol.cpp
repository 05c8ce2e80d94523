/*
 * Takes a click-me symbol through its intro, an idle loop and the reveal of its result. Clicks are
 * accepted once the intro has ended, and the first one disarms the symbol and reports its index. A
 * result waits in result_ until the current pass of the loop ends, so the reveal does not cut the
 * loop short. A symbol without loop labels stands still and reveals as soon as it has a result.
 */
#include "engine/games/bonus/single/dasterfolk/clickme/Symbol.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/MoneyFormatter.h"
#include "platform/text/TextField.h"

namespace solvenna::engine::dasterfolk::clickme {

namespace {

constexpr const char* LOOP_START = "loop_start";
constexpr const char* LOOP_END = "loop_end";

} // namespace

Symbol::Symbol(Clip& clip, int index, OwnedCallback<int> onClick, SoundHook playSound)
    : clip_(clip), index_(index), onClick_(std::move(onClick)), playSound_(std::move(playSound)) {
    clip.setChildrenPointerEnabled(false);
    clip.playFromTo("intro", LOOP_START, this, [this] {
        arm();
        play("bonus_loop", true);
        loop();
    });
    play("bonus_intro");
}

void Symbol::play(const std::string& name, bool looped) const {
    playSound_(name, looped);
}

void Symbol::arm() {
    if (DisplayObject* area = clip_->find("mcHitarea"))
        clip_->setHitArea(area);
    clip_->setClickable();
    clip_->onClick(this, [this] {
        // Disarmed before the report, so that whatever the callback starts finds a symbol that
        // takes no second click.
        clip_->off(this);
        clip_->setClickable(false);
        clip_->setPointerEnabled(false);
        onClick_(index_);
    });
}

void Symbol::loop() {
    // Without its loop the symbol stands still until the result comes: the missing labels are told once, not at
    // every frame.
    if (!clip_->hasLabel(LOOP_START) || !clip_->hasLabel(LOOP_END)) {
        logLine(concat("not waiting for the missing ", clip_->path(), " ", LOOP_START, "-", LOOP_END));
        standing_ = true;
        // The result may have come during the intro, when another symbol was clicked. No later
        // call would then start the reveal.
        if (result_)
            reveal();
        return;
    }
    // The result is looked at once per pass, at the end of the loop.
    clip_->playFromTo(LOOP_START, LOOP_END, this, [this] { result_ ? reveal() : loop(); });
}

void Symbol::setWin(bool isWin, double value, Callback callback) {
    result_ = CallbackObject{.isWin = isWin, .winValue = value, .callbackFunction = std::move(callback)};
    // A standing symbol has no loop end to wait for, so the result is shown here.
    if (standing_)
        reveal();
}

void Symbol::setBonus(bool isWin, int bonusId, Callback callback) {
    result_ =
        CallbackObject{.isWin = isWin, .isBonus = true, .bonusId = bonusId, .callbackFunction = std::move(callback)};
    if (standing_)
        reveal();
}

void Symbol::reveal() {
    // Called only when result_ is set. The copy keeps the values for this reveal, as result_ is
    // emptied when the run ends.
    const CallbackObject result = *result_;
    // The kind completes both labels and sounds: a won bonus 4 plays "win_4" to "win_4_end" with
    // "bonus_win_4", and lost coins play "lose_coins".
    const std::string kind = result.isBonus ? std::to_string(result.bonusId) : "coins";
    if (result.isWin) {
        // The empty name stops the looping sound before the winning one starts.
        play("", false);
        play("bonus_win_" + kind);
    }
    const std::string run = concat(result.isWin ? "win_" : "lose_", kind);
    clip_->playFromTo(run, run + "_end", this, [this, callback = result.callbackFunction] {
        // Emptied before the callback, which may already move the game on.
        result_.reset();
        if (callback)
            callback();
    });
    // A loser that stands for no prize shows no amount.
    auto* field = clip_->find<TextField>("mcWinValue.txtWinValue");
    if (result.isBonus || result.winValue < 0 || field == nullptr)
        return;
    value_ = make<BitmapTextField>(*field);
    value_->setText(MoneyFormatter::getFull(result.winValue));
}

} // namespace solvenna::engine::dasterfolk::clickme
