#include "engine/games/features/freeze/HavelundFreezeSymbolFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/server/CSlotGameServerInterface.h"

namespace solvenna::engine {

HavelundFreezeSymbolFeature::HavelundFreezeSymbolFeature(const FeatureContext& context)
    : FrozenStacksFeature(context, ID_SYMBOL, IS_ACTIVE) {}

void HavelundFreezeSymbolFeature::onRespinsEnd() {
    _isRemove = true;
    // In auto play the next spin follows at once, and may have begun already: the reels get their symbols now.
    if (shared().IsAutoStart || shared().IsRotating) {
        frozen_.giveBack();
        _isRemove = false;
    }
}

void HavelundFreezeSymbolFeature::onNextSpin() {
    if (std::exchange(_isRemove, false))
        frozen_.giveBack();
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
