/*
 * Decides, as each reel stops, which clips go over its symbols, and later when they play out or
 * are given back. The reply's bonus id splits the work: under BONUS_ID a reel gets its stack and
 * its frozen covers, under another id only the first reel in free spins can get a passing stack.
 */
#include "engine/games/features/freeze/YarvessaFreezeSymbolsFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/freeze/FrozenRespins.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr int FIRST_REEL = 0;

} // namespace

YarvessaFreezeSymbolsFeature::YarvessaFreezeSymbolsFeature(const FeatureContext& context)
    : FrozenStacksFeature(context, ID_SYMBOL, IS_ACTIVE) {}

int YarvessaFreezeSymbolsFeature::handle(const Envelope& msg) {
    if (msg.is(RespinFeatureMessages::START)) {
        FrozenRespins::softenWins();
        return 1;
    }
    return msg.is(CExtraFreeRotationMessages::UNPAUSE) ? 1 : 0;
}

/// Respins without a stack leave frozen cells too.
void YarvessaFreezeSymbolsFeature::onNextSpin() {
    // While the reply still carries BONUS_ID, stacks and covers stay in place for the next respin.
    if (slotServer().GetBonusId() != BONUS_ID && (frozen_.hasStacks() || !heldCells().cells().empty()))
        frozen_.giveBack();
}

// A reel that stops

void YarvessaFreezeSymbolsFeature::addSymbols(int reel) {
    if (slotServer().GetBonusId() != BONUS_ID) {
        if (reel == FIRST_REEL && shared().IsFreeRotating)
            addStackAnimationInFreeRotation();
        return;
    }
    // A reel that already has its stack is passed over, or each further stop would start the intro
    // and its sound again.
    if (frozen_.isStack(reel) && !frozen_.hasStack(reel))
        addStack(reel);
    for (Clip* cover : frozen_.freeze(reel, SYMBOL_REGULAR))
        cover->playToEnd();
}

/// The stack waits at its label through the respins.
void YarvessaFreezeSymbolsFeature::addStack(int reel) {
    Clip* stack = frozen_.placeStack(reel, findSpareAsset(SYMBOL_STACK_INTRO), SYMBOL_STACK_INTRO);
    // Without a stack there is no sound either, but addSymbols still goes on to freeze the reel's
    // cells.
    if (stack == nullptr)
        return;
    stack->gotoAndPlay(1);
    stack->playTo(LABEL_RESPINS);
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, SOUND_STACK);
}

void YarvessaFreezeSymbolsFeature::addStackAnimationInFreeRotation() {
    if (!frozen_.isStack(FIRST_REEL))
        return;
    Clip* stack = findSpareAsset(SYMBOL_STACK_INTRO);
    if (stack == nullptr) {
        logLine(concat(typeName(typeid(*this)), " can not find resource: ", SYMBOL_STACK_INTRO));
        return;
    }
    // The end callback takes this clip down, so it doesn't wait at the respins label as the stack
    // in addStack does.
    frozen_.placeOverReel(FIRST_REEL, *stack).playOnce(this, [stack] { stack->removeFromParent(); });
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, SOUND_STACK);
}

// After the respins

void YarvessaFreezeSymbolsFeature::onRespinsEnd() {
    // Picks up each stack where addStack left it, at the respins label, and plays the rest.
    for (const int reel : frozen_.stackReels())
        frozen_.stackOf(reel).playToEnd();
}

} // namespace solvenna::engine
