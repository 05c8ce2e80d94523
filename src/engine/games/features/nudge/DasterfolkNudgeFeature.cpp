/*
 * Slides winning reels one after another until a stacked group cut by the window's edge shows
 * whole. A winning result fills queue_, narrowed to the reels that the win lines cross; the last
 * reel's stop takes the pause and starts the chain. From then on a reel's stop removes the clip
 * and calls for the next slide, until the queue runs out and endChain lets the spin finish. _wheel
 * carries the completed symbols to the server.
 */
#include "engine/games/features/nudge/DasterfolkNudgeFeature.h"

#include "engine/basecore/sound/CSoundChannel.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/CSoundsList.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/games/blocks/SpinRelease.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/freerotation/RunArt.h"
#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/display/Placement.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

// Without a mask the clip shows unmasked.
constexpr std::string_view OPTIONAL_ART[] = {DasterfolkNudgeFeature::ANIMATION_NUDGE_MASK};
constexpr OptionalArt ART{OPTIONAL_ART};

bool showsOneEnd(const NudgedReel& nudged) {
    return nudged.topRow().has_value() != nudged.bottomRow().has_value();
}

} // namespace

void DasterfolkNudgeFeature::init() {
    mask_ = ART.asset(ANIMATION_NUDGE_MASK);
}

std::optional<DasterfolkNudgeFeature::Slide> DasterfolkNudgeFeature::slideOf(const NudgedReel& nudged, int realHeight) {
    if (!showsOneEnd(nudged))
        return std::nullopt;
    const int height = nudged.groupHeight();
    // Rows count from 0. With 5 real rows and a group of 4, a top at row 3 gives a shift of 5 - 3
    // - 4 = -2 and first row 1; a bottom at row 0 gives 4 - 1 - 0 = 3 and first row 0.
    if (const std::optional<int> top = nudged.topRow())
        return Slide{realHeight - *top - height, realHeight - height};
    return Slide{height - 1 - *nudged.bottomRow(), 0};
}

int DasterfolkNudgeFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::IS_WIN_PAUSED))
        return queue_.empty() ? 0 : 1;
    if (msg.is(MessagesVO::START_SLOTS)) {
        pause_.release();
        if (std::exchange(isNudgeStarted_, false)) {
            takeClipOff();
            queue_.clear();
        }
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        if (serverInterface().GetWin() > 0)
            checkReels();
        // Assigned at every result, so a spin with nothing to slide clears what an earlier one
        // set.
        shared().isCantStartBigWin = !queue_.empty();
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        if (!queue_.empty()) {
            isNudgeStarted_ = true;
            // The reels still to slide hold the spin's end; in free spins a spin asked for meanwhile, as the lobby
            // gives the game back, waits for the slides as well.
            pause_.hold();
            playNudgeAnimation();
        }
    } else if (msg.is(MessagesVO::REEL_STOPPED)) {
        // The flag is set at the last reel's stop, so the earlier stops of the same spin do not
        // advance the chain.
        if (isNudgeStarted_) {
            takeClipOff();
            playNudgeAnimation();
        }
    } else {
        return NudgeBase::ProcessMessage(msg);
    }
    return 1;
}

void DasterfolkNudgeFeature::checkReels() {
    _wheel = serverInterface().GetWheel();
    for (int reel = 0; reel < CSlots::Width(); ++reel) {
        const std::vector<int> column = CSlots::windowOf(_wheel, reel);
        const bool cut = std::ranges::any_of(groups_.groups(), [&](const std::vector<int>& group) {
            return showsOneEnd(NudgedReel{reel, column, group});
        });
        if (cut)
            if (const std::optional<NudgedReel> nudged = groups_.match(_wheel, reel))
                queue_.push_back(*nudged);
    }
    if (!queue_.empty())
        keepWinningReels();
}

void DasterfolkNudgeFeature::keepWinningReels() {
    std::deque<NudgedReel> winning;
    // The win lines set the order of the slides: with reels 1 and 3 queued, a first line on reel 3
    // alone and a second on both give 3, then 1. A reel crossed by several lines is kept once.
    for (const WinEntry& line : serverInterface().GetWinPosition())
        for (const NudgedReel& queued : queue_)
            if (line.rowOn(queued.reel) > 0 &&
                std::ranges::none_of(winning, [&](const NudgedReel& kept) { return kept.reel == queued.reel; }))
                winning.push_back(queued);
    queue_ = std::move(winning);
}

void DasterfolkNudgeFeature::playNudgeAnimation() {
    if (queue_.empty())
        return endChain();
    const NudgedReel nudged = takeNextReel();
    // The group that was recorded may not be the one whose end showed: such a reel is passed over.
    const std::optional<Slide> slide = slideOf(nudged, realHeight(nudged.reel));
    if (!slide)
        return playNudgeAnimation();
    showClip(nudged.reel, slide->shift > 0);
    SendMessageExclude(SlotSoundsMessages::SET_REELS_NO_SOUND, SlotSoundsMessages::SilentReels{nudged.reel});
    SendMessageExclude(SlotMoverMessages::SHIFT_POSITIONS, {nudged.reel, slide->shift, NUDGE_SLOWDOWN});
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, CSoundsList::REEL_NUDGE);
    writeGroup(nudged, slide->firstRow);
    serverInterface().SetWheel(_wheel);
    // One loop for the whole chain.
    if (!ambient_)
        ambient_ = sounds().PlayInGroup2(this, CSoundsList::GROUP_FEATURE, CSoundsList::LOOP_AMBIENT, true);
}

void DasterfolkNudgeFeature::showClip(int reel, bool downward) {
    clip_ = &asset(downward ? ANIMATION_DOWN : ANIMATION_UP);
    // Positions run reel by reel: with 3 rows, reel 2 starts at index 6.
    clip_->setPosition(reelsView_->symbolsPositions().at(static_cast<std::size_t>(reel * CSlots::Height())));
    place(this, *effectLayer_, clip_).gotoAndPlay(1);
    if (mask_) {
        place(this, *effectLayer_, mask_);
        clip_->setMask(*mask_);
    }
}

void DasterfolkNudgeFeature::takeClipOff() {
    if (clip_) {
        // The same mask_ serves the clip of every slide, so this clip lets go of it before the
        // next one takes it.
        clip_->setMask(nullptr);
        clip_->stop();
    }
    takeDown(clip_);
    if (mask_)
        mask_->removeFromParent();
}

void DasterfolkNudgeFeature::endChain() {
    SpinRelease::reportHeldBigWin(*this);
    SendMessageExclude(SlotSoundsMessages::SET_REELS_NO_SOUND, SlotSoundsMessages::SilentReels{});
    // The weak reference is empty when no loop was begun or its channel is gone. Clearing it
    // afterwards lets the next chain start a loop of its own.
    if (ambient_)
        ambient_->Stop(false);
    ambient_ = nullptr;
    // The pause holds the spin's end, so it is released before that end is resumed.
    pause_.release();
    SpinRelease::resumeSpinEnd(*this);
}

// A cell with 0 is one that the reel lacks: {4, 4, 9, 0} counts 3, and slideOf then keeps the
// group out of the fourth row.
int DasterfolkNudgeFeature::realHeight(int reel) const {
    const std::vector<int> column = CSlots::windowOf(_wheel, reel);
    return static_cast<int>(std::ranges::count_if(column, [](int symbol) { return symbol != 0; }));
}

} // namespace solvenna::engine
