#include "engine/games/slotgame/features/freeze/HavelundFreezeSymbolFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/slotgame/controller/CSlotReelsController.h"
#include "engine/games/slotgame/server/CSlotGameServerInterface.h"
#include "engine/games/slotgame/view/CSlots.h"
#include "engine/shared/MessagesVO.h"

namespace solvenna::engine {

HavelundFreezeSymbolFeature::HavelundFreezeSymbolFeature(const FeatureContext& context)
    : frozen_(*this, context.reelsView, context.reelsView, ID_SYMBOL) {}

void HavelundFreezeSymbolFeature::init() {
    // After a reconnect into unfinished respins this brings back the frozen cells and the stacks.
    for (int reel = 0; reel < CSlots::Width(); ++reel)
        addSymbols(reel);
}

int HavelundFreezeSymbolFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(IS_ACTIVE))
        return frozen_.hasStacks() ? 1 : 0;

    if (const int* reel = msg.as(MessagesVO::REEL_STOPPED)) {
        addSymbols(*reel);
    } else if (msg.is(RespinFeatureMessages::END)) {
        frozen_.frozenCells().resetMovers();
        _isRemove = true;
        // In auto play the next spin follows at once, and may have begun already: the reels get their symbols now.
        if (shared().IsAutoStart || shared().IsRotating) {
            frozen_.giveBack();
            _isRemove = false;
        }
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        if (std::exchange(_isRemove, false))
            frozen_.giveBack();
    } else if (msg.isAnyOf(CSlotReelsController::HIDE_SLOTS, CSlotReelsController::SHOW_SLOTS)) {
        frozen_.setVisible(msg.is(CSlotReelsController::SHOW_SLOTS));
    } else {
        return 0;
    }
    return 1;
}

void HavelundFreezeSymbolFeature::dispose() {
    frozen_.dispose();
    CModule::dispose();
}

// A reel that stops

void HavelundFreezeSymbolFeature::addSymbols(int reel) {
    if (slotServer().GetBonusId() != BONUS_ID)
        return;
    if (frozen_.isStack(reel) && !frozen_.hasStack(reel))
        addStack(reel);
    frozen_.freeze(reel, SYMBOL_REGULAR);
}

/// On the web an intro turns the reel into the stack; a phone shows the stack at once.
void HavelundFreezeSymbolFeature::addStack(int reel) {
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, SOUND_STACK);
    if (!shared().isWeb())
        return addSprite(reel);
    if (Clip* intro = frozen_.placeStack(reel, findNewAsset(ANIMATION_STACK), ANIMATION_STACK))
        intro->playOnce(this, [this, reel] { addSprite(reel); });
    else
        addSprite(reel);
}

/// The stack takes the place of its intro and of the reel's frozen cells.
void HavelundFreezeSymbolFeature::addSprite(int reel) {
    frozen_.uncoverReel(reel);
    frozen_.placeStack(reel, findSpareAsset(SYMBOL_STACK), SYMBOL_STACK);
}

} // namespace solvenna::engine
