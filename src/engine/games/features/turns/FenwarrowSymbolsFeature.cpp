/*
 * Shows the marked cells turning wild one after another, as a chain of clip callbacks. The last
 * reel stop starts `fly`, the cupid's arrow label calls `shoot`, the arrow's swap label calls
 * `hit`, and `hit` turns the cell and calls `fly` again. The queue in `turns_` drives the chain:
 * each round takes one cell, and the round that finds it empty releases the pause and the spin's
 * end.
 */
#include "engine/games/features/turns/FenwarrowSymbolsFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/CSoundsList.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/view/CSlots.h"

namespace solvenna::engine {

namespace {

/// The head counts in the first reel's two top cells.
constexpr CellTurnRules TURNS{.trigger = FenwarrowSymbolsFeature::ID_CUPID_HEAD,
                              .armedFrom = 0,
                              .armedTo = 2,
                              .markedAbove = FenwarrowSymbolsFeature::IDS_TO_CHANGE,
                              .turnsInto = FenwarrowSymbolsFeature::ID_WILD,
                              .holdsNudge = true};

// Without a mask the cupids fly unmasked.
constexpr std::string_view OPTIONAL_ART[] = {FenwarrowSymbolsFeature::FEATURE_MASK_CLASS_NAME};
constexpr OptionalArt ART{OPTIONAL_ART};

void play(CModule& feature, std::string_view sound) {
    sounds().PlayInGroup(&feature, CSoundsList::GROUP_FEATURE, sound);
}

} // namespace

FenwarrowSymbolsFeature::FenwarrowSymbolsFeature(const FeatureContext& context)
    : turns_(*this, TURNS), cellPositions_(context.reelsView.symbolsPositions()), layer_(context.layer) {
    CellTurns::clearWhenEnded(*context.layer, *this);
}

void FenwarrowSymbolsFeature::init() {
    addMask(*this, ART.asset(FEATURE_MASK_CLASS_NAME).get());
}

int FenwarrowSymbolsFeature::ProcessMessage(const Envelope& msg) {
    if (const std::optional<int> answered = turns_.answer(msg))
        return *answered;
    // A new spin drops the art and the pause but not the marks, so that cells marked before a
    // respin are still there for the later flight.
    if (msg.is(MessagesVO::START_SLOTS)) {
        shared().isCantStartBigWin = false;
        CellTurns::clear(*layer_, *this);
        removeClips();
        pause_.release();
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        turns_.mark();
        // Counts every cell in the queue, those left from before a respin included, and not only
        // this spin's.
        shared().isCantStartBigWin = turns_.hasMarked();
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        fly();
    } else {
        return 0;
    }
    return 1;
}

void FenwarrowSymbolsFeature::fly() {
    // A respin keeps the cells marked until a spin without one lets the cupid fly for them.
    if (Checker::hasRespin())
        return;
    // The way out of the chain, and also the whole path of a spin without marks: with two cells
    // marked, `fly` runs three times and the third call ends here.
    if (!turns_.hasMarked()) {
        pause_.release();
        return turns_.release();
    }
    // The marked cells hold the spin's end, and in free spins so does a spin asked for meanwhile, as the lobby gives
    // the game back.
    pause_.hold();
    play(*this, "AngelFly");
    Clip& cupid = place(ANIMATION_CUPID, turns_.triggerCell());
    cupid.onFrame(LABEL_ARROW, this, [this] { shoot(); });
}

void FenwarrowSymbolsFeature::shoot() {
    const int target = turns_.takeNext();
    Clip& arrow = place(ANIMATION_ARROW, target);
    // The wheel still holds the marked id, as the cell turns only at the hit; a cell with id 23
    // puts the arrow's symbol on frame 23.
    arrow.child<Clip>(MC_SYMBOL).gotoAndStop(slotServer().GetWheel().at(target));
    arrow.onFrame(LABEL_SWAP, this, [this, target] { hit(target); });
}

void FenwarrowSymbolsFeature::hit(int target) {
    play(*this, "ArrowHit");
    turns_.turn(target);
    fly();
}

Clip& FenwarrowSymbolsFeature::place(std::string_view name, int cell) {
    const Ref<Clip> clip = &asset(name);
    clip->setPosition(cellPosition(cell));
    addChild(clip);
    clip->gotoAndPlay(1);
    // This reference keeps the clip alive after it leaves its parent, so the plain reference in
    // the callback below stays valid until `removeClips`.
    clips_.push_back(clip);
    clip->onLastFrame(this, [&shown = *clip] {
        shown.stop();
        shown.removeFromParent();
    });
    return *clip;
}

void FenwarrowSymbolsFeature::removeClips() {
    // The list is emptied before the loop, and each clip loses its callbacks before its reference
    // goes, so no label can carry on the old chain.
    for (const Ref<Clip>& clip : std::exchange(clips_, {})) {
        clip->cancelCallbacks(this);
        clip->removeFromParent();
    }
}

Point FenwarrowSymbolsFeature::cellPosition(int cell) const {
    return at(cellPositions_, cell, "the cells of the reels");
}

} // namespace solvenna::engine
