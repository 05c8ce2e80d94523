/*
 * Keeps the held wilds of a free-spin run consistent between their covers, the symbols beneath and
 * the movers. New cells gather in listed_ as they are covered, and fillIgnoreSymbolsArrays writes
 * and empties that batch, either at once when a spin brought none or when play resumes. The start
 * of a run and the win animation are also adjusted here, with the remaining cases left to the base
 * class.
 */
#include "engine/games/features/sticky/RuskabelStickyWildsFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/games/blocks/RunStart.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/vo/BonusGameVO.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <utility>

namespace solvenna::engine {

int RuskabelStickyWildsFeature::ProcessMessage(const Envelope& msg) {
    if (!msg.is(MessagesVO::CREATING_ANIMATION) || !shared().IsFreeRotating || !(slotServer().GetWin() > 0))
        return StickyWildsFeature::ProcessMessage(msg);
    // On a winning free spin each held cell is announced as the sticky symbol, 19, and the base
    // class doesn't get the message.
    for (const int cell : held_.cells())
        SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, RULES.sticky});
    return 1;
}

void RuskabelStickyWildsFeature::startRun(const std::string& bonusId) {
    if (bonusId == RULES.bonusId)
        held_.maskWith(MC_ANIM_MASK);
    // Gift spins are none of the pop-up's kinds, and their record has no count to show.
    if (bonusId != GIFT_BONUS_ID)
        StickyWildsFeature::startRun(bonusId);
}

void RuskabelStickyWildsFeature::showFreeRotationPopup(int bonusId) {
    const Value data = RunStart::restoreRecord()["data"];
    // Without data the pop-up still opens, with FALLBACK_SPINS as its count, so the player can
    // start the run.
    if (!data.exists())
        logLine("The restored free spins have no data");
    Clip& popup = startPopup_.open();
    FreeSpinStartPopup::showVariant(popup, MC_FREESPINS_POPUP_CONTENT, bonusId - BONUS_ID_FRAME_OFFSET);
    const int spins = data.exists() ? data["spins"].integer() : FreeSpinStartPopup::FALLBACK_SPINS;
    startPopup_.showText(&popup, TXT_FREESPINS_COUNT, concat(spins));
    startPopup_.awaitStart(BTN_START_FREESPINS);
}

/// Only the desktop has the turning clip, so a phone says for each new wild that it found none.
Clip* RuskabelStickyWildsFeature::coverNewCell(int cell) {
    // Listed before a cover is sought, so the cell is in the batch even if neither cover can be
    // placed.
    listed_.push_back(cell);
    Clip* turning = nullptr;
    if (shared().isWeb())
        turning = held_.cover(cell, MC_TO_STICKY_WILD);
    else
        logLine(concat(typeName(typeid(*this)), " can not find resource: ", MC_TO_STICKY_WILD));
    if (turning == nullptr)
        held_.cover(cell, MC_STICKY_WILD);
    return turning;
}

// With new cells the batch waits for resumePlay, so their symbols aren't written while a wild may
// still be turning.
void RuskabelStickyWildsFeature::onCellsFound() {
    if (!hasNewCells())
        fillIgnoreSymbolsArrays();
}

void RuskabelStickyWildsFeature::resumePlay() {
    fillIgnoreSymbolsArrays();
    StickyWildsFeature::resumePlay();
    SendMessageExclude(BonusGameHolderMessages::START);
}

// With held cells 3 and 7 and a batch of 7 and 9, all three get the symbol, 7 twice to no effect,
// and the movers are told of 7 and 9. The exchange leaves listed_ empty for the next spin.
void RuskabelStickyWildsFeature::fillIgnoreSymbolsArrays() {
    const std::vector<int> listed = std::exchange(listed_, {});
    for (const int cell : held_.cells())
        writeSymbol(cell, RULES.sticky);
    for (const int cell : listed)
        writeSymbol(cell, RULES.sticky);
    held_.tellMovers(listed, HeldCells::Reels::WithHeldCells);
}

} // namespace solvenna::engine
