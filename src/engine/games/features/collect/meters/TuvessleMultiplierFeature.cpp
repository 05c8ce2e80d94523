/*
 * Counts the win animations that have ended in a spin and uses that count to choose the mark when
 * the next win lines are shown. START_SLOTS must reset the count before each spin, or the first
 * fall would be marked as a later one.
 */
#include "engine/games/features/collect/meters/TuvessleMultiplierFeature.h"

#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"

#include <set>

namespace solvenna::engine {

void TuvessleMultiplierFeature::init() {
    cells_ = reels_.symbolsPositions();
}

int TuvessleMultiplierFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::START_SLOTS))
        sets_ = 0;
    else if (msg.is(CWinAnimationMessages::END_ANIMATION))
        ++sets_;
    else if (msg.is(MessagesVO::SHOW_WIN_LINES))
        placeMarks();
    else
        return 0;
    return 1;
}

std::optional<int> TuvessleMultiplierFeature::markedCell(const WinEntry& win, int rows) {
    const int reels = countOf(win.Positions);
    int last = -1;
    for (int reel = 0; reel < reels; ++reel) {
        // Row 0 means no cell on that reel. Rows 2, 1, 3, 0, 1 stop at the gap with reel 2 as the
        // last; with 3 rows per reel the cell is 3 - 1 + 2 * 3 = 8.
        if (win.rowOn(reel) != 0)
            last = reel;
        else if (last >= 0 && win.rowOn(0) != 0)
            break;
    }
    if (last < 0)
        return std::nullopt;
    return win.rowOn(last) - 1 + last * rows;
}

void TuvessleMultiplierFeature::placeMarks() {
    if (sets_ == 0)
        return;
    const std::string_view name = sets_ == 1 ? ANIMATION_X2 : ANIMATION_X3;
    std::set<int> marked;
    for (const WinEntry& win : slotServer().GetWinPosition()) {
        const std::optional<int> cell = markedCell(win, CSlots::Height());
        // Wins that share a last cell get one mark between them, and a cell outside the view's
        // positions gets none.
        if (!cell || !hasIndex(cells_, *cell) || !marked.insert(*cell).second)
            continue;
        Clip& mark = spareAsset(name);
        mark.setPosition(cells_[*cell]);
        layer_->addChildAt(mark, 0);
        mark.playOnce(this, [&mark] {
            mark.stop();
            mark.removeFromParent();
        });
    }
}

} // namespace solvenna::engine
