/*
 * Plays a show in two stages over the reels: clips on the scatters, then clips on the symbols to
 * transform, while the reels beneath them change. START_TRANSFORMATION opens it, a label in the
 * first scatter's clip starts the second stage, and the last frame of the first symbol clip ends
 * it. Both stages read wheel_, copied at the opening, so they work on the same cells. started_
 * keeps the show from opening again until the next START_SLOTS.
 */
#include "engine/games/features/single/haverlin/HaverlinTransformSymbols.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/CSoundsList.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/turns/CellTurns.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/freerotation/CFreeRotationBG.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

using FreeSpins = CExtraFreeRotationMessages;

bool isToTransform(int symbol) {
    return std::ranges::count(HaverlinTransformSymbols::SYMBOLS_TO_TRANSFORM, symbol) > 0;
}

} // namespace

// The cell positions are read once, here. The layer is held weakly, as it belongs to others.
HaverlinTransformSymbols::HaverlinTransformSymbols(const FeatureContext& context)
    : cellPositions_(context.reelsView.symbolsPositions()), layer_(context.layer) {
    // As at the finish, nothing stays on the shared layer.
    CellTurns::clearWhenEnded(*context.layer, *this);
}

int HaverlinTransformSymbols::ProcessMessage(const Envelope& msg) {
    // Answers 1 for as long as the layer still has something on it.
    if (msg.is(CFreeSpinsInFreeSpinsFeatureMessages::START_SPIN_IF_READY))
        return layer_->numChildren() > 0 ? 1 : 0;
    if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        // transform() may have put the background up already, ahead of the run; a second one would
        // then lie over it.
        if (!backgroundChanged_)
            addFeaturedBackground();
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        transformed_.clear();
        clips_.clear();
        started_ = backgroundChanged_ = false;
        pause_.release();
    } else if (msg.is(FreeSpins::DESTROY)) {
        pause_.forget();
        SendMessageExclude(CFreeRotationBG::START_DESTROY);
    } else if (msg.is(START_TRANSFORMATION)) {
        // A repeated message within the same spin is answered, but starts nothing.
        if (!started_)
            startTransformation();
    } else {
        return 0;
    }
    return 1;
}

void HaverlinTransformSymbols::startTransformation() {
    started_ = true;
    wheel_ = slotServer().GetWheel();
    sounds().PlayInGroup2(this, CSoundsList::GROUP_FEATURE, SOUND_FEATURE_ANIM);
    // Of a win of more free spins: its clips keep the added spins' display from going on, and the run itself waits
    // for them too, so that a spin asked for meanwhile, as the lobby gives the game back, is not sent under them.
    pause_.hold();
    if (shared().IsFreeRotating)
        SendMessageExclude(FreeSpins::MANUAL_SHOW_MORE_SPINS);
    bool first = true;
    for (int cell = 0; cell < countOf(wheel_); ++cell) {
        if (wheel_[cell] != SCATTER_SYMBOL_ID)
            continue;
        Clip& scatter = place(MC_SCATTER, cell);
        // Only the first scatter's clip gets the callback, so transform() runs once however many
        // scatters there are.
        if (std::exchange(first, false))
            scatter.onFrame(LABEL_START_TRANFORMATION, this, [this] { transform(); });
    }
    // Without a scatter nothing would ever start the transform.
    if (first)
        transform();
}

void HaverlinTransformSymbols::transform() {
    // A win outside free spins changes the background here, before START_FREE_ROTAION arrives.
    if (!shared().IsFreeRotating)
        addFeaturedBackground();
    bool first = true;
    for (int cell = 0; cell < countOf(wheel_); ++cell) {
        const int symbol = wheel_[cell];
        if (!isToTransform(symbol))
            continue;
        transformed_.push_back(cell);
        Clip& clip = place(concat(MC_SYMBOL, symbol), cell);
        // Cells run down one reel after another. The message counts reels from 0 but rows from 1:
        // with a height of 3, cell 7 goes out as reel 2, row 2.
        SendMessageExclude(SlotReelsMessages::HIDE_ALONE_SYMBOL,
                           {cell / CSlots::Height(), cell % CSlots::Height() + 1});
        // The reel takes the new symbol under the clip: 4 becomes 16, and 7 becomes 19.
        SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, symbol + SYMBOLS_TO_CHANGE_OFFSET});
        // The end of the first clip stands for all of them, as finish() removes the others too.
        if (std::exchange(first, false))
            clip.onLastFrame(this, [this] { finish(); });
    }
    // With no symbol to transform there is no clip whose end could close the show.
    if (first)
        finish();
}

void HaverlinTransformSymbols::finish() {
    // This goes ahead of the clearing of the layer, because it also cancels the callbacks of the
    // clips.
    removeClips();
    CellTurns::clear(*layer_, *this);
    SendMessageExclude(SlotReelsMessages::SHOW_SYMBOLS);
    pause_.release();
    // After a re-trigger the paused run goes on; otherwise the bonus game is started and the hud
    // gets its state back.
    if (shared().IsFreeRotating) {
        SendMessageExclude(FreeSpins::UNPAUSE);
        SendMessageExclude(FreeSpins::READY_TO_SPIN);
    } else {
        SendMessageExclude(BonusGameHolderMessages::START);
        SendMessageExclude(SlotHudMessages::RESTORE_STATE);
    }
}

void HaverlinTransformSymbols::addFeaturedBackground() {
    // Without this art the background stays as it is, and so does backgroundChanged_.
    if (!hasAsset(MC_FREE_ROTATION_BG))
        return;
    Add(make<CFreeRotationBG>(MC_FREE_ROTATION_BG));
    backgroundChanged_ = true;
}

Clip& HaverlinTransformSymbols::place(std::string_view name, int cell) {
    // Several cells show the clip of one name at once.
    const Ref<Clip> clip = asset(name).newInstance();
    clip->setPosition(at(cellPositions_, cell, "the cells of the reels"));
    solvenna::place(this, *layer_, clip);
    clips_.push_back(clip);
    // The clip rests on its last frame until removeClips() takes it away. It is captured by
    // reference, so its own callback does not own it.
    clip->onLastFrame(this, [&shown = *clip] { shown.stop(); });
    clip->gotoAndPlay(1);
    return *clip;
}

void HaverlinTransformSymbols::removeClips() {
    // clips_ is emptied before the loop, so a call made during the removal finds no clip that is
    // half gone.
    for (const Ref<Clip>& clip : std::exchange(clips_, {})) {
        clip->cancelCallbacks(this);
        clip->removeFromParent();
    }
}

} // namespace solvenna::engine
