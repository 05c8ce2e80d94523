/*
 * Counts the win presentations that have ended since START_SLOTS and, at SHOW_WIN_LINES, marks the
 * wins by that count. At 0 nothing is marked, at 1 the clip is ANIMATION_X2, and from 2 on it is
 * ANIMATION_X3.
 */
#include "engine/games/slotgame/features/cascade/TuvessleMultiplierFeature.h"

#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/slotgame/server/CSlotGameServerInterface.h"
#include "engine/games/slotgame/view/CSlots.h"
#include "engine/games/slotgame/win/CWinAnimationMessages.h"
#include "engine/shared/MessagesVO.h"

#include <set>

namespace solvenna::engine {

TuvessleMultiplierFeature::TuvessleMultiplierFeature(const FeatureContext& context)
    : reelsView_(context.reelsView), layer_(context.layer) {}

void TuvessleMultiplierFeature::init() {
    // Has to run before the first mark, which looks its cell up here with at() and would throw on
    // an empty list.
    cellPositions_ = reelsView_.symbolsPositions();
    countOfSets_ = 0;
}

int TuvessleMultiplierFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::START_SLOTS))
        countOfSets_ = 0;
    else if (msg.is(CWinAnimationMessages::END_ANIMATION))
        ++countOfSets_;
    else if (msg.is(MessagesVO::SHOW_WIN_LINES))
        placeMarks();
    else
        return 0;
    return 1;
}

// Rows count from 1, and 0 means that the reel has no winning cell. With 3 rows to a reel, the
// rows 2, 1, 3, 0, 2 end the run at reel 2 and give 3 - 1 + 2 * 3 = 8; the rows 0, 2, 2, 0, 0 give
// 2 - 1 + 2 * 3 = 7.
std::optional<int> TuvessleMultiplierFeature::markedCell(const WinEntry& win, int rows) {
    const int reels = static_cast<int>(win.Positions.size());
    int last = -1;
    if (win.rowOn(0) != 0) {
        while (last + 1 < reels && win.rowOn(last + 1) != 0)
            ++last;
    } else {
        for (int reel = 0; reel < reels; ++reel)
            if (win.rowOn(reel) != 0)
                last = reel;
    }
    if (last < 0)
        return std::nullopt;
    return win.rowOn(last) - 1 + last * rows;
}

void TuvessleMultiplierFeature::placeMarks() {
    if (countOfSets_ == 0)
        return;
    const std::string_view clipName = countOfSets_ == 1 ? ANIMATION_X2 : ANIMATION_X3;
    std::set<int> marked;
    for (const WinEntry& win : slotServer().GetWinPosition()) {
        const std::optional<int> cell = markedCell(win, CSlots::Height());
        // Wins that end on the same cell share one mark.
        if (cell && marked.insert(*cell).second)
            mark(clipName, *cell);
    }
}

void TuvessleMultiplierFeature::mark(std::string_view clipName, int cell) {
    Clip& clip = spareAsset(clipName);
    clip.setPosition(cellPositions_.at(cell));
    layer_->addChildAt(clip, 0);
    clip.playOnce(this, [&clip] { clip.removeFromParent(); });
}

} // namespace solvenna::engine
