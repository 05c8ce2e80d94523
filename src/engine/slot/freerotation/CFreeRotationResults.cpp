/*
 * Shows the totals of a finished run, then closes the mode through payOut. The constructor reads
 * the amounts and clears the shared free-spin flags; init shows the pop-up, or schedules the same
 * onContinue when there is no art, so the payout does not depend on the clip. The end sound plays
 * in the ambient group, so stopping that group silences it too, and its length sets the pace at
 * which the amounts count up.
 */
#include "engine/slot/freerotation/CFreeRotationResults.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/freerotation/CFreeRotationBG.h"
#include "engine/slot/freerotation/RunArt.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr Seconds FADE_TIME = 0.5s;
constexpr Seconds SILENT_COUNT_TIME = 1s;
/// The amounts arrive a little before the end sound is over.
constexpr double COUNT_SHARE_OF_SOUND = 0.9;

Seconds countUpTimeForWinning(std::string_view endSound) {
    const Seconds length = sounds().GetSoundTime(endSound);
    // A 4 s sound gives a count of 3.6 s; a reported length of zero gives 1 s.
    return length > 0s ? length * COUNT_SHARE_OF_SOUND : SILENT_COUNT_TIME;
}

} // namespace

CFreeRotationResults::CFreeRotationResults(const Value& doc, bool isGiftRotations, int bonusId)
    : baseWin_(doc.numberAt("gamewin", 0)),
      totalWin_(doc.numberAt("summ", 0)),
      isGift_(isGiftRotations),
      bonusId_(bonusId) {
    shared().IsFreeRotating = shared().IsFreeRotationActive = false;
}

void CFreeRotationResults::init() {
    // The gift clip is optional: a gift run in a game without it uses the common one.
    popup_ = findAsset(isGift_ && hasAsset("GiftRotationResults") ? "GiftRotationResults" : "FreeRotationResults");
    if (popup_)
        ShowResult();
    else // Not within this call: the run has yet to announce its end, which disables the HUD.
        skipWait("the results of free spins", this, [this] { onContinue(); });
    sounds().StopGroup(CSoundsList::GROUP_FREE_SPIN_AMBIENT);
    sounds().PlayInGroup(CSoundsList::GROUP_FREE_SPIN_AMBIENT, getFreespinsEndSoundName());
}

void CFreeRotationResults::ShowResult() {
    addChild(popup_).gotoAndPlay(1);
    popup_->setVisible(true);
    popup_->setAlpha(0);
    tween(this, *popup_, FADE_TIME).alpha(1).linear();
    if (DisplayObject* next = popup_->find("BtnNext"))
        next->onClick(this, [this] { onContinue(); });
    showAmount("TxtWinBaseGame", baseWin_);
    // The total includes the win that started the run, so 150 with a base win of 20 shows 130
    // here.
    showAmount("TxtWinBonusGame", totalWin_ - baseWin_);
    showAmount("TxtWin", totalWin_);
}

void CFreeRotationResults::showAmount(std::string_view fieldName, double amount) {
    constexpr bool SHOW_ZERO = true;
    const Seconds countTime = countUpTimeForWinning(getFreespinsEndSoundName());
    const auto text = addWinText<UpdatableWinText>(updater(), popup_.get(), fieldName, countTime, SHOW_ZERO);
    if (!text)
        return;
    // Only a positive amount counts up, and only if the game's parameters ask for it. Zero is set
    // directly and still shown, because of SHOW_ZERO.
    if (gameParams().freespinsResultPopupIncreasingWin && amount > 0)
        text->update(amount);
    else
        text->set(amount);
}

std::string CFreeRotationResults::getFreespinsEndSoundName() const {
    // A sound made for this bonus comes first: the common name followed by the gift id or the
    // bonus number. It is enough that HasSound reports it or soundsMap lists it; otherwise the
    // common name is used, with the alternative postfix if the sound state asks for it.
    std::string own = concat(CSoundsList::FREE_SPIN_END, isGift_ ? std::string(GIFT_BONUS_ID) : concat(bonusId_));
    if (sounds().HasSound(own) || sounds().soundsMap.contains(own))
        return own;
    return concat(CSoundsList::FREE_SPIN_END,
                  CSoundsList::state().useFreeSpinSoundPostfix ? CSoundsList::FREE_SPIN_ALT_POSFIX : "");
}

int CFreeRotationResults::ProcessMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::START_SLOTS)) {
        // Leaves without payOut, unlike onContinue.
        RemoveSelf();
    } else if (msg.is(SlotReelsMessages::REELS_CLICKED)) {
        if (shared().isMobile() && popup_)
            onContinue();
    } else if (msg.is(MessagesVO::CHANGE_TEXT)) {
        // Clears the win animation, the lines and the background, but does not remove this module.
        StartDestroy();
    } else {
        return msg.is(IS_LIVE);
    }
    return 1;
}

void CFreeRotationResults::onContinue() {
    sounds().StopGroup(CSoundsList::GROUP_FREE_SPIN_AMBIENT);
    // The pop-up comes down before payOut sends its messages, and RemoveSelf comes last because
    // payOut still sends through this module.
    takeDown(popup_);
    payOut(*this);
    if (!sounds().PlayInGroup(CSoundsList::GROUP_HUD, CSoundsList::BUTTON_COLLECT_CLICK))
        sounds().PlayInGroup(CSoundsList::GROUP_HUD, CSoundsList::BUTTON_CLICK);
    RemoveSelf();
}

void CFreeRotationResults::payOut(CModule& sender) {
    sender.SendMessageExclude(MessagesVO::UPDATE_HUD_BALANCE);
    sender.SendMessageExclude(CExtraFreeRotationMessages::DESTROY);
    sender.SendMessageExclude(SlotStatsMessages::COLLECT_WININGS);
    // The coupon report goes out only for a run on a coupon and not on mobile; the two reports
    // after it do not depend on either.
    if (const Coupon& coupon = slotServer().coupon; coupon.IsCoupon() && !shared().isMobile())
        LobbyDataSender::from(sender, &LobbyDataSender::sendUpFreeSpinsCoupon, slotServer().GetFreeSpinsTotalWin(),
                              coupon);
    LobbyDataSender::from(sender, &LobbyDataSender::sendUpFreeSpinsFinished);
    LobbyDataSender::from(sender, &LobbyDataSender::sendUpBonusOrFreeSpinsEnd);
}

void CFreeRotationResults::StartDestroy() {
    if (std::exchange(IsDestroying, true))
        return;
    SendMessageExclude(CWinAnimationMessages::DESTROY);
    SendMessageExclude(CLinesMessages::HIDE_LINES);
    SendMessageExclude(CFreeRotationBG::START_DESTROY);
}

void CFreeRotationResults::dispose() {
    // If StartDestroy ran, the background has already been told to fade.
    if (!IsDestroying)
        SendMessageExclude(CFreeRotationBG::START_DESTROY);
    // A nonzero answer means that bonus spins claim the ambient group, so its sound is left
    // playing.
    if (SendMessageExclude(ClockFeatureMessages::IS_BONUS_SPINS) == 0)
        sounds().StopGroup(CSoundsList::GROUP_FREE_SPIN_AMBIENT);
    CModule::dispose();
}

} // namespace solvenna::engine
