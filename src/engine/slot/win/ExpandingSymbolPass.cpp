/*
 * Fills whole reels with the first wheel symbol that ranks above the highest reel symbol, then
 * asks for the second set of wins. expandWheel has to run first: it writes the filled wheel to the
 * server object and keeps the symbol that changeCell sends out. The module removes itself when it
 * is told to or when the slots start again.
 */
#include "engine/slot/win/ExpandingSymbolPass.h"

#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Error.h"

#include <algorithm>
#include <numeric>

namespace solvenna::engine {

int ExpandingSymbolPass::ProcessMessage(const Envelope& msg) {
    if (!msg.isAnyOf(DESTROY, CExtraFreeRotationMessages::DESTROY, MessagesVO::START_SLOTS))
        return 0;
    RemoveSelf();
    return 1;
}

std::vector<int> ExpandingSymbolPass::expandWheel() {
    const std::vector<int> landed = slotServer().GetWheel();
    const int highest = slotServer().findMaxReelSymbol();
    const auto special = std::ranges::find_if(landed, [highest](int symbol) { return symbol > highest; });
    if (special == landed.end())
        return {};
    extraSymbol_ = *special;

    std::vector<int> origins;
    std::vector<int> expanded = landed;
    for (int index = 0; index < countOf(landed); ++index) {
        // Tests the landed wheel, not the filled copy, so a filled cell never counts as an origin.
        // With 3 rows and the symbol at 4, cells 3 to 5 are filled but only 4 is returned.
        if (landed[static_cast<std::size_t>(index)] != extraSymbol_)
            continue;
        origins.push_back(index);
        for (const int cell : reelOf(index))
            if (hasIndex(expanded, cell))
                expanded[static_cast<std::size_t>(cell)] = extraSymbol_;
    }
    slotServer().SetWheel(std::move(expanded));
    return origins;
}

std::vector<int> ExpandingSymbolPass::reelOf(int index) {
    const int rows = CSlots::Height();
    std::vector<int> cells(static_cast<std::size_t>(rows));
    // Indexes run reel by reel: with 3 rows, index 7 starts at 7 - 1 = 6 and gives 6, 7 and 8.
    std::iota(cells.begin(), cells.end(), index - index % rows);
    return cells;
}

void ExpandingSymbolPass::changeCell(int index) {
    SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {index, extraSymbol_});
}

void ExpandingSymbolPass::startSecondSet() {
    slotServer().ResetPseudo();
    SendMessageExclude(SlotReelsMessages::RUN_ANIMATION, false);
}

} // namespace solvenna::engine
