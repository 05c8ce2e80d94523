/*
 * Implements the two animations that show the wild symbol, each of which must cope with a reply
 * that comes before or after its own progress. The changer repeats passes until its frame matches
 * the target; the reveal plays to a holding point and waits there if needed. Both guard their
 * finish event with a flag, so it is sent once.
 */
#include "engine/games/bonus/extrawild/WildAnimations.h"

#include "platform/core/Strings.h"

namespace solvenna::engine {

// The changer

SymbolChanger::SymbolChanger(Clip& scene, IBaseGame& host) : host_(host), changer_(scene.child<Clip>(MC_CHANGER)) {
    changer_.setVisible(false);
    for (const std::string_view name : START_BUTTONS) {
        DisplayObject& button = scene.child(name);
        button.setVisible(true);
        buttons_.emplace_back(&button);
        clicks_.push_back(button.onClick(this, [this] { start(); }));
    }
}

void SymbolChanger::setTarget(std::uint32_t symbol) {
    target_ = symbol;
    hasReply_ = true;
    // Nothing would end the passes, so none start; those under way end at the next pass end.
    if (cannotShowTarget()) {
        host_.DebugOut(concat("The bonus reply names no symbol that the changer can show: ", target_));
        if (!running_)
            finish();
    }
}

void SymbolChanger::start() {
    closeButtons();
    running_ = true;
    changeSymbol();
}

void SymbolChanger::closeButtons() {
    // The exchange empties clicks_, so the second call, from finish after start, has no
    // connections left to cancel.
    for (const Connection& click : std::exchange(clicks_, {}))
        click.cancel();
    for (const Ref<DisplayObject>& button : buttons_)
        button->setVisible(false);
}

void SymbolChanger::changeSymbol() {
    changer_.setVisible(true);
    changer_.playFromTo("start", "end", this, [this] { onPassEnd(); });
    changer_.child<Clip>(MC_SYMBOL_TO_HIDE).gotoAndStop(static_cast<int>(currentFrame_));
    // Steps through frames 1 to 9 and wraps: 1 % 9 + 1 is 2, and 9 % 9 + 1 is 1. The clip to hide
    // is set before this step and the clip to show after it.
    currentFrame_ = currentFrame_ % TOTAL_COUNT_OF_SYMBOLS + 1;
    changer_.child<Clip>(MC_SYMBOL_TO_SHOW).gotoAndStop(static_cast<int>(currentFrame_));
    host_.DebugOut(concat("currentSymbol = ", currentFrame_));
}

bool SymbolChanger::showsTarget() const {
    // Target 5 matches on frame 4. The first pass already moves on to frame 2, so symbol 2, on
    // frame 1, comes up only after nine passes.
    return hasReply_ && currentFrame_ + 1 == target_;
}

bool SymbolChanger::cannotShowTarget() const {
    // Frames 1 to 9 cover symbols 2 to 10. A target of 0, 1 or 11 would never match, and the
    // passes would never end.
    return hasReply_ && (target_ < 2 || target_ > TOTAL_COUNT_OF_SYMBOLS + 1);
}

void SymbolChanger::onPassEnd() {
    // Until the reply has come both tests are false, so the changer keeps stepping.
    if (showsTarget() || cannotShowTarget())
        return finish();
    host_.SoundPlayInGroup(CSoundsList::GROUP_BONUS_GAME, SOUND_CHANGE);
    changeSymbol();
}

void SymbolChanger::finish() {
    if (finished_)
        return;
    finished_ = true;
    running_ = false;
    closeButtons();
    dispatchEvent(FINISH_EVENT);
    host_.SoundPlayInGroup(CSoundsList::GROUP_BONUS_GAME, SOUND_WIN);
}

// The reveal

WildReveal::WildReveal(Clip& scene, IBaseGame& host)
    : host_(host), reveal_(scene.child<Clip>(MC_REVEAL)), symbols_(reveal_.child<Clip>(MC_SYMBOLS)) {
    symbols_.gotoAndStop(1);
    init();
}

void WildReveal::init() {
    reveal_.setAlpha(1);
    reveal_.setVisible(true);
    reveal_.gotoAndStop(LABEL_START);
    finished_ = false;
    host_.RunInTime(this, START_ANIMATION_DELAY, [this] { reveal_.play(); });
    reveal_.onFrame(LABEL_HIDDEN, this, [this] { onHidden(); });
    reveal_.onFrame(LABEL_END, this, [this] { onEnd(); });
}

void WildReveal::setTarget(std::uint32_t symbol) {
    target_ = symbol;
    hasReply_ = true;
    // If the reveal is already waiting at "hidden", the reply releases it; otherwise onHidden
    // finds hasReply_ set and does not stop.
    if (std::exchange(holding_, false))
        revealOn();
}

void WildReveal::onHidden() {
    if (hasReply_)
        return revealOn();
    reveal_.stop();
    holding_ = true;
}

void WildReveal::revealOn() {
    // Without a symbol that it can show, the reveal plays on all the same, so that the free spins come.
    const std::string label = concat(SYMBOL_LABEL_PREFIX, target_);
    if (target_ != 0 && symbols_.hasLabel(label))
        symbols_.gotoAndStop(label);
    else
        host_.DebugOut(concat("The reveal has no \"", label, "\" to show"));
    reveal_.play();
}

void WildReveal::onEnd() {
    reveal_.stop();
    // The flag is set before the event goes out, so reaching "end" again only stops the clip.
    if (std::exchange(finished_, true))
        return;
    dispatchEvent(FINISH_EVENT);
}

} // namespace solvenna::engine
