/*
 * Runs the mini slot as a chain of callbacks. A click on the lever takes the coins, spins the
 * reels and asks the server; the reply is kept in `reply_` and times the stops; the settled reels
 * lead to updateData, which books the win and then arms the lever again or finishes. `step`
 * numbers the pull to be sent next and rises when a reply arrives, so it decides both the coins
 * after a resume and the end of the game. The lever stays disarmed from a pull until updateData,
 * which keeps two requests from overlapping.
 */
#include "engine/games/bonus/single/ulderby/bonus5/UlderbyBonus5.h"

#include "engine/Tweens.h"
#include "engine/games/blocks/BonusOutro.h"
#include "engine/games/blocks/CollectMiniSlotMessages.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/games/bonus/single/ulderby/bonus5/MiniSlotReels.h"
#include "engine/slot/bonus/NumberAnimation.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

namespace {

/// Without its hit area the lever's own art takes the pull.
constexpr std::string_view OPTIONAL_ART[] = {"mcLeverHit"};
constexpr OptionalArt ART{OPTIONAL_ART};

constexpr int DISPLAY_TABLE = 1;
constexpr int DISPLAY_WIN = 2;
// The mask narrows to a sliver of its width, not to zero.
constexpr double MASK_CLOSED = 0.01;
constexpr const char* JACKPOT_COMBINATION = "5,5,5";

constexpr Seconds DELAY_REEL_START = 0.15s;
// Counted from the server's reply, not from the pull, so a slow reply lengthens the spin.
constexpr Seconds DELAY_STOPPING = 1s;
constexpr Seconds DELAY_REEL_STOP = 0.3s;
/// Each half of a switch of the display: the mask closes, and opens again.
constexpr Seconds TIME_DISPLAY_SWITCH_HALF = 0.4s;
constexpr Seconds DELAY_OUTRO_POPUP_SHOW = 2s;
constexpr Seconds DELAY_OUTRO_POPUP_FADEIN = 1s;
constexpr Seconds DELAY_INTRO_FADE_OUT = 1s;
constexpr Seconds TIME_WIN_TICKING = 2s;

} // namespace

std::vector<std::string> UlderbyBonus5::bonusSounds() const {
    return {"bonusbg", "intro", "outro", "win", "jackpot", "slotSpin", "slotStop"};
}

Clip& UlderbyBonus5::lever() const {
    return scene().child<Clip>("mcLever");
}

Clip& UlderbyBonus5::display() const {
    return scene().child<Clip>("mcDisplay");
}

// Common to a new game and a resumed one. It leaves the lever disarmed, so each path must arm it:
// closeIntro after the fade, Restore at once.
void UlderbyBonus5::setUp() {
    showScene();
    reels_ = &addPart<MiniSlotReels>(*this, scene(), "mcReel", COUNT_REELS);
    reels_->onSettled = {this, [this] { updateData(); }};
    if (DisplayObject* hit = ART.find(lever(), "mcLeverHit"))
        lever().setHitArea(hit);
    lever().gotoAndStop(1);
    lever().onClick(this, [this] { pull(); });
    armLever(false);
    display().gotoAndStop(DISPLAY_TABLE);
    display().child("txtWin").setVisible(false);
    outro_ = &addPart<BonusOutro>(*this, scene().child<Container>("mcOutro"),
                                  OutroStyle{.fadeTime = DELAY_OUTRO_POPUP_FADEIN});
}

void UlderbyBonus5::onInit() {
    setUp();
    step = 1;
    totalWin_ = 0;
    setCoins(COUNT_INITIAL_SPINS * COINS_PER_PULL);
    bitmapText(scene(), "txtTotalWin").setText(host().currency() + "0");
    playMusicThenLoop("intro", "bonusbg");
    DisplayObject& start = scene().child("mcIntro.btnStart");
    start.onClick(this, [this, &start] {
        // A second click during the fade would start closeIntro again.
        start.setInputEnabled(false);
        closeIntro();
    });
}

void UlderbyBonus5::closeIntro() {
    Clip& intro = scene().child<Clip>("mcIntro");
    tween(this, intro, DELAY_INTRO_FADE_OUT).alpha(0).then([this, &intro] {
        intro.setVisible(false);
        armLever(true);
    });
}

void UlderbyBonus5::Restore(const Value& document) {
    setUp();
    scene().child("mcIntro").setVisible(false);
    armLever(true);
    step = document["bonus"]["version"].integer();
    totalWin_ = document["bonus"]["restore"]["data"].numberAt("summ", 0);
    // The coins are not read from the document but follow from the step: at step 3 two pulls are
    // spent, which leaves (5 - 3 + 1) * 10 = 30.
    setCoins(coinsBefore(step));
    showTotal();
    host().sendMessageExclude(CollectMiniSlotMessages::UPDATE, coins_);
    playMusic("bonusbg", true);
}

void UlderbyBonus5::armLever(bool armed) {
    lever().setInputEnabled(armed);
    lever().setHandCursor(armed);
}

void UlderbyBonus5::setCoins(int coins) {
    coins_ = coins;
    bitmapText(scene(), "txtCoins").setText(std::to_string(coins));
}

void UlderbyBonus5::showTotal() {
    bitmapText(scene(), "txtTotalWin").setText(host().currency() + NumberAnimation::TruncToString2(totalWin_, true));
}

// The coins go down before the message, which carries the new count.
void UlderbyBonus5::pull() {
    armLever(false);
    lever().playFromTo(1, lever().totalFrames(), this, [this] { lever().gotoAndStop(1); });
    setCoins(coins_ - COINS_PER_PULL);
    host().sendMessageExclude(CollectMiniSlotMessages::UPDATE, coins_);
    // `pullWin_` still holds the previous pull's win here, so the display turns back only if that
    // pull left a win on it.
    if (pullWin_ > 0)
        showTable();
    spinReels();
    // Sends the number of this pull, 1 to 5; onReply raises `step` afterwards.
    host().GetBonusData(1, step, this, [this](const Value& answer) { onReply(answer); });
}

// The first reel starts at once, the others 0.15 s and 0.3 s after it.
void UlderbyBonus5::spinReels() {
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "slotSpin");
    reels_->reel(0).spin();
    for (int index = 1; index < reels_->count(); ++index)
        host().RunInTime(this, DELAY_REEL_START * index, [this, index] { reels_->reel(index).spin(); });
}

void UlderbyBonus5::onReply(const Value& answer) {
    ++step;
    reply_ = answer;
    symbols_.clear();
    for (int index = 0; index < reels_->count(); ++index)
        symbols_.push_back(answer["data"]["w"][index].integer());
    stopReels();
}

// The reels stop 1 s, 1.3 s and 1.6 s after the reply. Even an immediate reply thus leaves time
// for the last reel, which starts 0.3 s after the pull, to be spinning before it is stopped.
void UlderbyBonus5::stopReels() {
    for (int index = 0; index < reels_->count(); ++index)
        host().RunInTime(this, DELAY_STOPPING + DELAY_REEL_STOP * index,
                         [this, index] { reels_->reel(index).stop(symbols_.at(index)); });
}

// Compares the text of the whole `w` list, which onReply reads symbol by symbol.
bool UlderbyBonus5::isJackpot() const {
    return reply_["data"]["w"].text() == JACKPOT_COMBINATION;
}

// Needs `reply_`, which is set before the stops are scheduled. A pull without a win leaves the
// total and the display as they are.
void UlderbyBonus5::updateData() {
    pullWin_ = reply_["data"].numberAt("win", 0);
    if (pullWin_ > 0) {
        totalWin_ += pullWin_;
        showTotal();
        host().SoundPlayInGroup(CSoundsList::GROUP_HUD, isJackpot() ? "jackpot" : "win");
        showPullWin();
    }
    // `step` has already risen for this pull: after the fifth reply it is 6, which exceeds 5 and
    // ends the game.
    if (step > COUNT_INITIAL_SPINS)
        finish();
    else
        armLever(true);
}

void UlderbyBonus5::showTable() {
    switchDisplay(DISPLAY_TABLE, false, {});
}

void UlderbyBonus5::showPullWin() {
    switchDisplay(DISPLAY_WIN, true, host().currency() + NumberAnimation::TruncToString2(pullWin_, true));
}

// Changes the frame while the mask is nearly shut, so the swap is hidden. `winText` is used only
// when `winShown` is true, and is captured by value because the callback runs after the caller's
// string is gone.
void UlderbyBonus5::switchDisplay(int frame, bool winShown, const std::string& winText) {
    DisplayObject& mask = display().child("mcMask");
    tween(this, mask, TIME_DISPLAY_SWITCH_HALF).scaleX(MASK_CLOSED).then([this, frame, winShown, winText] {
        display().gotoAndStop(frame);
        auto& field = display().child<TextField>("txtWin");
        if (winShown)
            field.setText(winText);
        field.setVisible(winShown);
        tween(this, display().child("mcMask"), TIME_DISPLAY_SWITCH_HALF).scaleX(1);
    });
}

void UlderbyBonus5::finish() {
    // The amount for the outro is the server's sum, not the `totalWin_` added up here for the
    // meter.
    win = reply_["data"].numberAt("summ", 0);
    balance = reply_.numberAt("balance", NOT_A_NUMBER);
    BitmapTextField& text = bitmapText(outro_->popup(), "txtWinBonusGame");
    // Clears the figure before the pop-up appears, since the count in showOutro starts from 0.
    text.setText(host().currency() + "0");
    host().RunInTime(this, DELAY_OUTRO_POPUP_SHOW, [this] { showOutro(); });
}

void UlderbyBonus5::showOutro() {
    outro_->show();
    addPart<NumberAnimation>(bitmapText(outro_->popup(), "txtWinBonusGame"), TIME_WIN_TICKING, host().currency())
        .setValue(0, win);
}

} // namespace solvenna::engine
