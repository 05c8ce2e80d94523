/*
 * Plays one respin from message to message. PREPARE chooses the reels and plays the intro, START
 * sets the reels turning and asks the server for the step, and END_SLOTS closes the respin with
 * END. Three members carry state between these calls: the chosen reels until the spin starts, the
 * delegate until the reply, and a flag from the reply to the end of the spin.
 */
#include "engine/games/features/respins/RespinFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Checker.h"

namespace solvenna::engine {

namespace {

constexpr int STEP_OPTIONS = 1;

} // namespace

void RespinFeature::init() {
    _mcPopup = findAsset(FEATURE_CLASS_NAME);
    if (_mcPopup)
        _mcPopup->stop();
}

int RespinFeature::ProcessMessage(const Envelope& msg) {
    if (isOtherKindsStart(msg))
        return 0;
    if (msg.is(PREPARE)) {
        lockBuyButton(true);
        prepareRespin();
        showPopup();
    } else if (const auto* delegate = msg.as(START)) {
        startRespin(delegate->value_or(nullptr));
    } else if (msg.is(MessagesVO::END_SLOTS)) {
        endSlots();
    } else {
        // END is only listened to here, so it returns 0 like the messages that this class does not
        // know.
        refused_.process(msg);
        // Free and auto spins keep the button locked for themselves.
        if (msg.is(END) && !Checker::isFreeOrAutoSpin())
            lockBuyButton(false);
        return 0;
    }
    return 1;
}

bool RespinFeature::isOwnKindPending() const {
    return !Checker::hasFixedRespin();
}

void RespinFeature::lockBuyButton(bool locked) {
    if (shared().isMobile())
        LobbyDataSender::sendDisableBuyBtn(locked);
}

void RespinFeature::prepareRespin() {
    const WinEntries& positions = slotServer().GetBonusPosition();
    if (positions.empty())
        return;
    const WinEntry& held = positions.front();
    // Row 0 means that the reel does not show the held symbol. With rows 0, 2, 0, 1, 0 the reels
    // 0, 2 and 4 spin, and 1 and 3 stay.
    chooseReels(countOf(held.Positions), [&held](int reel) { return held.rowOn(reel) == 0; });
}

void RespinFeature::chooseReels(int reelCount, const std::function<bool(int reel)>& spins) {
    std::vector<int> reels;
    for (int reel = 0; reel < reelCount; ++reel)
        if (spins(reel))
            reels.push_back(reel);
    _reels = reels.empty() ? std::nullopt : std::optional(reels);
}

void RespinFeature::showPopup(Callback onEnd) {
    if (!_mcPopup) {
        if (onEnd)
            onEnd();
        return;
    }
    addChild(_mcPopup).playOnce(this, [this, onEnd = std::move(onEnd)] {
        _mcPopup->removeFromParent();
        if (onEnd)
            onEnd();
    });
}

void RespinFeature::startRespin(const Message<Value>* delegate) {
    _delegateParseId = delegate;
    // The respin cuts the last spin's win display short, perhaps before that has paid the win into the HUD.
    if (!shared().IsFreeRotating && slotServer().GetWin() > 0)
        SendMessageExclude(MessagesVO::UPDATE_HUD_BALANCE);
    spinStep(slotServer().GetBonusKey(), 1);
    // Cleared only after the spin has gone out with it. A later PREPARE without bonus positions
    // chooses nothing and would otherwise spin the old reels.
    _reels.reset();
}

void RespinFeature::spinStep(const std::string& bonusKey, int step) {
    SendMessageExclude(MessagesVO::START_SLOTS, _reels);
    sendStep(bonusKey, step);
}

/// Refused for want of money, the same step goes out again, the reels still turning, once the lobby's alert has gone.
void RespinFeature::sendStep(const std::string& bonusKey, int step) {
    slotServer().sendBonusRequest(
        bonusKey, step, STEP_OPTIONS, this, [this](const Value& reply) { responseRecieved(reply); },
        refused_.askAgainLater([this, bonusKey, step] { sendStep(bonusKey, step); }));
}

void RespinFeature::responseRecieved(const Value& reply) {
    _wasRespin = true;
    // The delegate is borrowed, so the message must outlive the request. With one, its receiver
    // gets the raw reply, and neither the parsing nor GOT_SPIN happens here.
    if (const Message<Value>* delegate = std::exchange(_delegateParseId, nullptr)) {
        SendMessageExclude(*delegate, reply);
        return;
    }
    parseStep(reply);
    SendMessageExclude(MessagesVO::GOT_SPIN);
}

void RespinFeature::parseStep(const Value& reply) {
    CSlotGameServerInterface& server = slotServer();
    server.ParseSpinNode(reply["data"]);
    server.SetBalance(server.newerThanBonusStep(reply.numberAt("balance", server.GetBalance())));
}

void RespinFeature::endSlots() {
    // The flag is cleared even when another respin is pending, and the next reply sets it again.
    // Two chained respins thus send one END, after the second; a spin that was no respin sends
    // none.
    if (std::exchange(_wasRespin, false) && !Checker::hasRespin())
        SendMessageToAll(END);
}

} // namespace solvenna::engine
