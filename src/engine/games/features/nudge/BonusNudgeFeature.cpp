/*
 * Keeps a spin's bonus back while its reels slide, one at a time, until their stacked groups show
 * whole. The spin's result fills queue_ and blanks the server's bonus positions; the last reel's
 * stop starts the chain, or, when the spin also has a win, the bonus game's start message. The
 * stop of each shifted reel leads to the next, and an empty queue hands back the corrected
 * positions and announces the stop again.
 */
#include "engine/games/features/nudge/BonusNudgeFeature.h"

#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/vo/GameParams.h"
#include "platform/display/Placement.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

constexpr std::string_view ANIMATION_NUDGE_MASK = "AnimationNudgeMask";
constexpr std::string_view OPTIONAL_ART[] = {ANIMATION_NUDGE_MASK};
constexpr OptionalArt ART{OPTIONAL_ART};
constexpr double SHIFT_SLOWDOWN = 2;

/// A reel may be shorter than the window: symbol 0 stands for the cells that it lacks.
int realReelHeight(const std::vector<int>& column) {
    // {7, 7, 7, 0} gives 3, so a group of two can start no lower than row 1.
    return static_cast<int>(std::ssize(column) - std::ranges::count(column, 0));
}

} // namespace

BonusNudgeFeature::BonusNudgeFeature(const FeatureContext& context) : NudgeBase(context.reelsView, *make<Container>()) {
    place(this, *context.layer, effectLayer_);
    addMask(*effectLayer_, ART.asset(ANIMATION_NUDGE_MASK).get());
}

int BonusNudgeFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(CExtraFreeRotationMessages::MANUAL_SHOW_MORE_SPINS))
        return !queue_.empty();

    if (msg.is(MessagesVO::START_SLOTS)) {
        _isNudgeStarted = false;
        shiftingReel_.reset();
        queue_.clear();
        endEffect();
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        checkReels();
    } else if (const int* reel = msg.as(MessagesVO::REEL_STOPPED)) {
        // While nothing shifts, shiftingReel_ is empty and equals no reel, so a spin's ordinary
        // stops do not advance the chain.
        if (*reel == shiftingReel_)
            playNudgeAnimation();
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        if (!queue_.empty() && serverInterface().GetWin() == 0)
            start();
    } else if (msg.is(BonusGameHolderMessages::START)) {
        // With a win the chain has waited for this message, so the win display is taken down
        // before the reels move.
        if (!queue_.empty() && !_isNudgeStarted) {
            SendMessageExclude(CWinAnimationMessages::DESTROY);
            SendMessageExclude(CLinesMessages::HIDE_LINES);
            start();
        }
    } else {
        return NudgeBase::ProcessMessage(msg);
    }
    return 1;
}

void BonusNudgeFeature::checkReels() {
    queue_.clear();
    CSlotGameServerInterface& server = serverInterface();
    if (server.GetBonusPosition().empty())
        return;
    const WinEntry bonus = server.GetBonusPosition().front();
    _bonusPositions = bonus.Positions;
    _wheel = server.GetWheel();
    for (int reel = 0; reel < CSlots::Width(); ++reel) {
        if (bonus.rowOn(reel) <= 0)
            continue;
        const std::optional<NudgedReel> nudged = groups_.match(_wheel, reel);
        // One bonus reel without a match drops the whole nudge; the server's positions are still
        // untouched here, so the bonus stays as it was given.
        if (!nudged) {
            queue_.clear();
            return;
        }
        queue_.push_back(*nudged);
    }
    if (!queue_.empty())
        server.SetBonusPosition({});
}

void BonusNudgeFeature::start() {
    _isNudgeStarted = true;
    playNudgeAnimation();
}

void BonusNudgeFeature::playNudgeAnimation() {
    endEffect();
    shiftingReel_.reset();
    // Reels that need no movement are finished within this loop; one that moves ends it, and its
    // stop calls this method again.
    while (!queue_.empty())
        if (shift(takeNextReel()))
            return;
    announceBonus();
}

bool BonusNudgeFeature::shift(const NudgedReel& nudged) {
    const std::optional<int> top = nudged.topRow();
    const std::optional<int> bottom = nudged.bottomRow();
    if (top.has_value() == bottom.has_value())
        return false;
    const int lowestStart = realReelHeight(nudged.column) - nudged.groupHeight();
    // Rows count from 0. With 4 real rows and a group of 3, lowestStart is 1: a top at row 3 gives
    // 1 - 3 = -2, up two rows, and a bottom at row 1 gives 3 - 1 - 1 = 1, down one row.
    const int delta = top ? lowestStart - *top : nudged.groupHeight() - 1 - *bottom;
    const std::vector<int> cells = writeGroup(nudged, delta > 0 ? 0 : lowestStart);
    serverInterface().SetWheel(_wheel);

    if (params().TypeSlotMover != ReelMoverTypes::SEQUENCE) {
        for (const int cell : cells)
            SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, _wheel[cell]});
        return false;
    }
    shiftingReel_ = nudged.reel;
    sounds().PlayInGroup(CSoundsList::GROUP_FEATURE, CSoundsList::REEL_NUDGE);
    startEffect(nudged.reel, delta <= 0);
    SendMessageExclude(SlotMoverMessages::SHIFT_POSITIONS, {nudged.reel, delta, SHIFT_SLOWDOWN});
    return true;
}

void BonusNudgeFeature::announceBonus() {
    for (int reel = 0; reel < std::min<int>(CSlots::Width(), std::ssize(_bonusPositions)); ++reel) {
        if (_bonusPositions[reel] <= 0)
            continue;
        // _wheel now holds the completed group, so its top is looked up afresh: row 1 becomes 2,
        // counted from 1, and no visible top becomes 0, no bonus here.
        const std::optional<NudgedReel> shifted = groups_.match(_wheel, reel);
        _bonusPositions[reel] = shifted ? shifted->topRow().value_or(-1) + 1 : 0;
    }
    serverInterface().SetBonusPosition({{.Positions = _bonusPositions}});
    serverInterface().SetWinPosition({});
    SendMessageExclude(MessagesVO::LAST_REEL_STOPED, true);
}

} // namespace solvenna::engine
