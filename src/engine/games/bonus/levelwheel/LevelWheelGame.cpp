/*
 * Drives the bonus from its intro to its exit, with level_ choosing the frame label, the container
 * and the music. The scene plays to a level's "_init" frame, where its container is made, and on
 * to its "_stop" frame, where it opens to the player. A pick goes to the server, and the reply
 * updates the totals and the step before the container sees it. The container's continuation then
 * starts another level, the jackpot or a pop-up, and the win and balance must be stored before an
 * exit submits them. Restore joins the same flow at the recorded level.
 */
#include "engine/games/bonus/levelwheel/LevelWheelGame.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CSoundsList.h"
#include "engine/core/components/WinTexts.h"
#include "engine/games/blocks/JackpotWinnerRecord.h"
#include "engine/games/blocks/SpecialBonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/HideHudElementsMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/MoneyFormatter.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace solvenna::engine {

namespace {

// Joined to a level's label, as in "coins_init" and "coins_stop". The art must have the first
// before the second, since the stop handler uses what the init handler made.
constexpr std::string_view INIT_SUFFIX = "_init";
constexpr std::string_view STOP_SUFFIX = "_stop";

/// Shows the text where the holder has the field, and skips it where the art lacks it.
void showTextIfPresent(BonusGame& game, const Container& holder, std::string_view name, std::string text) {
    if (holder.find<TextField>(name) != nullptr)
        game.bitmapText(holder, name).setText(std::move(text));
}

} // namespace

std::string_view LevelWheelGame::labelOf(int level) {
    switch (level) {
    case LEVEL_FREESPINS: return "freespins";
    case LEVEL_BONUS: return "coins";
    case LEVEL_JACKPOT: return "jackpot";
    default: return "wheel";
    }
}

LevelWheelGame::LevelWheelGame(Clip& scene, const LevelWheelRules& rules) : BonusGame(scene), rules_(rules) {}

// The header just declares IWinText; here its full type is known when counter_ is released.
LevelWheelGame::~LevelWheelGame() = default;

void LevelWheelGame::onInit() {
    showScene();
    if (shared().isMobile())
        host().sendMessageExclude(HideHudElementsMessages::BONUS_HIDE);
    scene().gotoAndStop(1);
    if (rules_.tenLevels && scene().numChildren() > 0)
        if (auto* first = dynamic_cast<Clip*>(scene().children().front().get()))
            first->gotoAndPlay(1);
    startLevelIntro();
    // The end of the intro sound starts the ambient music. startLevelIntro does that itself just
    // when step is above 0, so the two do not both start it.
    host().SoundPlayInGroup2(CSoundsList::GROUP_BG, "bonus_intro", this, [this] { startAmbient(); });
    if (rules_.tenLevels)
        host().sendMessageExclude(SlotHudMessages::VISIBLE, false);
}

void LevelWheelGame::startAmbient() {
    stopMusic();
    switch (level_) {
    case LEVEL_FREESPINS: playMusic("bonus_fs_bg", true); break;
    case LEVEL_BONUS: playMusic("bonus_mystery_bg", true); break;
    default: playMusic("bonus_wheel_bg", true);
    }
}

void LevelWheelGame::startLevelIntro() {
    const std::string label(labelOf(level_));
    scene().gotoAndPlay(label);
    if (step > 0)
        playMusic("bonus_big_door");
    scene().onFrame(label + std::string(INIT_SUFFIX), this, [this] { makeContainer(); });
    scene().playTo(label + std::string(STOP_SUFFIX), this, [this] {
        container_->showed();
        if (step > 0)
            startAmbient();
    });
}

void LevelWheelGame::makeContainer() {
    // The level left behind is kept until the scene reaches the next level's init frame, and is
    // released here.
    if (previous_) {
        previous_->dispose();
        previous_ = {};
    }
    const LevelContainerRules& rules = rules_.containers;
    switch (level_) {
    case LEVEL_WHEEL: container_ = make<WheelContainer>(scene(), serverInterface().GetCurrentBet(), rules); break;
    case LEVEL_FREESPINS: container_ = make<FreespinsContainer>(scene(), params_, rules); break;
    case LEVEL_BONUS: container_ = make<CoinsContainer>(scene(), rules); break;
    default: throw Error(concat("LevelWheelGame: level ", level_, " has no container"));
    }
    container_->scope().nestIn(*this);
    container_->sendRequest = {this, [this](int index) { sendRequest(index); }};
    container_->proceedTo = {this, [this](std::optional<int> next) { proceedNextStep(next); }};
    container_->playSound = {this, [this](std::string_view name, bool looped) {
                                 if (!name.empty())
                                     playEffect(name, looped);
                             }};
}

// The lock holds until the free-spin pick shows its new totals or the level proceeds, so no second
// pick can overlap this one. The server counts from 1: the first target goes out as 1, and so does
// the wheel's click, whose index is 0.
void LevelWheelGame::sendRequest(int index) {
    scene().setInputEnabled(false);
    host().GetBonusData(index + 1, step, this, [this](const Value& reply) { onReply(reply); });
}

// The order matters: the free-spin pick holds a reference to params_ and may show it while it
// handles the reply, and the next request has to carry the raised step.
void LevelWheelGame::onReply(const Value& reply) {
    params_.parseParams(reply["data"]);
    lastReply_ = reply;
    ++step;
    container_->gotResponse(reply);
}

void LevelWheelGame::proceedNextStep(std::optional<int> next) {
    level_ = next.value_or(rules_.defaultLevel);
    scene().setInputEnabled(true);
    // This test has to come before the one for pop-ups, because LEVEL_UNKNOWN is 9 and would pass
    // that one too.
    if (rules_.tenLevels && level_ == LEVEL_UNKNOWN) {
        takeWin(false);
        return coinExit();
    }
    // The container stays in place under a pop-up, since the coins pop-up still calls its
    // onShowPopup.
    if (level_ >= LEVEL_POPUP) {
        takeWin(rules_.tenLevels);
        delayedCall(this, 0s, [this] { showPopup(); });
        return;
    }
    // The hooks are cut before dispose, so the outgoing level can no longer send a request or
    // proceed a second time.
    container_->sendRequest = {};
    container_->proceedTo = {};
    container_->playSound = {};
    container_->dispose();
    // This call comes from inside the old container, so previous_ keeps the object alive until
    // that call has returned.
    previous_ = std::exchange(container_, {});
    pendingIntro_ = delayedCall(this, 0s, [this] { level_ == LEVEL_JACKPOT ? startJackpot() : startLevelIntro(); });
}

/// A resumed pop-up has only its restore record, which may carry neither a sum nor a balance.
void LevelWheelGame::takeWin(bool zeroSumGivesWin) {
    // Not-a-number marks a missing sum, which differs from a sum of 0. With a sum of 0 and a win
    // of 50 the result is 50 if zeroSumGivesWin is set and 0 if not; with no sum it is 50 either
    // way.
    const double sum = lastReply_["data"].numberAt("sum", NOT_A_NUMBER);
    const bool fromSum = !std::isnan(sum) && (!zeroSumGivesWin || sum != 0);
    win = fromSum ? sum : lastReply_.numberAt("win", 0);
    balance = lastReply_.numberAt("balance", serverInterface().GetBalance());
}

void LevelWheelGame::showPopup() {
    stopMusic();
    Clip& popup = scene().child<Clip>("mcPopup");
    popup.setVisible(true);
    int kind = level_;
    // In the smaller form level_ says that a pop-up is due but not which one, so the frame
    // decides: "coins_stop" gives the coins pop-up and "freespins_stop" the free-spin one.
    if (!rules_.tenLevels) {
        const std::string& label = scene().currentLabel();
        kind = label.find("coins") != std::string::npos       ? LEVEL_POPUP_AFTER_BONUS
               : label.find("freespins") != std::string::npos ? LEVEL_POPUP_AFTER_FREESPINS
                                                              : LEVEL_UNKNOWN;
    }
    switch (kind) {
    case LEVEL_POPUP_AFTER_BONUS: return showCoinsPopup(popup);
    case LEVEL_POPUP_AFTER_FREESPINS: return showFreeSpinsPopup(popup);
    case LEVEL_WIN_POPUP: return showWinPopup(popup);
    case LEVEL_FS_WITH_WILD_REEL:
        return showChosenFreeSpinsPopup(popup, FS_WITH_WILD_REEL_COUNT, BONUS_ID_FS_WITH_WILD_REEL);
    case LEVEL_FS: return showChosenFreeSpinsPopup(popup, FS_COUNT, BONUS_ID_FS);
    default: logLine(concat("LevelWheelGame: no pop-up for the frame \"", scene().currentLabel(), "\""));
    }
}

void LevelWheelGame::showCoinsPopup(Clip& popup) {
    playMusic("bonus_mystery_outro");
    showTextIfPresent(*this, popup, "txtTotalWin", MoneyFormatter::trimZeros(MoneyFormatter::getFull(win)));
    container_->onShowPopup();
    onPress(popup.child("btnCollect"), [this] { coinExit(); });
}

void LevelWheelGame::showFreeSpinsPopup(Clip& popup) {
    playMusic("bonus_outro");
    showTextIfPresent(*this, popup, "txtFreespins", concat(params_.spins));
    showTextIfPresent(*this, popup, "txtFreespinsMultiplier", concat(params_.spinsMultiplier));
    onPress(popup.child("btnCollect"), [this] { freeSpinExit(); });
}

// The count comes from this game's constants, 10 with the wild reel and 15 without, and not from
// the reply. It replaces params_.spins, which freeSpinExit later passes on as the number of spins
// to run.
void LevelWheelGame::showChosenFreeSpinsPopup(Clip& popup, int count, int bonusId) {
    serverInterface().SetBonusId(concat(bonusId));
    if (bonusId == BONUS_ID_FS_WITH_WILD_REEL)
        host().sendMessageExclude(ThornquayExtendedWildMessages::SET_SPECIAL_BONUS_ID, bonusId);
    popup.gotoAndStop(bonusId == BONUS_ID_FS_WITH_WILD_REEL ? "popup_fs_with_wild_reel" : "popup_fs");
    params_.spins = count;
    CExtraFreeRotationMessages::state().FreeSpinNumber = count;
    showTextIfPresent(*this, popup, "txtFreespins", concat(count));
    onPress(popup.child("btnCollect"), [this] { freeSpinExit(); });
}

void LevelWheelGame::showWinPopup(Clip& popup) {
    popup.gotoAndStop("popup_win");
    const double totalBet = serverInterface().GetFullBet();
    if (auto* field = popup.find<TextField>("txtTotalWin")) {
        // The counter is given its amount here once; the game's own update then calls Update on
        // it.
        counter_ = make<SimpleWinText>(make<BitmapTextField>(*field), IWinText::FULL_TYPE, COUNT_FRAMES);
        counter_->scope().nestIn(*this);
        counter_->update(win);
    }
    showTextIfPresent(*this, popup, "txtMultiplier", MoneyFormatter::getPlain(totalBet > 0 ? win / totalBet : 0));
    showTextIfPresent(*this, popup, "txtTotalBet", MoneyFormatter::getShort(totalBet));
    onPress(popup.child("btnCollect"), [this] { coinExit(); });
}

// The jackpot has no container and no button: reaching the stop frame exits by itself. The init
// frame has to come first, because onJackpotInit stores the win and balance that coinExit submits.
void LevelWheelGame::startJackpot() {
    const std::string label(labelOf(LEVEL_JACKPOT));
    scene().gotoAndPlay(label);
    playEffect("bonus_win_jackpot");
    scene().onFrame(label + std::string(INIT_SUFFIX), this, [this] { onJackpotInit(); });
    scene().playTo(label + std::string(STOP_SUFFIX), this, [this] { coinExit(); });
}

// The amount on display and the win submitted can differ: the text counts to the first jackpot
// value if there is one, while win is taken from the reply.
void LevelWheelGame::onJackpotInit() {
    const Clip& jackpot = scene().child<Clip>("mcJackpot");
    const std::vector<double>& jackpots = serverInterface().jackpotsValue();
    // A game whose server sends no jackpot amounts counts up to the coins of the reply.
    const double amount = jackpots.empty() ? lastReply_.numberAt("win", 0) : jackpots.front();
    if (auto* field = jackpot.find<TextField>("txtValue")) {
        counter_ = make<SimpleWinText>(make<BitmapTextField>(*field), IWinText::FULL_TYPE, COUNT_FRAMES);
        counter_->scope().nestIn(*this);
        counter_->update(amount);
    }
    const Value data = lastReply_["data"];
    const std::string name = data["name"].exists() ? data["name"].text() : "";
    const std::string pic = data["pic"].exists() ? data["pic"].text() : "";
    // A winner is recorded just when both the name and the picture are there.
    if (!name.empty() && !pic.empty())
        JackpotWinnerRecord::write(serverInterface(), 0, name, pic);
    // A resumed jackpot has only its restore record, which may carry no win and no balance.
    win = lastReply_.numberAt("win", 0);
    balance = lastReply_.numberAt("balance", serverInterface().GetBalance());
}

void LevelWheelGame::onPress(DisplayObject& button, Callback onPress) {
    host().SetOnPressFunc(button, 1, this, [onPress = std::move(onPress)](int) { onPress(); });
}

// Submits balance and win as they stand, so takeWin or onJackpotInit must have run. The input is
// locked first, so another press cannot submit them again.
void LevelWheelGame::coinExit() {
    if (rules_.tenLevels)
        host().sendMessageExclude(SlotHudMessages::VISIBLE, true);
    scene().setInputEnabled(false);
    host().SubmitWinScoreEndExit(balance, win, 0s);
    if (shared().isMobile())
        host().sendMessageExclude(HideHudElementsMessages::BONUS_SHOW);
}

void LevelWheelGame::freeSpinExit() {
    if (rules_.tenLevels)
        serverInterface().SetWin(std::isnan(win) ? 0 : win);
    scene().setInputEnabled(false);
    host().RunFreeRotation(0s, true, params_.spins, true);
    if (shared().isMobile())
        host().sendMessageExclude(HideHudElementsMessages::BONUS_SHOW);
}

// The bonus id comes first, since it marks a pick under way: 3 resumes the free spins and 5 the
// coins. Otherwise the recorded position decides, and a record without one means a wheel still to
// be spun.
int LevelWheelGame::restoredLevel(const Value& data) const {
    const int bonusId = toInt(toNumber(serverInterface().GetBonusId()));
    if (bonusId == BONUS_ID_FREESPINS)
        return LEVEL_FREESPINS;
    if (bonusId == BONUS_ID_COINS)
        return LEVEL_BONUS;
    if (!data["position"].exists())
        return LEVEL_WHEEL;
    int position = data["position"].integer();
    // Below the jackpot's bet the wheel slid back from it, as it does when it stops there.
    if (position == WheelContainer::JACKPOT_POSITION &&
        !WheelContainer::isJackpotAvailable(serverInterface().GetCurrentBet()))
        --position;
    return rules_.containers.levelAt(position);
}

void LevelWheelGame::Restore(const Value& document) {
    showScene();
    if (shared().isMobile())
        host().sendMessageExclude(HideHudElementsMessages::BONUS_HIDE);
    const Value record = document["bonus"]["restore"];
    params_.parseParams(record["data"]);
    level_ = restoredLevel(record["data"]);
    step = serverInterface().lastStep;
    lastReply_ = record;
    // The wheel had stopped on an outcome that has no level of its own: it plays again from the record.
    if (level_ == LEVEL_JACKPOT)
        return startJackpot();
    // Outcomes above 3 have no container, and makeContainer would throw for them. So level_ goes
    // back to the wheel while its container and music are set up, and the saved outcome then takes
    // the path of a wheel that has just stopped.
    if (level_ > LEVEL_JACKPOT) {
        scene().gotoAndStop(concat(labelOf(LEVEL_WHEEL), STOP_SUFFIX));
        const int outcome = level_;
        level_ = LEVEL_WHEEL;
        makeContainer();
        startAmbient();
        return proceedNextStep(outcome);
    }
    // The scene jumps straight to the stop frame without the intro's handlers, so the container is
    // made by hand. It turns its recorded picks over before showed opens it to the player.
    scene().gotoAndStop(concat(labelOf(level_), STOP_SUFFIX));
    makeContainer();
    container_->restore(record);
    container_->showed();
    startAmbient();
}

void LevelWheelGame::update() {
    // Both can be empty: there is no container before the first init frame or during the jackpot,
    // and no counter until an amount is counted up.
    if (container_)
        container_->update();
    if (counter_)
        counter_->Update();
}

} // namespace solvenna::engine
