/*
 * Carries a reveal through one spin: GOT_SPIN collects the mystery cells and takes the hold,
 * LAST_REEL_STOPED starts the clips and changes the symbols beneath them, and the end of the first
 * clip finishes it all. The hold doubles as the sign that a reveal is due, so the later messages
 * do nothing for a spin without one. A START_SLOTS that comes too early drops the reveal.
 */
#include "engine/games/blocks/SymbolReveal.h"

#include "engine/basecore/MovieClipPlayer.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/display/Placement.h"

#include <algorithm>

namespace solvenna::engine {

SymbolReveal::SymbolReveal(CSlots& reelsView, Table table)
    : table_(std::move(table)),
      positions_(reelsView.symbolsPositions()),
      layer_(placeNew<Container>(this, reelsView)) {}

int SymbolReveal::ProcessMessage(const Envelope& msg) {
    if (const auto answer = hold_.answer(msg))
        return *answer;
    if (msg.is(IS_ACTIVE))
        return hold_.isHeld();

    if (msg.is(MessagesVO::GOT_SPIN)) {
        collectCells();
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        // A reveal cut short by a new start ends quietly: the hold is dropped with `set`, not
        // `release`, and ENDED is not sent.
        if (hold_.isHeld()) {
            clear();
            hold_.set(false);
        }
        pause_.release();
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        if (hold_.isHeld()) {
            playClips();
            changeSymbols();
        }
    } else {
        return 0;
    }
    return 1;
}

/// Anew each time, since one spin may be announced twice.
void SymbolReveal::collectCells() {
    clear();
    const std::vector<int>& wheel = serverInterface().GetWheel();
    // One index serves both the wheel and the positions, so the shorter list sets the limit. With
    // lastPlainId 10 and lastMysteryId 13, ids 11 to 13 are collected.
    for (int cell = 0; revealsThisSpin() && cell < std::min(countOf(wheel), countOf(positions_)); ++cell)
        if (wheel[cell] > table_.lastPlainId && wheel[cell] <= table_.lastMysteryId)
            cells_.push_back(cell);
    hold_.set(!cells_.empty());
    // The spin's end is held for the whole reveal, and in free spins so is a step asked for meanwhile.
    hold_.isHeld() ? pause_.hold() : pause_.release();
}

void SymbolReveal::playClips() {
    for (const int cell : cells_) {
        if (Clip* clip = findSpareAsset(table_.clipName)) {
            clips_.emplace_back(place(this, *layer_, *clip));
            clip->setPosition(positions_[cell]);
            clip->gotoAndPlay(1);
        }
    }
    // They are of one length. With none at all, the wait ends in the next step.
    const Ref<Clip> first = clips_.empty() ? nullptr : clips_.front();
    end_.replace(MovieClipPlayer::onLastFrame(this, first, [this] { finish(); }));
    sounds().PlayInGroup(CSoundsList::GROUP_FEATURE, CSoundsList::FEATURE_ANIM);
}

void SymbolReveal::changeSymbols() {
    // This empties the list that playClips reads, so playClips has to run first.
    for (const int cell : std::exchange(cells_, {})) {
        int& symbol = at(serverInterface().GetWheel(), cell, "the wheel");
        // With lastPlainId 10, id 12 gives remainder 2 and takes symbols[2]. lastPlainId is the
        // divisor and must not be 0.
        const int remainder = symbol % table_.lastPlainId;
        if (hasIndex(table_.symbols, remainder) && table_.symbols[remainder] > 0) {
            symbol = table_.symbols[remainder];
            SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, symbol});
        }
    }
}

void SymbolReveal::finish() {
    clear();
    pause_.release();
    hold_.release(table_.winDisplayEndsFreeSpins);
    // Sent last, when the clips are gone and both the pause and the hold have been released.
    SendMessageExclude(ENDED);
}

void SymbolReveal::clear() {
    // The wait is cancelled before its clips leave, so that it can not finish a reveal that has
    // been dropped.
    end_.cancel();
    cells_.clear();
    for (const Ref<Clip>& clip : std::exchange(clips_, {})) {
        clip->stop();
        clip->removeFromParent();
    }
}

} // namespace solvenna::engine
