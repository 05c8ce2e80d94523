/*
 * Turns the server's wheel into one large animation: runOf measures the run of equal full reels
 * from the left, and showExtendedSymbol plays the clip named after that run. Either the last
 * reel's stop or the special-win unlock message can trigger it. While running_ is set, a second
 * trigger is ignored and, outside free spins, the pause query is answered with 1. The start of the
 * next spin or the win animation's removal clears the layer.
 */
#include "engine/games/features/extended/KlaxmereExtendedSymbol.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/AutoCodedClassLoader.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/common/ExtendedSymbol.h"
#include "engine/shared/ConstantsVO.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/vo/GameParams.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

/// The symbol that fills a reel, or -1 for a mixed one.
int valueOf(const std::vector<int>& wheel, int reel) {
    const std::vector<int> cells = CSlots::windowOf(wheel, reel);
    // The empty test must come first, since front() of an empty window is undefined.
    if (cells.empty() || std::ranges::count(cells, cells.front()) != countOf(cells))
        return -1;
    return cells.front();
}

} // namespace

KlaxmereExtendedSymbol::KlaxmereExtendedSymbol(const FeatureContext& context)
    : reelsView_(context.reelsView), layer_(context.layer) {}

void KlaxmereExtendedSymbol::init() {
    classes_ = loadExtraLibrary(*this, params().ExtraSrc);
}

KlaxmereExtendedSymbol::Run KlaxmereExtendedSymbol::runOf(const std::vector<int>& wheel) {
    const int symbol = valueOf(wheel, 0);
    // This stops both a mixed first reel, which gives -1, and one full of symbol 0.
    if (symbol <= 0)
        return {};
    int reels = 1;
    // Symbol 5 on the first three reels and a mixed fourth give {5, 3}, whose clip is ExtAni_5_3.
    // A mixed reel ends the run because -1 never equals a positive symbol.
    while (reels < CSlots::Width() && valueOf(wheel, reels) == symbol)
        ++reels;
    return {symbol, reels};
}

int KlaxmereExtendedSymbol::ProcessMessage(const Envelope& msg) {
    if (msg.is(CCollectFeaturePopupHandlerMessages::UPDATE_AND_CHECK_PAUSE))
        return running_ && !shared().IsFreeRotating ? 1 : 0;
    if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        showExtendedSymbol();
    } else if (const auto* window = msg.as(MessagesVO::FROM_CLIENT_UNLOCK_SPACE)) {
        if (*window == ConstantsVO::SPECIAL_WIN)
            showExtendedSymbol();
    } else if (msg.isAnyOf(MessagesVO::START_SLOTS, CWinAnimationMessages::DESTROY)) {
        clear();
    } else {
        return 0;
    }
    return 1;
}

void KlaxmereExtendedSymbol::showExtendedSymbol() {
    if (running_)
        return;
    const Run run = runOf(serverInterface().GetWheel());
    const Ref<Clip> clip =
        run.symbol > 0
            ? ResourcesManager::getRes(concat(EXTENDED_ANIMATION_PREFIX, run.symbol, "_", run.reels), classes_)
            : nullptr;
    // Leaving here, before the HUD is disabled and running_ is set, keeps a run without a clip
    // from holding up the game.
    if (!clip)
        return;
    if (!shared().IsFreeRotating)
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    running_ = true;
    shown_ = clip;
    clip->setPosition(reelsView_.getReelPos(1));
    place(this, *layer_, *clip);
    // A clip shown before rests on its last frame: each showing plays it from the first.
    clip->gotoAndPlay(1);
    clip->onLastFrame(this, [this, &ended = *clip] {
        ended.stop();
        running_ = false;
        if (!shared().IsFreeRotating)
            SendMessageExclude(SlotHudMessages::RESTORE_STATE);
    });
}

void KlaxmereExtendedSymbol::clear() {
    running_ = false;
    // The last-frame callback is cancelled so that a clip removed early cannot later clear
    // running_ for a newer showing.
    if (const Ref<Clip> shown = std::exchange(shown_, {}))
        shown->cancelCallbacks(this);
    killTweensWithin(*layer_);
    layer_->removeAllChildren();
}

} // namespace solvenna::engine
