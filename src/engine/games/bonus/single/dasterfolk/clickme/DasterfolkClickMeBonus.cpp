/*
 * Puts a clickable symbol over each scatter and turns one click into one server request. The reply
 * fixes won_ and win, showResults gives each symbol an outcome to reveal, and the end of the first
 * symbol's reveal calls proceed, which pays the coins or starts the won bonus. Without symbols the
 * request and proceed are called directly, so the chain cannot stall.
 */
#include "engine/games/bonus/single/dasterfolk/clickme/DasterfolkClickMeBonus.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Runtime.h"

namespace solvenna::engine {

void DasterfolkClickMeBonus::playSound(const std::string& name, bool looped) const {
    // An empty name is the signal to stop the effects; a symbol sends it just before its winning
    // sound.
    if (name.empty())
        return stopEffects();
    playEffect(name, looped);
}

DasterfolkClickMeBonus::Symbol::SoundHook DasterfolkClickMeBonus::soundHook() {
    return {this, [this](const std::string& name, bool looped) { playSound(name, looped); }};
}

void DasterfolkClickMeBonus::onInit() {
    const std::vector<Point> positions = host().reelsView().symbolsPositions();
    const std::vector<int> wheel = serverInterface().GetWheel();
    const int rows = CSlots::Height();
    for (int cell = 0; cell < countOf(wheel) && cell < countOf(positions); ++cell) {
        if (wheel[cell] != SCATTER_SYMBOL_ID)
            continue;
        const Ref<Clip> clip = newClip(MC_SYMBOL_CLICK_ME);
        clip->setPosition(positions[cell]);
        scene().addChild(clip);
        const int index = countOf(symbols_);
        // Only the first symbol plays the chooser's music.
        symbols_.emplace_back(addPart<Symbol>(*clip, index,
                                              OwnedCallback<int>{this, [this](int picked) { onClick(picked); }},
                                              index == 0 ? soundHook() : Symbol::SoundHook{}));
        // Cells run down one column after another. With 3 rows, cell 7 is column 7 / 3 = 2,
        // counted from 0, and row 7 % 3 + 1 = 2, counted from 1.
        host().sendMessageExclude(SlotReelsMessages::HIDE_ALONE_SYMBOL, {cell / rows, cell % rows + 1});
    }
    showScene();
    step = 1;
    sounds().StopGroup(CSoundsList::GROUP_WIN);
    // Without a symbol to click the player could not go on, so the chooser asks as if the first had been clicked.
    if (symbols_.empty())
        onClick(0);
}

void DasterfolkClickMeBonus::onClick(int index) {
    scene().setInputEnabled(false);
    clicked_ = index;
    // Options run from 1 to 3, so a fourth symbol, with index 3, also sends 3.
    host().GetBonusData(std::min(index + 1, MAX_OPTION), step, this, [this](const Value& reply) { onReply(reply); });
}

void DasterfolkClickMeBonus::onReply(const Value& reply) {
    win = reply.numberAt("win", 0);
    balance = reply.numberAt("balance", NOT_A_NUMBER);
    const int selected = reply["data"]["selected"].integer();
    // A row that the table lacks pays the coins.
    won_ = selected >= 1 && selected <= countOf(BONUSES_IDS) ? BONUSES_IDS.at(selected - 1) : 0;
    const double prize = reply["data"].numberAt("prize", 0);
    // For coins the amount is the prize in the data, which replaces the win read above.
    if (won_ == 0)
        win = prize;
    showResults(won_, prize);
    if (symbols_.empty())
        proceed();
}

void DasterfolkClickMeBonus::showResults(int won, double prize) {
    std::vector<int> left;
    // Collects what was not won: after bonus 3 the list is 4 and 0.
    for (const int outcome : BONUSES_IDS)
        if (outcome != won)
            left.push_back(outcome);
    for (const Ref<Symbol>& symbol : symbols_) {
        const int index = static_cast<int>(&symbol - symbols_.data());
        // The first symbol carries the game on, whether or not it was the clicked one, so proceed
        // runs once.
        Callback callback = index == 0 ? Callback([this] { proceed(); }) : Callback();
        if (index == clicked_) {
            // Symbols after the first were made without a sound hook, so the clicked one gets it
            // here, before its reveal.
            symbol->setPlaySound(soundHook());
            won > 0 ? symbol->setBonus(true, won, callback) : symbol->setWin(true, win, callback);
            continue;
        }
        if (left.empty()) {
            // With more than three symbols the outcomes run out; -1 makes the symbol lose without
            // an amount.
            symbol->setWin(false, -1, callback);
            continue;
        }
        const int drawn = runtime().random().below(countOf(left));
        const int outcome = left.at(drawn);
        // Drawn outcomes are taken out, so two losers never show the same prize.
        left.erase(left.begin() + drawn);
        outcome > 0 ? symbol->setBonus(false, outcome, callback) : symbol->setWin(false, prize, callback);
    }
}

void DasterfolkClickMeBonus::proceed() {
    host().sendMessageExclude(SlotStatsMessages::SHOW_EXTRA_WININGS, win);
    // The delays add up to 3 + 1 = 4 s, for coins and bonuses alike.
    delayedCall(this, DELAY_BEFORE_NEXT_BONUS + DELAY_FOR_FADE_OUT, [this] {
        if (won_ == 0)
            return host().SubmitWinScoreEndExit(balance, win, 0s);
        // The bonus that follows starts afresh, whatever brought this one back.
        serverInterface().LastSpin["bonus"].remove("restore");
        host().RunBonusGame(won_, TIME_HAND_OVER);
    });
}

} // namespace solvenna::engine
