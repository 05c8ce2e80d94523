/*
 * Slides partly shown groups into the window after a spin. The reply fills the queue, and the last
 * reel's stop starts the moves unless a listener answers SKIP_NUDGE. Each tween's end starts the
 * next reel, until the queue is empty and END_SLOTS goes out. The new symbols reach the cells and
 * the server interface as a move starts, not as it lands. If init finds a respin, it applies the
 * moves at once, without animation.
 */
#include "engine/games/features/nudge/NudgeFeature.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/freerotation/RunArt.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/view/CSlots.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view MC_SYMBOL = "mcSymbol";
constexpr Seconds TIME_NUDGE_PER_CELL = 1.5s;

/// How far the reel has to move; downwards when negative. Nothing when neither end of its group shows.
std::optional<int> cellsUpOf(const NudgedReel& nudged) {
    // In a window of four, a bottom symbol in row 1 with no top in view gives 1 - 3 = -2, two
    // cells down. A top symbol in row 2 gives 2, which brings it up to row 0.
    if (const std::optional<int> bottom = nudged.bottomRow(); bottom && !nudged.topRow())
        return *bottom - (CSlots::Height() - 1);
    return nudged.topRow();
}

} // namespace

void NudgeFeature::init() {
    _baseOffset = reelsView_->getSymbolPosition(0, 1).y - reelsView_->getSymbolPosition(0, 0).y;
    if (!Checker::hasRespin())
        return;
    checkReels();
    while (!queue_.empty()) {
        const NudgedReel nudged = takeNextReel();
        // The dereference relies on checkReels, which queues a reel only if cellsUpOf has a value
        // for it.
        applyNudge(nudged, *cellsUpOf(nudged));
    }
}

int NudgeFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::IS_WIN_PAUSED))
        return !queue_.empty();

    if (msg.is(MessagesVO::GOT_SPIN)) {
        checkReels();
    } else if (!msg.is(MessagesVO::LAST_REEL_STOPED)) {
        return NudgeBase::ProcessMessage(msg);
    } else if (SendMessageExclude(SKIP_NUDGE) == 0) {
        SendMessageExclude(SlotReelsMessages::REMOVE_STOP_SYMBOLS);
        playNudgeAnimation();
    }
    return 1;
}

void NudgeFeature::checkReels() {
    queue_.clear();
    _wheel = serverInterface().GetWheel();
    const WinEntries& bonus = serverInterface().GetBonusPosition();
    // Without a whole group on the first reel the queue stays empty, and the stop of the reels
    // leads straight to END_SLOTS.
    if (bonus.empty() || !groups_.isCompleteGroup(_wheel, 0))
        return;
    for (int reel = 1; reel < CSlots::Width(); ++reel) {
        // Both this reel and its left neighbour need a bonus row. A reel that already shows a
        // whole group is passed over, but does not end the search.
        if (bonus[0].rowOn(reel) <= 0 || bonus[0].rowOn(reel - 1) <= 0 || groups_.isCompleteGroup(_wheel, reel))
            continue;
        // A reel that shows just the middle of a group gives no direction to move in, so it is
        // left out.
        if (const std::optional<NudgedReel> nudged = groups_.match(_wheel, reel); nudged && cellsUpOf(*nudged))
            queue_.push_back(*nudged);
    }
}

void NudgeFeature::playNudgeAnimation() {
    if (queue_.empty()) {
        SendMessageExclude(MessagesVO::END_SLOTS);
        return;
    }
    const NudgedReel nudged = takeNextReel();
    const int cellsUp = *cellsUpOf(nudged);
    strip_ = place(this, reelsView_->reelClip(nudged.reel), asset(ANIMATION_NUDGE));
    fillStrip(nudged, cellsUp);
    for (int k = 1; k <= std::min(nudged.groupHeight(), CSlots::Height()); ++k)
        SendMessageExclude(SlotReelsMessages::HIDE_ALONE_SYMBOL, {nudged.reel, k});

    // One cell below the reel's origin, the strip's first slot covers the top row.
    strip_->setY((1 + std::min(cellsUp, 0)) * _baseOffset);
    // Two cells up, the strip starts at one cell height and ends at minus one, with its third slot
    // on the top row. Two cells down, it starts at minus one and ends at one, with its first slot
    // there. Either move takes 3 seconds.
    tween(this, strip_, TIME_NUDGE_PER_CELL * std::abs(cellsUp))
        .yBy(-cellsUp * _baseOffset)
        .ease(Ease::BackOut)
        .then([this] { onCompleteNudgeAni(); });

    // The cells change while they are hidden behind the strip. SetWheel has to follow, since
    // applyNudge is what writes the group into _wheel.
    applyNudge(nudged, cellsUp);
    serverInterface().SetWheel(_wheel);
    startEffect(nudged.reel, nudged.topRow().has_value());
}

/// With the group, and beside it the cells that it pushes out of the window.
void NudgeFeature::fillStrip(const NudgedReel& nudged, int cellsUp) {
    const std::vector<int>& column = nudged.column;
    // In a window of four, two cells up gives column rows 0 and 1 and then the group; two cells
    // down gives the group and then column rows 2 and 3.
    const std::vector<int> symbols =
        cellsUp >= 0 ? ArrayUtils::concatSafe(std::vector(column.begin(), column.begin() + cellsUp), nudged.group)
                     : ArrayUtils::concatSafe(nudged.group, std::vector(column.end() + cellsUp, column.end()));
    const std::vector<Clip*> slots = strip_->numbered<Clip>(MC_SYMBOL, 0);
    for (std::size_t k = 0; k < slots.size(); ++k) {
        slots[k]->setVisible(k < symbols.size());
        if (k < symbols.size())
            slots[k]->gotoAndStop(symbols[k]);
    }
}

void NudgeFeature::applyNudge(const NudgedReel& nudged, int cellsUp) {
    SendMessageExclude(SlotMoverMessages::ADD_WINDOW, {nudged.reel, cellsUp});
    for (const int cell : writeGroup(nudged, 0))
        SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, _wheel[cell]});
}

void NudgeFeature::onCompleteNudgeAni() {
    sounds().StopGroup(CSoundsList::GROUP_FEATURE);
    SendMessageExclude(SlotReelsMessages::SHOW_SYMBOLS);
    takeDown(strip_);
    endEffect();
    playNudgeAnimation();
}

} // namespace solvenna::engine
