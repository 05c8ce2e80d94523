#include "engine/slot/win/CSlotWinController.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/EngineCore.h"
#include "engine/core/complexani/CParamsAniContainer.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/controller/CSlotSoundsController.h"
#include "engine/slot/controller/SlotHudController.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/vo/GameParams.h"
#include "engine/slot/win/CHaskivoLines.h"
#include "engine/slot/win/CMirthwoldLines.h"
#include "engine/slot/win/simple/AnimationController.h"
#include "engine/slot/win/winanimation/COverAnimation.h"
#include "engine/slot/win/winanimation/CWinAnimation.h"
#include "platform/core/Loop.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr int MAX_MULTIPLIER = 5;
/// The symbols turn grey meanwhile.
constexpr Seconds EXPANDING_PASS_DELAY = 600ms;
/// Longer than a feature takes to show what it does before it gives the go signal itself.
constexpr Seconds UNSHOWN_WIN_TIME = 10s;
/// This badge comes to the player as a coupon.
constexpr std::string_view COUPON_BADGE = "WonAPlayLine";

struct SecondWinSet {
    bool due = false;
};

} // namespace

bool& CSlotWinController::isAnimRemove() {
    return gameState<SecondWinSet>().due;
}

CSlotWinController::CSlotWinController(CSlots& reelsView, Container& extraAniLayer)
    : reelsView_(reelsView), extraAniLayer_(extraAniLayer) {}

int CSlotWinController::ProcessMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::IS_WIN_PAUSED))
        return shared().isWinPaused;
    if (msg.isAnyOf(BonusGameHolderMessages::START, MessagesVO::START_SLOTS, MessagesVO::START_BONUS,
                    MessagesVO::START_FREE_ROTAION, MessagesVO::END_FREE_ROTATION))
        goSignal_.cancel();

    if (msg.is(DESTROY)) {
        RemoveSelf();
    } else if (const bool* endOfSpin = msg.as(MessagesVO::LAST_REEL_STOPED)) {
        lastReelStoped(*endOfSpin);
    } else if (msg.isAnyOf(MessagesVO::START_SLOTS, MessagesVO::UPDATE_MAIN_BALANCE, MessagesVO::END_FREE_ROTATION)) {
        if (msg.is(MessagesVO::START_SLOTS))
            expandingPassStart_.cancel();
        multiplier_ = 1;
        updateMultipleFuture();
    } else if (msg.is(CREATE_NEW_WIN_LINES)) {
        CreatePseudoLines();
    } else if (msg.is(MessagesVO::FROM_CLIENT_LOCK_SPACE)) {
        shared().isWinPaused = true;
    } else if (msg.is(MessagesVO::FROM_CLIENT_UNLOCK_SPACE)) {
        shared().isWinPaused = false;
        // A feature that still holds the display starts it itself once it is done: a window of the lobby closing
        // is no leave for the win display to run under the feature.
        if (SendMessageExclude(MessagesVO::IS_WIN_PAUSED) == 0)
            SendMessageExclude(CWinAnimation::START_INIT);
    } else if (msg.is(MessagesVO::FROM_CLIENT_JACKPOT_COLLECT)) {
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_REGULAR_SPIN);
    } else {
        return 0;
    }
    return 1;
}

void CSlotWinController::lastReelStoped(bool endOfSpin) {
    if (SendMessageExclude(FeatureQuestions::SILENCES_WIN_SOUND) != 1)
        CSlotSoundsController::checkWinTypeSound();
    announceBigWin();
    multiplier_ = std::min(multiplier_ + 1, MAX_MULTIPLIER);
    const bool isShowing = presentResult();
    if (endOfSpin)
        shared().IsRotating = false;
    reportToLobby();
    if (!endOfSpin)
        return;
    SendMessageExclude(MessagesVO::END_SLOTS);
    if (!isShowing && awaitsGoSignal())
        awaitGoSignal();
}

/// A feature may give the go signal itself once it has shown what it does, or hold the end of the spin meanwhile.
void CSlotWinController::awaitGoSignal() {
    goSignal_.replace(callLater(this, UNSHOWN_WIN_TIME, [this] {
        if (!awaitsGoSignal() || shared().IsRotating)
            return;
        if (shared().isWinPaused || SendMessageExclude(MessagesVO::IS_WIN_PAUSED) != 0)
            return awaitGoSignal();
        SendMessageExclude(BonusGameHolderMessages::START);
    }));
}

/// After a win, auto and free spins go on, and a bonus that the spin names starts, at the go signal that the win
/// display gives when it ends. A spin with a win or a bonus but neither win nor bonus symbols has no display, and the
/// signal comes a while after the spin's end, unless a feature has given it by then.
bool CSlotWinController::awaitsGoSignal() const {
    if (shared().IsBonusStarted)
        return false;
    if (Checker::isWin())
        return true;
    // A run of free spins keeps its own bonus, which the go signal does not start.
    return !Checker::isAnyFreeRotationActive() && Checker::isBonusGame() &&
           !SlotHudController::spinEndsWithReels(params());
}

/// The simple display and a cascade announce it themselves, when they end.
void CSlotWinController::announceBigWin() {
    if (params().animationType != AnimationTypes::DEFAULT || params().isCascading() || Checker::hasRespin())
        return;
    if (CSlotSoundsController::processBigWins(serverInterface().GetJackpotWin() > 0))
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
}

/// Whether a win display, or the pass that leads to one, is to show the result.
bool CSlotWinController::presentResult() {
    ReelCells cells;
    SendMessageExclude(SlotReelsMessages::FILL_ITEMS, &cells);
    sounds().StopGroup(CSoundsList::GROUP_SPIN);
    if (winDisplay_)
        winDisplay_->RemoveSelf();

    CSlotGameServerInterface& server = serverInterface();
    if (!server.GetWinPosition().empty() || !server.GetBonusPosition().empty()) {
        updateMultipleFuture();
        if (shared().IsBonusStarted)
            return false;
        const bool isShown = createWinAnimation(cells);
        setStateAnimations(CParamsAniContainer::PRE_WIN);
        return isShown;
    }
    if (!server.GetPseudo().empty()) {
        CreatePseudoLines();
        return true;
    }
    setStateAnimations(server.GetWin() > 0 ? CParamsAniContainer::WIN : CParamsAniContainer::IDLE);
    return false;
}

/// False if the game's kind of display shows no wins.
bool CSlotWinController::createWinAnimation(const ReelCells& cells) {
    if (params().animationType == AnimationTypes::DEFAULT) {
        const auto display = make<CWinAnimation>(cells);
        COverAnimation* overlay = params().BigSymbol.empty() ? nullptr : &Add<COverAnimation>(*display);
        show(display);
        if (overlay && display->isExpanding)
            overlay->RemoveSelf();
    } else if (params().hasSimpleWinDisplay()) {
        show(make<AnimationController>(cells, *reelsView_));
    } else {
        return false;
    }
    return true;
}

void CSlotWinController::show(const Ref<CModule>& display) {
    winDisplay_ = display;
    Add(display, this);
}

void CSlotWinController::CreatePseudoLines() {
    SendMessageExclude(CWinAnimation::DESTROY);
    SendMessageExclude(CLinesMessages::HIDE_LINES);
    isAnimRemove() = true;
    serverInterface().SwitchWinPosition();
    if (hasAsset(CHaskivoLines::FEATURE_CLASS_NAME)) {
        Add<CHaskivoLines>(*reelsView_, *extraAniLayer_);
        return;
    }
    expandingPassStart_.replace(callLater(this, EXPANDING_PASS_DELAY, [this] { Add<CMirthwoldLines>(); }));
    SendMessageExclude(SlotReelsMessages::GRAY_SCALE_SYMBOLS);
}

void CSlotWinController::updateMultipleFuture() {
    if (!hasAsset("multipleFeature"))
        return;
    SendMessageExclude(MultiplyFeatureMessages::UPDATE_FEATURE, multiplier_);
    SendMessageExclude(SlotMoverMessages::UPDATE_MULTIPLE_COUNT, multiplier_);
}

void CSlotWinController::reportToLobby() {
    LobbyDataSender::from(this, &LobbyDataSender::sendUpCommonInfo);

    CSlotGameServerInterface& server = serverInterface();
    const std::string badges = EngineCore::state().testLaunch ? "" : std::exchange(server.Badges, {});
    // A new level's coupon takes the place of every badge.
    const bool hasLevelCoupon = server.coupon.IsCoupon() && server.GlobalLevelChanged;
    const bool sendsCoupon =
        hasLevelCoupon || (server.coupon.IsCoupon() && ArrayUtils::contains(split(badges, ","), COUPON_BADGE));
    const bool sendsBadges = !hasLevelCoupon && !badges.empty() && badges != COUPON_BADGE;

    // Only the lobby ends the hold, and it may do so from inside the event.
    if (!badges.empty() && (sendsCoupon || sendsBadges))
        shared().isWinPaused = true;
    if (sendsCoupon)
        LobbyDataSender::from(this, &LobbyDataSender::sendUpCoupon, hasLevelCoupon ? "new_level" : "badge",
                              std::exchange(server.coupon, {}));
    if (sendsBadges)
        LobbyDataSender::from(this, &LobbyDataSender::sendUpBadges, badges);
}

} // namespace solvenna::engine
