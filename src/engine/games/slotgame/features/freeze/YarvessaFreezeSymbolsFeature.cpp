/*
 * Freezes one symbol through the respins of BONUS_ID and lays a stack clip over each reel that is
 * full of it. Every REEL_STOPPED leads to addSymbols, which places a stack first and then freezes
 * the loose cells. The end of the respins resets the movers and plays the stacks out, but the
 * clips stay until a START_SLOTS at which the last reply is no respin gives the cells back to the
 * reels. In free spins a full first reel gets a clip that plays once and is not kept.
 */
#include "engine/games/slotgame/features/freeze/YarvessaFreezeSymbolsFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/slotgame/controller/CSlotReelsController.h"
#include "engine/games/slotgame/features/FeatureMessages.h"
#include "engine/games/slotgame/features/freeze/FrozenRespins.h"
#include "engine/games/slotgame/freerotation/CExtraFreeRotationMessages.h"
#include "engine/games/slotgame/server/CSlotGameServerInterface.h"
#include "engine/games/slotgame/slotmover/SlotMoverMessages.h"
#include "engine/games/slotgame/utils/ArrayUtils.h"
#include "engine/games/slotgame/view/CSlots.h"
#include "engine/shared/MessagesVO.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr int FIRST_REEL = 0;

} // namespace

YarvessaFreezeSymbolsFeature::YarvessaFreezeSymbolsFeature(const FeatureContext& context)
    : frozen_(*this, context.reelsView, context.reelsView, ID_SYMBOL) {}

void YarvessaFreezeSymbolsFeature::init() {
    // After a reconnect into unfinished respins this brings back the frozen cells and the stacks.
    for (int reel = 0; reel < CSlots::Width(); ++reel)
        addSymbols(reel);
}

int YarvessaFreezeSymbolsFeature::ProcessMessage(const Envelope& msg) {
    // Only stacks count as active; with frozen cells alone the answer is 0.
    if (msg.is(IS_ACTIVE))
        return frozen_.hasStacks() ? 1 : 0;

    if (const int* reel = msg.as(MessagesVO::REEL_STOPPED)) {
        addSymbols(*reel);
    } else if (msg.is(RespinFeatureMessages::END)) {
        // Only the movers are reset here. The clips have to stay, because the stacks still play
        // their end and giveBack waits for the next spin.
        frozen_.frozenCells().resetMovers();
        endStacks();
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        // Respins without a stack leave frozen cells too.
        if (slotServer().GetBonusId() != BONUS_ID && (frozen_.hasStacks() || !heldCells().cells().empty()))
            frozen_.giveBack();
    } else if (msg.is(CSlotReelsController::HIDE_SLOTS) || msg.is(CSlotReelsController::SHOW_SLOTS)) {
        frozen_.setVisible(msg.is(CSlotReelsController::SHOW_SLOTS));
    } else if (msg.is(RespinFeatureMessages::START)) {
        FrozenRespins::softenWins();
    } else {
        return msg.is(CExtraFreeRotationMessages::UNPAUSE) ? 1 : 0;
    }
    return 1;
}

void YarvessaFreezeSymbolsFeature::dispose() {
    frozen_.dispose();
    CModule::dispose();
}

// A reel that stops

void YarvessaFreezeSymbolsFeature::addSymbols(int reel) {
    if (slotServer().GetBonusId() != BONUS_ID) {
        // Asking at the first reel alone keeps the clip from starting again as each further reel
        // stops.
        if (reel == FIRST_REEL && shared().IsFreeRotating)
            addStackAnimationInFreeRotation();
        return;
    }
    // The stack comes before freeze, which covers no cells of a stack reel. The check of hasStack
    // keeps a stack from starting over, with its sound, when its reel stops again in a later
    // respin.
    if (frozen_.isStack(reel) && !frozen_.hasStack(reel))
        addStack(reel);
    // freeze gives only the clips that it has just placed, so covers from earlier respins do not
    // play again.
    for (Clip* cover : frozen_.freeze(reel, SYMBOL_REGULAR))
        cover->playToEnd();
}

/// The stack waits at its label through the respins.
void YarvessaFreezeSymbolsFeature::addStack(int reel) {
    Clip* stack = frozen_.placeStack(reel, findSpareAsset(SYMBOL_STACK_INTRO), SYMBOL_STACK_INTRO);
    // placeStack has logged the missing clip already; the sound is left out with it.
    if (stack == nullptr)
        return;
    // Rewinds first, so that the run to the label starts at the beginning wherever the clip stood.
    stack->gotoAndPlay(1);
    stack->playTo(LABEL_RESPINS);
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, SOUND_STACK);
}

void YarvessaFreezeSymbolsFeature::addStackAnimationInFreeRotation() {
    if (!frozen_.isStack(FIRST_REEL))
        return;
    Clip* stack = findSpareAsset(SYMBOL_STACK_INTRO);
    // placeOverReel takes a reference and cannot report a missing clip as placeStack does, so that
    // is logged here.
    if (stack == nullptr) {
        logLine(concat(typeName(typeid(*this)), " can not find resource: ", SYMBOL_STACK_INTRO));
        return;
    }
    // The clip is not entered among the stacks: hasStacks does not count it and giveBack does not
    // know it, so it has to remove itself when it ends.
    frozen_.placeOverReel(FIRST_REEL, *stack).playOnce(this, [stack] { stack->removeFromParent(); });
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, SOUND_STACK);
}

// After the respins

/// The stacks play their end and stay on its last frame until the next spin.
void YarvessaFreezeSymbolsFeature::endStacks() {
    for (const int reel : frozen_.stackReels())
        frozen_.stackOf(reel).playToEnd();
}

} // namespace solvenna::engine
