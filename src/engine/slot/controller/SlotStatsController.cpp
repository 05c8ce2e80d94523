/*
 * Turns messages into changes of the HUD's numbers. init builds whatever texts the art has and
 * fills them; after that ProcessMessage drives the updates, trying its own cases first, then the
 * win messages, then the account messages. Win and balance are counters that run to a target,
 * while stake, lines and auto spins are labels kept in a map by name, so a write to a missing one
 * does nothing. A win goes through payWin, showWinTxts and setWinTxts, and collected_, cascade_
 * and lobbyBalance_ remember between messages what has been shown and reported.
 */
#include "engine/slot/controller/SlotStatsController.h"

#include "engine/Tweens.h"
#include "engine/basecore/CFunctions.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/core/components/WinTexts.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/controller/hud/Stake.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotControllerMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/view/SlotHudView.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/display/Snapshot.h"
#include "platform/text/MoneyFormatter.h"

#include <cmath>

namespace solvenna::engine {

namespace {

constexpr std::string_view TXT_WIN = "TxtWin";
constexpr std::string_view TXT_WIN_ANIM = "TxtWinAnim";
constexpr std::string_view TXT_BALANCE = "TxtBalance";
constexpr std::string_view TXT_JACKPOT = "TxtJackpot";
constexpr std::string_view TXT_FULL_BET = "TxtFullBet";
constexpr std::string_view TXT_BET = "TxtBet";
constexpr std::string_view TXT_LINE_BET = "TxtLineBet";
constexpr std::string_view TXT_LINES = "TxtLines";
constexpr std::string_view TXT_LINES_LABEL = "txtLinesLabel";
constexpr std::string_view TXT_LINES_6 = "TxtLines6";
constexpr std::string_view TXT_LINES_7 = "TxtLines7";
constexpr std::string_view TXT_AUTO_STOP = "TxtAutoStop";
constexpr std::string_view TXT_AUTO_STOP_DIS = "TxtAutoStopDis";

/// How long the last win stays readable once the reels are off again.
constexpr Seconds WIN_LINGER_TIME = 1200ms;
constexpr Seconds JACKPOT_COUNT_TIME = 10s;
/// The jackpot starts this far below its value, so that it is seen to grow.
constexpr double JACKPOT_RUN_UP = 100;

// The time has to be set before update starts the count. The call without an argument follows, so
// that a later update made directly, as in setWinTxts, does not run on the time given here.
void countTo(UpdatableWinText& text, double value, Seconds time) {
    text.setShowTime(time);
    text.update(value);
    text.setShowTime();
}

/// An endless run counts down like any other, from a number that would mean nothing to the player.
std::string autoSpinsText(int left) {
    // The limit is half of the endless number, not the number itself, because the count falls with
    // the run: the sign stays until half of it has been used up.
    return left > ENDLESS_AUTO_SPINS / 2 ? "∞" : concat(left);
}

} // namespace

SlotStatsController::SlotStatsController(SlotHudView& view) : view_(view) {}

void SlotStatsController::init() {
    // A failure here is logged and goes no further. Texts made before it stay in use, and those
    // not reached stay null or out of the map, which the other methods check for.
    try {
        makeTexts();
        updateTxt();
        // Sets the start of the run that countJackpot then makes. A jackpot of 5000 begins at
        // 4900; one of 60 would begin at -40, so it is lifted to 0.
        showJackpot(std::max(0.0, serverInterface().GetJackpot() - JACKPOT_RUN_UP));
        countJackpot(serverInterface().GetJackpot());
        // Reaches direct children of the HUD only. The labels get the same setting in makeLabel.
        for (const auto& child : view_->hud().children())
            if (child->as<TextField>())
                child->setPointerEnabled(false);
    } catch (const std::exception& error) {
        logLine(concat("[ERROR] The HUD's texts: ", error.what()));
    }
}

void SlotStatsController::makeTexts() {
    Clip& hud = view_->hud();
    makeWinCounter(true);
    if (auto* clip = hud.find<Clip>(TXT_WIN_ANIM))
        animatedWin_ = updater().add<AnimatedWinText>(*clip, params().WinPerfixInAnimatedWinText);
    balance_ = makeCounter(TXT_BALANCE, true);
    if (balance_)
        balance_->set(serverInterface().GetBalance());

    makeLabel(hud, TXT_FULL_BET, true);
    for (const auto name : {TXT_JACKPOT, TXT_LINES, TXT_LINES_LABEL, TXT_LINES_6, TXT_LINES_7, TXT_LINE_BET, TXT_BET})
        makeLabel(hud, name);
    for (const auto name : {TXT_AUTO_STOP, TXT_AUTO_STOP_DIS})
        makeLabel(view_->controls(), name);
    // Within this class only setAutoSpinCounterState makes the counter visible again.
    hideAutoSpinCounter();
}

// A label that cannot be made gets no map entry, and write and setLabelVisible then pass over it.
// The map keeps the name as a view, so it must outlive the controller, as the constants above do.
void SlotStatsController::makeLabel(Container& parent, std::string_view name, bool squeezed) {
    if (const auto label = BitmapTextField::initBitmapText(parent, name, squeezed)) {
        // Some lie on a button.
        label->bitmapText().setPointerEnabled(false);
        label->disposeWith(this);
        labels_[name] = label;
    }
}

// Null if the field could not be made, so every user of the result tests it first.
UpdatableWinText* SlotStatsController::makeCounter(std::string_view name, bool squeezed) {
    const auto field = BitmapTextField::initBitmapText(view_->hud(), name, squeezed);
    return field ? &updater().add<UpdatableWinText>(field, IWinText::FULL_TYPE) : nullptr;
}

// lendWinText calls this again for a new counter, so the setting for fractions belongs here and
// not in makeTexts.
void SlotStatsController::makeWinCounter(bool squeezed) {
    win_ = makeCounter(TXT_WIN, squeezed);
    if (win_)
        win_->fractionsDisabled = true;
}

void SlotStatsController::write(std::string_view name, const std::string& text) {
    if (const auto label = labels_.find(name); label != labels_.end())
        label->second->setText(text);
}

void SlotStatsController::setLabelVisible(std::string_view name, bool visible) {
    if (const auto label = labels_.find(name); label != labels_.end())
        label->second->setVisible(visible);
}

void SlotStatsController::updateTxt() {
    const auto& server = serverInterface();
    // The stake carries the currency on the web only, whereas showJackpot puts it before the
    // jackpot everywhere.
    const std::string currency = shared().isWeb() ? shared().CasinoConfig->Currency : "";
    for (const auto name : {TXT_BET, TXT_LINE_BET})
        write(name, currency + MoneyFormatter::getShort(server.GetCurrentBet()));
    write(TXT_FULL_BET, currency + MoneyFormatter::getFull(server.GetFullBet(), true));
    // Only the enabled twin is rewritten here. The disabled one gets its number in
    // setAutoSpinCounterState.
    write(TXT_AUTO_STOP, autoSpinsText(server.GetAutoStart()));
    // A ways game with a waysCount of 243 reads 243 WAYS, whatever the server's line count is.
    // TxtLines6 and TxtLines7 show the line count in either case.
    write(TXT_LINES, concat(params().IsWays ? params().waysCount : server.GetLinesCount()));
    write(TXT_LINES_LABEL, params().IsWays ? "WAYS" : "LINES");
    for (const auto name : {TXT_LINES_6, TXT_LINES_7})
        write(name, concat(server.GetLinesCount()));
}

// One twin alone counts as no counter, since the enabled and the disabled text are swapped against
// each other.
bool SlotStatsController::hasAutoSpinCounter() const {
    return labels_.contains(TXT_AUTO_STOP) && labels_.contains(TXT_AUTO_STOP_DIS);
}

void SlotStatsController::setAutoSpinCounterState(bool enabled) {
    if (!hasAutoSpinCounter())
        return;
    setLabelVisible(TXT_AUTO_STOP, enabled);
    setLabelVisible(TXT_AUTO_STOP_DIS, !enabled);
    write(TXT_AUTO_STOP_DIS, autoSpinsText(serverInterface().GetAutoStart()));
}

void SlotStatsController::hideAutoSpinCounter() {
    if (hasAutoSpinCounter())
        for (const auto name : {TXT_AUTO_STOP, TXT_AUTO_STOP_DIS})
            setLabelVisible(name, false);
}

// Cases with a second condition, such as SHOW_LINES, fall through to the later handlers when it
// fails. Messages handled directly here return 0; those taken by one of the two helpers return 1.
int SlotStatsController::ProcessMessage(const Envelope& msg) {
    // The payload is itself an optional: the pointer tells whether this is the message, and the
    // value inside whether the text is being given back or taken away.
    if (const auto* amount = msg.as(USE_TXT_WIN_TEXTFIELD)) {
        lendWinText(*amount);
    } else if (const bool* visible = msg.as(VISIBLE)) {
        for (const auto name : {TXT_FULL_BET, TXT_LINES, TXT_LINE_BET})
            setLabelVisible(name, *visible);
        setWinTxtsVisible(*visible);
    } else if (msg.is(MessagesVO::END_FREE_ROTATION) && win_) {
        win_->set(0);
    } else if (msg.is(MessagesVO::SHOW_LINES) && isWinUnpaid()) {
        // A change of stake removes the win display, which may not have come to counting the win yet.
        showWinnings();
    } else if (msg.is(MessagesVO::END_SLOTS)) {
        settleLoss();
    } else {
        return takeWinMessage(msg) || takeAccountMessage(msg);
    }
    return 0;
}

bool SlotStatsController::takeWinMessage(const Envelope& msg) {
    if (msg.is(SHOW_WININGS)) {
        showWinnings();
    } else if (const auto* time = msg.as(SHOW_WIN_IN_TIME)) {
        // The balance and the win number get the same time, so that they arrive together.
        payWin(*time);
        showWinInTime(*time);
    } else if (const double* extra = msg.as(SHOW_EXTRA_WININGS)) {
        // The extra amount is only displayed: neither the balance nor the lobby is touched here.
        showWinTxts();
        if (win_)
            win_->update(*extra, true);
        if (animatedWin_)
            animatedWin_->update(*extra, true);
    } else if (msg.isAnyOf(COLLECT_WININGS, MessagesVO::START_SLOTS)) {
        // START_SLOTS asks for the collect in any case, while COLLECT_WININGS is passed over as
        // long as there is a respin. collectWinTxts may still refuse both.
        if (msg.is(MessagesVO::START_SLOTS) || !Checker::hasRespin())
            collectWinTxts();
    } else if (const bool* keep = msg.as(DO_NOT_COLLECT_WINS)) {
        doNotCollect_ = *keep;
    } else if (msg.isAnyOf(SlotReelsMessages::HIDE_SLOTS, SlotReelsMessages::SHOW_SLOTS)) {
        // With another animation type the message changes nothing, but it still counts as taken.
        if (params().animationType == AnimationTypes::DEFAULT)
            msg.is(SlotReelsMessages::HIDE_SLOTS) ? hideWinTxts() : showWinTxts();
    } else {
        return false;
    }
    return true;
}

bool SlotStatsController::takeAccountMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::FROM_CLIENT_BALANCE_UPDATE)) {
        // The session has it already, and the HUD may have paid for the next auto spin out of it.
        lobbyBalance_ = serverInterface().GetBalance();
        // Counted but not announced, as the lobby would only get its own number back. Noting it in
        // lobbyBalance_ also stops isWinUnpaid from seeing this balance as news.
        countBalance(*lobbyBalance_);
    } else if (msg.isAnyOf(MessagesVO::UPDATE_MAIN_BALANCE, MessagesVO::UPDATE_HUD_BALANCE)) {
        announceBalance(serverInterface().GetBalance());
    } else if (const double* shown = msg.as(MessagesVO::SET_HUD_BALANCE)) {
        // The lobby is told the amount in the message, which need not be the server's balance.
        announceBalance(*shown);
    } else if (const double* jackpot = msg.as(MessagesVO::FROM_CLIENT_JACKPOT_UPDATE)) {
        countJackpot(*jackpot);
    } else if (msg.isAnyOf(JACKPOT_SHOW, JACKPOT_HIDE)) {
        setLabelVisible(TXT_JACKPOT, msg.is(JACKPOT_SHOW));
    } else if (msg.isAnyOf(MessagesVO::CHANGE_TEXT, SlotControllerMessages::START_FREE_SPINS_FROM_LOBBY)) {
        updateTxt();
    } else {
        return false;
    }
    return true;
}

// Leaves out the displays that the art lacks, so callers can loop without a null test. The list
// may be empty.
std::vector<IWinText*> SlotStatsController::winTexts() const {
    std::vector<IWinText*> texts{win_.get(), animatedWin_.get()};
    std::erase(texts, nullptr);
    return texts;
}

void SlotStatsController::setWinTxtsVisible(bool visible) {
    for (IWinText* text : winTexts())
        text->setVisible(visible);
}

void SlotStatsController::showWinTxts() {
    // Without this, collectWinTxts would return early and the new win would stay on display.
    // Hiding the texts does not change the flag.
    collected_ = false;
    setWinTxtsVisible(true);
}

void SlotStatsController::setWinTxts() {
    // On an answer of 1 only the plain counter moves, and the animated text is left alone.
    if (SendMessageExclude(ExtraFixedRespinFeatureMessages::UPDATE_WIN) == 1) {
        if (win_)
            win_->update(serverInterface().GetWin());
    } else if (params().isCascading()) {
        showCascadeStep();
    } else {
        for (IWinText* text : winTexts())
            text->update(serverInterface().GetWin());
    }
}

/// The server's balance holds the whole chain's win from the start, so the steps still to come are kept out of it.
void SlotStatsController::showCascadeStep() {
    // On the first step GetWin is taken as the whole chain's win and getFirstWin as the part to
    // show; on later steps GetWin is added as that step's own. With a balance of 1000, a chain of
    // 30 and a first win of 10, the HUD shows a win of 10 and a balance of 1000 - 30 + 10 = 980. A
    // second step of 20 brings them to 30 and 1000.
    const auto& server = serverInterface();
    if (cascade_)
        cascade_->shownWin += server.GetWin();
    else
        cascade_ = Cascade{server.GetWin(), server.getFirstWin()};
    for (IWinText* text : winTexts())
        text->update(cascade_->shownWin);
    if (!shared().IsFreeRotating)
        countBalance(server.GetBalance() - cascade_->totalWin + cascade_->shownWin);
}

void SlotStatsController::showWinnings() {
    payWin(COUNT_TIME);
    showWinTxts();
    setWinTxts();
}

void SlotStatsController::showWinInTime(Seconds time) {
    showWinTxts();
    if (win_)
        countTo(*win_, serverInterface().GetWin(), time);
    // The given time governs the plain counter only.
    if (animatedWin_)
        animatedWin_->update(serverInterface().GetWin());
}

void SlotStatsController::collectWinTxts() {
    // After one collect, further calls do nothing until showWinTxts or a returned win text clears
    // collected_. While doNotCollect_ is set, the table win and the cascade's sums stay as well.
    if (collected_ || doNotCollect_)
        return;
    serverInterface().SetTableWin({});
    collected_ = true;
    // If the sums were kept, the next chain's first win would be added to the old ones instead of
    // starting afresh.
    cascade_.reset();
    for (IWinText* text : winTexts()) {
        if (params().decreasingWins)
            text->collect();
        else if (shared().IsRotating)
            text->collectWithPause(WIN_LINGER_TIME);
        else
            text->set(0);
    }
}

void SlotStatsController::lendWinText(std::optional<double> returnedAmount) {
    // The old counter goes in both cases, so a return never leaves two on the same field. win_ is
    // already empty when RemoveSelf runs.
    if (win_)
        std::exchange(win_, {})->RemoveSelf();
    if (!returnedAmount)
        return;
    // Lets the next collect clear the amount that is put back here.
    collected_ = false;
    makeWinCounter(false);
    if (win_)
        win_->set(*returnedAmount);
}

// True for an idle game whose win display was collected before the lobby heard of the resulting
// balance. An empty lobbyBalance_ differs from every number, so a win also counts as unpaid if
// nothing was ever reported.
bool SlotStatsController::isWinUnpaid() const {
    return collected_ && !shared().IsRotating && !Checker::isBonusGame() && serverInterface().GetWin() > 0 &&
           lobbyBalance_ != serverInterface().GetBalance();
}

/// Moves the spin's win into the shown balance, unless something else is going to.
void SlotStatsController::payWin(Seconds time) {
    if (isBalanceHeld())
        return;
    // In a cascade showCascadeStep moves the shown balance step by step, but the lobby gets the
    // full balance at once.
    if (!params().isCascading())
        countBalance(serverInterface().GetBalance(), time);
    tellLobby(serverInterface().GetBalance());
}

/// A lost spin has no win display to bring the reply's balance. That differs from the shown one if the lobby sent a
/// balance while the spin was on its way.
void SlotStatsController::settleLoss() {
    const double balance = serverInterface().GetBalance();
    // Compares the counter's target and not the number on display, so a count still on its way to
    // the right balance is not taken for a difference. Without a balance text nothing is
    // announced.
    const bool isAdrift = balance_ && std::abs(balance_->target() - balance) > CFunctions::EPS;
    if (isAdrift && !Checker::isWin() && !Checker::isBonusGame() && !isBalanceHeld())
        announceBalance(balance);
}

// The other modules are asked first, on each call. Any answer but 0 holds the balance, as do free
// rotation and the shared lock.
bool SlotStatsController::isBalanceHeld() {
    return SendMessageExclude(CCollectFeaturePopupHandlerMessages::IS_COLLECTED) != 0 || shared().IsFreeRotating ||
           shared().isLockBalance;
}

void SlotStatsController::countBalance(double balance, Seconds time) {
    if (balance_)
        countTo(*balance_, balance, time);
}

void SlotStatsController::announceBalance(double balance) {
    countBalance(balance);
    tellLobby(balance);
}

void SlotStatsController::tellLobby(double balance) {
    lobbyBalance_ = balance;
    LobbyDataSender::from(this, &LobbyDataSender::sendUpBalanceInfo, balance);
}

void SlotStatsController::countJackpot(double jackpot) {
    if (!labels_.contains(TXT_JACKPOT))
        return;
    // Each step stores its value in jackpotValue, so an update in the middle of a count goes on
    // from the number on show. If 5200 arrives while a run from 4900 to 5000 stands at 4950, the
    // new run goes from 4950 to 5200.
    jackpotCount_.replace(tween(this, JACKPOT_COUNT_TIME)
                              .range(jackpotValue, jackpot, [this](double value) { showJackpot(value); })
                              .linear());
}

void SlotStatsController::showJackpot(double jackpot) {
    jackpotValue = jackpot;
    write(TXT_JACKPOT, shared().CasinoConfig->Currency + MoneyFormatter::getFull(jackpot));
}

} // namespace solvenna::engine
