/*
 * Leads the player through two levels to an outro that pays the win. The opening reply chooses the
 * level and plays its intro; after that proceed() decides whether the level takes another pick,
 * gives way to the next one or ends in the popup. proceed() also stores win and balance, which
 * showPopup() and collect() use later, so it must run before them. Restore() goes straight into
 * the level of the saved reply, without the intro.
 */
#include "engine/games/bonus/staged/wistrane/bonus3/WistraneBonus3.h"

#include "engine/core/components/WinTexts.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/games/bonus/staged/wistrane/bonus3/Wistrane3Sounds.h"
#include "engine/games/bonus/staged/wistrane/bonus3/WistraneLevels.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/MoneyFormatter.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace solvenna::engine {
namespace {

using wistrane3::SoundsVO;

constexpr Seconds DELAY_SHOW_POPUP = 3s;
constexpr Seconds DELAY_PROCEED_NEXT_PART = 2s;
constexpr int OPENING_TARGET = 0;
constexpr std::string_view MC_POPUP = "mcPopup";
constexpr std::string_view TXT_COINS = "txtCoins";
constexpr std::string_view TXT_BET = "txtBet";
constexpr std::string_view TXT_TOTAL_WIN = "txtTotalWin";
constexpr std::string_view BTN_COLLECT = "btnCollect";
constexpr std::string_view LABEL_STOP = "stop";
constexpr std::string_view LABEL_INTRO = "intro";

// Popups may lack these two fields; showPopup() tests for them, while the total win and the
// collect button are used without a test.
inline constexpr std::string_view POPUP_OPTIONAL_ART[] = {TXT_COINS, TXT_BET};
constexpr OptionalArt POPUP_ART{POPUP_OPTIONAL_ART};

} // namespace

WistraneBonus3::WistraneBonus3(Clip& scene) : StagedBonusGame(scene), popup_(scene.child<Clip>(MC_POPUP)) {}

std::vector<std::string> WistraneBonus3::bonusSounds() const {
    return SoundsVO::SOUNDS();
}

void WistraneBonus3::initBase() {
    popup_->setVisible(false);
    showScene();
}

void WistraneBonus3::onInit() {
    initBase();
    scene().gotoAndStop(std::string(LABEL_STOP));
    sendRequest(optionsFor(OPENING_TARGET));
}

void WistraneBonus3::Restore(const Value& document) {
    resumeFrom(document);
    initBase();
    parts().setIndex(replyLevel());
    BaseContainer& level = parts().jumpInto();
    // Without a history the items are still those of the baskets, as countLives() reads them, and
    // the jars would take them for opened ones.
    if (data().has("history"))
        level.restore(lastReply());
    playMusic(SoundsVO::SOUND_BG, true);
}

void WistraneBonus3::update() {
    StagedBonusGame::update();
    // Empty until showPopup() creates it.
    if (popupWin_)
        popupWin_->Update();
}

int WistraneBonus3::replyLevel() const {
    // The server counts levels from 1: 1 gives the baskets and 2 the jars. The clamp keeps other
    // numbers inside, so 0 gives the baskets and 5 the jars.
    return std::clamp(data()["level"].integer() - 1, LEVEL_BASKETS, LEVEL_JARS);
}

void WistraneBonus3::onOpeningReply() {
    playMusicThenLoop(SoundsVO::SOUND_INTRO, std::string(SoundsVO::SOUND_BG));
    parts().setIndex(replyLevel());
    scene().gotoAndStop(std::string(LABEL_INTRO));
    playContainerIntro();
}

void WistraneBonus3::playContainerIntro() {
    if (parts().index() == LEVEL_JARS)
        playEffect(SoundsVO::SOUND_SWITCH_LEVEL);
    scene().play();
    parts().playInto([this] { showPart(); });
}

Ref<BaseContainer> WistraneBonus3::createPart(int index) {
    if (index == LEVEL_BASKETS)
        return make<wistrane3::FirstPartContainer>(scene());
    // The jars need the reply when they are built, since their init() counts the lives from it.
    return make<wistrane3::SecondPartContainer>(scene(), lastReply());
}

void WistraneBonus3::proceed() {
    const Value reply = data();
    // A level that takes no more picks is over though the reply did not say so, or the player would be left with
    // nothing to pick: the baskets after their one pick lead on to the jars, and a shelf with no jar left to the outro.
    const auto* level = parts().hasPart() ? dynamic_cast<const wistrane3::BaseContainer*>(&parts().part()) : nullptr;
    // False without a part of this kind, so the reply alone then decides.
    const bool emptied = level && level->isEmptied();
    // The end of the bonus is tested before the end of the level, so a reply that sets both opens
    // the popup. Emptied baskets don't end the bonus; with a reply still naming level 1 they lead
    // to max(0, min(0 + 1, 1)) = 1, the jars.
    if (reply["finishBonus"].integer() == 1 || (emptied && parts().index() == LEVEL_JARS)) {
        win = reply.numberAt("currentWin", 0);
        balance = lastReply().numberAt("balance", serverInterface().GetBalance());
        return void(delayedCall(this, DELAY_SHOW_POPUP, [this] { showPopup(); }));
    }
    // The reply that ends the baskets names the jars; one that names no later level still leads on to them, as the
    // level shown has gone.
    if (reply["finishLevel"].integer() == 1 || emptied)
        return parts().switchKeepingPrevious(std::max(replyLevel(), std::min(parts().index() + 1, LEVEL_JARS)),
                                             DELAY_PROCEED_NEXT_PART, [this] { playContainerIntro(); });
    unlock();
}

void WistraneBonus3::showPopup() {
    stopMusic();
    playEffect(SoundsVO::SOUND_OUTRO);
    popup_->setVisible(true);
    if (POPUP_ART.find(*popup_, TXT_COINS))
        bitmapText(*popup_, TXT_COINS).setText(data()["coins"].textOr(""));
    if (POPUP_ART.find(*popup_, TXT_BET))
        bitmapText(*popup_, TXT_BET).setText(MoneyFormatter::getShort(serverInterface().GetCurrentBet()));
    popupWin_ = make<SimpleWinText>(bitmapText(*popup_, TXT_TOTAL_WIN), IWinText::FULL_TYPE);
    popupWin_->scope().nestIn(*this);
    popupWin_->update(win);
    popup_->child(BTN_COLLECT).onClick(this, [this] { collect(); });
    unlock();
}

void WistraneBonus3::collect() {
    scene().setInputEnabled(false);
    // The handler goes before the win is submitted, so a second click can't submit it again.
    popup_->child(BTN_COLLECT).off(this);
    CExtraFreeRotationMessages::state().FreeSpinMultiplier = data()["spinsMultiplier"].integerOr(0);
    host().SubmitWinScoreEndExit(balance, win, 0s);
}

} // namespace solvenna::engine
