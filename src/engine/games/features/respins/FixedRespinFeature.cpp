/*
 * Plays a run of respins, one server step at a time. beginRun notes the step and the bonus key,
 * startRespinAfterAnimations asks for the step, and responseRecieved stores the total, moves to
 * the next step and announces the spin. The server's counter ends the run; the configured number
 * is only displayed. The last reply merely raises a flag, and endSlots then clears the display and
 * sends END.
 */
#include "engine/games/features/respins/FixedRespinFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/RunStart.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/freerotation/RunArt.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/vo/GameParams.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace solvenna::engine {

FixedRespinFeature::FixedRespinFeature(const FeatureContext& context)
    : _reelsView(context.reelsView), _numberOfRespins(gameParams().numberOfRespins), _bonusId(context.bonusId) {}

void FixedRespinFeature::init() {
    RespinFeature::init();
    if (!isOwnBonusPending())
        return;
    lockBuyButton(true);
    // Steps count from 1, so a lastStep of 0 still begins at the first.
    beginRun(std::max(slotServer().lastStep, 1));
}

int FixedRespinFeature::ProcessMessage(const Envelope& msg) {
    if (!msg.is(BonusGameHolderMessages::START))
        return RespinFeature::ProcessMessage(msg);
    // In auto play the HUD hears the signal first, and may have started the step with it.
    if (!awaitsStep())
        startRespinAfterAnimations();
    return 1;
}

/// Its steps are not named as a respin of their own, so only a plain respin is the other mode's.
bool FixedRespinFeature::isOwnKindPending() const {
    return !Checker::hasRespin() || Checker::hasFixedRespin();
}

bool FixedRespinFeature::isOwnBonusPending() const {
    return slotServer().GetBonusId() == _bonusId;
}

Value FixedRespinFeature::restoreRecord() const {
    return isOwnBonusPending() ? RunStart::restoreRecord() : Value();
}

void FixedRespinFeature::beginRun(int step) {
    _step = step;
    // A key that is not empty marks a run in progress, and startRespinAfterAnimations then begins
    // no new one.
    _bonusKey = slotServer().GetBonusKey();
    _respinsStarted = true;
    lastStepAnswered_ = false;
    initAnimations();
}

void FixedRespinFeature::initAnimations() {
    // The info clip is left out where another display is in use, and a repeated call keeps the one
    // that stands.
    if (gameParams().useNewRespinsHud || usesCommonTable() || _mcInfo)
        return;
    _mcInfo = findAsset("RespinInfo");
    if (!_mcInfo)
        return;
    showText(_mcInfo.get(), "txtCurrent", concat(_step));
    showText(_mcInfo.get(), "txtMax", concat(_numberOfRespins));
    addChild(_mcInfo);
    if (shared().isMobile())
        _mcInfo->setY(_reelsView->getReelPos(1).y);
}

void FixedRespinFeature::removeAnimations() {
    takeDown(_mcInfo);
}

void FixedRespinFeature::prepareRespin() {
    chooseReels(CSlots::Width(), [](int reel) {
        // One symbol other than ID_SYMBOL is enough to choose a reel; a window filled with
        // ID_SYMBOL leaves it out.
        return std::ranges::any_of(CSlots::windowOf(slotServer().GetWheel(), reel),
                                   [](int symbol) { return symbol != ID_SYMBOL; });
    });
}

void FixedRespinFeature::showPopup(Callback onEnd) {
    // The flag is set only when the step is below 2, so a run resumed at a later step shows no
    // intro and leaves the flag alone. A popup that is not shown does not pass onEnd on.
    if (_step < 2 && !std::exchange(_introPopupShowed, true))
        RespinFeature::showPopup(std::move(onEnd));
}

void FixedRespinFeature::startRespin(const Message<Value>* /*delegate*/) {
    // After a spin with a win, the step waits for BonusGameHolderMessages::START instead.
    if (slotServer().GetWin() == 0)
        startRespinAfterAnimations();
}

void FixedRespinFeature::startRespinAfterAnimations() {
    // The key is empty before the first step and after the last reply. A run then begins only if
    // this feature's bonus is pending.
    if (_bonusKey.empty()) {
        if (!isOwnBonusPending())
            return;
        beginRun(1);
    }
    // Raised before the request, so that a START that comes ahead of the reply does not ask for
    // the step twice.
    awaitsStep_ = true;
    spinStep(_bonusKey, _step);
}

void FixedRespinFeature::responseRecieved(const Value& reply) {
    awaitsStep_ = false;
    // _step is still the step just answered: the reply to step 3 shows 3, and the increment below
    // makes 4 the next request.
    showText(_mcInfo.get(), "txtCurrent", concat(_step));
    parseStep(reply);
    slotServer().SetFreeSpinsTotalWin(reply.numberAt("summ", 0));
    ++_step;
    lastStepAnswered_ = reply["counter"].integer() <= 0;
    if (lastStepAnswered_)
        _bonusKey.clear();
    else // The spin has cleared it, and it is how the HUD knows that the run goes on.
        slotServer().SetBonusId(_bonusId);
    // Goes out last, so that its receivers find the new total and bonus id in place.
    SendMessageExclude(MessagesVO::GOT_SPIN);
}

void FixedRespinFeature::endSlots() {
    // Reading the flag also clears it, so the run ends once, and the end of any earlier spin does
    // nothing here.
    if (!std::exchange(lastStepAnswered_, false))
        return;
    removeAnimations();
    announceEnd();
    _step = 0;
    // With the intro flag down, the next run can show its popup again.
    _respinsStarted = _introPopupShowed = false;
}

void FixedRespinFeature::announceEnd() {
    SendMessageToAll(END);
}

} // namespace solvenna::engine
