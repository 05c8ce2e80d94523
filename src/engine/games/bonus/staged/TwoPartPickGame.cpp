/*
 * Leads the player from a board with one pick to a board with several, then to the outro that
 * pays. Parts report through proceed, which reads the last reply to choose between switching
 * boards, waiting for another pick and starting the outro. The number of picks travels in
 * countPicks_ from the first board's reply, or from a resumed step count, into the second board
 * when it is made. The win and balance kept by proceed are what collect submits later.
 */
#include "engine/games/bonus/staged/TwoPartPickGame.h"

#include "engine/core/components/WinTexts.h"
#include "engine/games/bonus/staged/TwoPartPickParts.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/NumberText.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/MoneyFormatter.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace solvenna::engine {
namespace {

constexpr Seconds DELAY_PART_CHANGE = 2s;
constexpr Seconds DELAY_OUTRO = 2s;
constexpr std::string_view POPUP_OUTRO = "popupOutro";

} // namespace

TwoPartPickGame::TwoPartPickGame(Clip& scene, TwoPartRules rules)
    : StagedBonusGame(scene, {.init = "init", .shown = "part"}),
      rules_(std::move(rules)),
      popup_(scene.child<Clip>(POPUP_OUTRO)) {}

std::vector<std::string> TwoPartPickGame::bonusSounds() const {
    const TwoPartSounds& sounds = rules_.sounds;
    std::vector<std::string> names{sounds.ambient, sounds.intro, sounds.outro, sounds.win};
    // An empty name means the game has no such sound, so it is kept out of the list.
    if (!sounds.changeLevel.empty())
        names.push_back(sounds.changeLevel);
    return names;
}

void TwoPartPickGame::initBase() {
    popup_->setVisible(false);
    showScene();
    setHudPartsShown(false);
}

void TwoPartPickGame::onInit() {
    initBase();
    scene().gotoAndStop(1);
    parts().setIndex(FIRST_PART);
    playPartIntro();
    playMusicThenLoop(rules_.sounds.intro, rules_.sounds.ambient);
}

void TwoPartPickGame::Restore(const Value& document) {
    initBase();
    resumeFrom(document);
    // This has to precede jumpInto, which makes the board at once and hands it the count. It is
    // zero or less once the first pick is made: step 1 gives 0, and step 3 gives -2 for two picks
    // used on the second board. The board's restore then adds the count from the record.
    countPicks_ = 1 - step;
    const int part = step == 0 ? FIRST_PART : SECOND_PART;
    parts().setIndex(part);
    parts().jumpInto(resumedFrame(part)).restore(lastReply());
    playMusic(rules_.sounds.ambient, true);
}

Frame TwoPartPickGame::resumedFrame(int part) const {
    return part == FIRST_PART ? Frame(parts().shownLabel(FIRST_PART)) : Frame(scene().totalFrames());
}

void TwoPartPickGame::update() {
    StagedBonusGame::update();
    if (popupWin_)
        popupWin_->Update();
}

Ref<BaseContainer> TwoPartPickGame::createPart(int index) {
    twopart::BoardStyle style{.art = rules_.art,
                              .wrongIdPrefix = rules_.wrongIdPrefix,
                              .highlights = rules_.highlights,
                              .countsInBets = rules_.countsInBets,
                              .doorPictures = rules_.doorPictures};
    if (index == FIRST_PART)
        return make<twopart::FirstPartContainer>(scene(), style);
    if (!rules_.sounds.changeLevel.empty())
        playMusic(rules_.sounds.changeLevel);
    // The bet is read when the second board is made, and the board keeps that figure for turning
    // money into bets.
    style.bet = serverInterface().CurrentBet;
    return make<twopart::SecondPartContainer>(scene(), style, countPicks_);
}

void TwoPartPickGame::playPartIntro() {
    // A board takes picks from the moment it is made, so its shown label leaves the input as the last pick left it.
    scene().play();
    parts().playInto([this] { parts().part().showed(); });
}

void TwoPartPickGame::onReply() {
    // The step is already counted here, so the reply to the first pick has step 1 and those of the
    // second board start at 2.
    if (rules_.sounds.winOnFirstReply || step > 1)
        playMusic(rules_.sounds.win);
}

void TwoPartPickGame::proceed() {
    unlock();
    if (parts().index() == FIRST_PART) {
        countPicks_ = data()["count"].integer();
        if (parts().hasPart())
            // The first board stays as it is turned over until the second one is made.
            parts().switchKeepingPrevious(SECOND_PART, DELAY_PART_CHANGE, [this] { playPartIntro(); });
        return;
    }
    // Without finish 1 the second board simply waits for its next pick, as the input is already
    // unlocked above.
    if (data()["finish"].number() != 1)
        return;
    win = data().numberAt("sum", 0);
    balance = lastReply().numberAt("balance", NOT_A_NUMBER);
    delayedCall(this, DELAY_OUTRO, [this] { showOutro(); });
}

void TwoPartPickGame::showOutro() {
    stopMusic();
    playMusic(rules_.sounds.outro);
    popup_->setVisible(true);
    popupWin_ = make<SimpleWinText>(bitmapText(*popup_, "txtTotalWin"), IWinText::FULL_TYPE);
    popupWin_->scope().nestIn(*this);
    popupWin_->update(win);
    if (rules_.countsInBets) {
        const double bet = serverInterface().CurrentBet;
        if (rules_.art.find(*popup_, "txtBet"))
            bitmapText(*popup_, "txtBet").setText(MoneyFormatter::getPlain(bet));
        // Coins are the win divided by the bet: 50 at a bet of 2 shows 25. A bet of 0 shows the
        // win itself and avoids the division.
        if (rules_.art.find(*popup_, "txtCoins"))
            bitmapText(*popup_, "txtCoins").setText(MoneyFormatter::getPlain(bet > 0 ? win / bet : win));
    }
    popup_->child("btnCollect").onClick(this, [this] { collect(); });
}

void TwoPartPickGame::collect() {
    // The listener goes first, so a second click cannot submit the win again.
    popup_->child("btnCollect").off(this);
    scene().setInputEnabled(false);
    host().SubmitWinScoreEndExit(balance, win, 0s);
    setHudPartsShown(true);
}

} // namespace solvenna::engine
