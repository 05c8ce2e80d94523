/*
 * Works on symbol numbers: 2 to 13 are plain, and adding 13 gives the split form, 15 to 26. A
 * spin's reply first fills FeatureWinPosition with the trigger, then, except on the web, the clips
 * that a swap may need are requested. Later each line that is shown has its clips exchanged.
 * FeatureWinPosition links these steps: if it is empty, no line is swapped.
 */
#include "engine/games/features/common/SplitFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/win/winani/CWinAniGroup.h"
#include "engine/slot/win/winani/CWinAniItemAni.h"
#include "engine/slot/win/winlines/CWinLinesContainer.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <set>

namespace solvenna::engine {

namespace {

bool isPlain(int symbol) {
    return symbol >= SplitFeature::START_SPLIT_SYMBOL && symbol <= SplitFeature::END_SPLIT_SYMBOL;
}

// 7 is plain and 20 is its split form. 14 and 27 lie outside both ranges, so the trigger itself
// never counts as splittable.
bool isSplit(int symbol) {
    return symbol >= SplitFeature::START_SPLIT_WIN_SYMBOL && symbol <= SplitFeature::END_SPLIT_WIN_SYMBOL;
}

std::vector<int> lastReel() {
    return CSlots::windowOf(slotServer().GetWheel(), CSlots::Width() - 1);
}

// Cells are numbered reel by reel. With three rows, row 3 on reel index 2 is 2 * 3 + 3 - 1 = 8.
// Rows count from 1, and a row outside the window means that the win has no cell there. The set
// keeps a cell shared by several wins from being requested twice.
std::set<int> winningCells() {
    std::set<int> cells;
    for (const WinEntry& win : slotServer().GetWinPosition())
        for (int reel = 0; reel < CSlots::Width(); ++reel)
            if (const int row = win.rowOn(reel); row > 0 && row <= CSlots::Height())
                cells.insert(reel * CSlots::Height() + row - 1);
    return cells;
}

void request(int symbol) {
    ++shared().needLoadWinAnimation[concat(SYMBOL_ANI_PREFIX, symbol)];
}

// The item's clip has one frame per symbol, so its frame number serves as the symbol number.
int symbolOf(const CWinAniItemAni* cell) {
    return cell->getItem().currentFrame();
}

/// The cells of the line that are in either form, from the last reel to the first.
std::vector<CWinAniItemAni*> splittableCells(const CWinLine& line) {
    // swapSymbols relies on this descending order: it takes the front cell as the one furthest to
    // the right. Cells without an animation item are dropped.
    CWinLine::Anis anis = line.getWinAnis();
    std::ranges::stable_sort(anis, std::greater(), [](const Ref<CWinAniGroupItem>& ani) { return ani->slotId(); });
    std::vector<CWinAniItemAni*> cells;
    for (const Ref<CWinAniGroupItem>& ani : anis)
        if (CWinAniItemAni* cell = ani->getFirstWinAniItem();
            cell && (isPlain(symbolOf(cell)) || isSplit(symbolOf(cell))))
            cells.push_back(cell);
    return cells;
}

} // namespace

int SplitFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::GOT_SPIN)) {
        // This must come first, because requestAnimations reads FeatureWinPosition to decide
        // whether plain symbols need their split clips.
        addTriggerToWins();
        if (!shared().isWeb())
            requestAnimations();
    } else if (const auto* shown = msg.as(CWinAnimationMessages::SHOW_LINE_FROM_CONTAINER)) {
        if (!serverInterface().FeatureWinPosition.empty())
            swapSymbols(shown->container->line(shown->lineIndex));
    } else {
        return 0;
    }
    return 1;
}

// Clearing comes before the search, so a reply without the trigger leaves nothing of the previous
// spin. Each win gets one entry as wide as the reels, in which only the last slot is filled. A
// trigger without wins adds nothing.
void SplitFeature::addTriggerToWins() {
    std::vector<FeatureAnis>& added = serverInterface().FeatureWinPosition;
    added.clear();
    const std::vector<int> column = lastReel();
    const auto trigger = std::ranges::find(column, FEATURE_ACTIVE_SYMBOL);
    if (trigger == column.end())
        return;
    const int row = static_cast<int>(trigger - column.begin());
    for (const WinEntry& win : serverInterface().GetWinPosition()) {
        added.emplace_back(CSlots::Width()).back() = CWinAniDef{.Id = concat(SYMBOL_ANI_PREFIX, FEATURE_ACTIVE_SYMBOL),
                                                                .Priority = win.Line,
                                                                .Slot = CSlots::Width() - 1,
                                                                .Pos = row,
                                                                .HPos = row};
    }
}

/// The win display loads the clips of the symbols as they landed. These are the ones that they may turn into.
void SplitFeature::requestAnimations() {
    const bool splits = !serverInterface().FeatureWinPosition.empty();
    // Clips are requested in both directions, as a swap can go either way: a split 20 asks for 7,
    // and a plain 7 asks for 20 if the trigger has joined a win.
    for (const int cell : winningCells()) {
        const int symbol = at(serverInterface().GetWheel(), cell, "the spin's symbols");
        if (symbol > END_SPLIT_SYMBOL)
            request(symbol - DIV_SPLIT_SYMBOL);
        else if (splits && isPlain(symbol))
            request(symbol + DIV_SPLIT_SYMBOL);
    }
    // The trigger need not lie on a winning cell, so its own clip is requested separately.
    for (const int symbol : lastReel())
        if (symbol == FEATURE_ACTIVE_SYMBOL)
            request(symbol);
}

void SplitFeature::swapSymbols(const CWinLine& line) {
    const std::vector<CWinAniItemAni*> cells = splittableCells(line);
    bool hasSplitCell = false;
    // The exchange is reached only for split cells and returns false for the first, which keeps
    // its form. With 20 on the last reel and on the third, the third turns back into 7.
    for (CWinAniItemAni* cell : cells)
        if (isSplit(symbolOf(cell)) && std::exchange(hasSplitCell, true))
            cell->changeAnimation(symbolOf(cell) - DIV_SPLIT_SYMBOL);
    // The front cell is the last one on the line that can split, so a plain 7 there becomes 20.
    if (!cells.empty() && isPlain(symbolOf(cells.front())))
        cells.front()->changeAnimation(symbolOf(cells.front()) + DIV_SPLIT_SYMBOL);
}

} // namespace solvenna::engine
