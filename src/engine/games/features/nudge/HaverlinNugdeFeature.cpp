#include "engine/games/features/nudge/HaverlinNugdeFeature.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/CSoundsList.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/single/haverlin/HaverlinTransformSymbols.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/freerotation/RunArt.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

/// The strip's sequences are the regular spins'.
constexpr std::string_view REGULAR_STRIPS = "regular";
constexpr int WINDOW_ROWS = HaverlinNugdeFeature::NUDGE_SLOT_HEIGHT - 2 * HaverlinNugdeFeature::NUDGE_SLOT_FILL_OFFSET;

/// Whether the strip, from `start` on and wrapping at its end, holds the column.
bool holdsAt(const std::vector<int>& strip, int start, const std::vector<int>& column) {
    for (int row = 0; row < countOf(column); ++row)
        if (strip[static_cast<std::size_t>((start + row) % countOf(strip))] != column[static_cast<std::size_t>(row)])
            return false;
    return true;
}

} // namespace

std::vector<int> HaverlinNugdeFeature::Nudge::column() const {
    std::vector<int> shown;
    for (int row = 0; row < WINDOW_ROWS; ++row)
        shown.push_back(strip[static_cast<std::size_t>(row + NUDGE_SLOT_FILL_OFFSET + direction)]);
    return shown;
}

HaverlinNugdeFeature::HaverlinNugdeFeature(const FeatureContext& context)
    : NudgeBase(context.reelsView, *make<Container>()) {
    // Its own layer lies under the rest of the reel view, so that the flash plays behind the reels' art.
    placeAt(this, context.reelsView, effectLayer_, 0);
}

void HaverlinNugdeFeature::init() {
    symbolsPositions_ = reelsView_->symbolsPositions();
    rowHeight_ = at(symbolsPositions_, 1, "the cells of the reels").y - symbolsPositions_.front().y;
}

int HaverlinNugdeFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(CExtraFreeRotationMessages::MANUAL_SHOW_MORE_SPINS))
        return queue_.empty() ? 0 : 1;

    if (msg.is(MessagesVO::START_SLOTS)) {
        started_ = false;
        pause_.release();
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        pause_.forget();
        return 0;
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        listReels();
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        if (isFreeSpinsBonus())
            sounds().StopGroup(CSoundsList::GROUP_AUTOSPIN_BG);
    } else if (msg.is(BonusGameHolderMessages::START)) {
        // The transform sends this again when it ends, which the flag ignores.
        if (isFreeSpinsBonus() && !started_)
            startNudges();
    } else {
        return NudgeBase::ProcessMessage(msg);
    }
    return 1;
}

/// Every reply starts a new list, so that reels of a spin that led to no nudge do not hold later spins.
void HaverlinNugdeFeature::listReels() {
    queue_.clear();
    _wheel = serverInterface().GetWheel();
    const WinEntries& bonus = serverInterface().GetBonusPosition();
    if (!isFreeSpinsBonus() || bonus.empty())
        return;
    for (int reel = 0; reel < CSlots::Width(); ++reel)
        if (bonus.front().rowOn(reel) > 0)
            // A reel that shows no symbol of any group has nothing to nudge.
            if (std::optional<NudgedReel> nudged = groups_.match(_wheel, reel))
                queue_.push_back(std::move(*nudged));
}

void HaverlinNugdeFeature::startNudges() {
    SendMessageExclude(CWinAnimationMessages::DESTROY);
    SendMessageExclude(CLinesMessages::HIDE_LINES);
    SendMessageExclude(SlotStatsMessages::COLLECT_WININGS);
    if (!shared().IsFreeRotating)
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    started_ = true;
    sounds().StopGroup(CSoundsList::GROUP_AUTOSPIN_BG);
    // In free spins the queue holds the spin's end only until the last reel moves, and only for the HUD; a spin asked
    // for meanwhile, as the lobby gives the game back, waits for the reels too.
    pause_.hold();
    nudgeNextReel();
}

void HaverlinNugdeFeature::nudgeNextReel() {
    while (!queue_.empty()) {
        const NudgedReel nudged = takeNextReel();
        const Strip strip = stripAround(reelStrip(nudged.reel), nudged.column, runtime().random());
        if (const std::optional<Nudge> move = nudgeOf(nudged, strip))
            return nudge(nudged, *move);
    }
    // Before the transform, which pauses the run itself for as long as it plays.
    pause_.release();
    SendMessageExclude(HaverlinTransformSymbols::START_TRANSFORMATION);
}

HaverlinNugdeFeature::Strip HaverlinNugdeFeature::stripAround(const std::vector<int>& reelStrip,
                                                              const std::vector<int>& column, Random& random) {
    Strip strip{};
    const int length = countOf(reelStrip);
    for (int start = 0; start < length; ++start) {
        if (!holdsAt(reelStrip, start, column))
            continue;
        for (int cell = 0; cell < NUDGE_SLOT_HEIGHT; ++cell) {
            const int index = ((start - NUDGE_SLOT_FILL_OFFSET + cell) % length + length) % length;
            strip[static_cast<std::size_t>(cell)] = reelStrip[static_cast<std::size_t>(index)];
        }
        return strip;
    }
    for (int& cell : strip)
        cell = random.pick(RANDOM_SYMBOLS);
    for (int row = 0; row < std::min(countOf(column), WINDOW_ROWS); ++row)
        strip[static_cast<std::size_t>(row + NUDGE_SLOT_FILL_OFFSET)] = column[static_cast<std::size_t>(row)];
    return strip;
}

std::optional<HaverlinNugdeFeature::Nudge> HaverlinNugdeFeature::nudgeOf(const NudgedReel& nudged, Strip strip) {
    const std::optional<int> head = nudged.topRow();
    const std::optional<int> tail = nudged.bottomRow();
    if (head.has_value() == tail.has_value())
        return std::nullopt;
    // The missing end goes beside the one in view, and the strip slides it in.
    if (head) {
        at(strip, *head + NUDGE_SLOT_FILL_OFFSET + 1, "the nudge strip") = nudged.group.back();
        return Nudge{strip, +1};
    }
    at(strip, *tail + NUDGE_SLOT_FILL_OFFSET - 1, "the nudge strip") = nudged.group.front();
    return Nudge{strip, -1};
}

void HaverlinNugdeFeature::nudge(const NudgedReel& nudged, const Nudge& move) {
    showStrip(nudged, move);
    playFlash(nudged.reel);
    for (int row = 0; row < CSlots::Height(); ++row)
        SendMessageExclude(SlotReelsMessages::HIDE_ALONE_SYMBOL, {nudged.reel, row + 1});
    tween(this, strip_, TIME_NUDGE_PER_CELL).yBy(-move.direction * rowHeight_).ease(Ease::BackOut).then([this] {
        endReel();
    });
    // The cells take the new symbols at once, while they are hidden.
    const std::vector<int> column = move.column();
    for (int row = 0; row < CSlots::Height(); ++row) {
        const int cell = nudged.reel * CSlots::Height() + row;
        const int symbol = at(column, row, "the nudged reel");
        at(_wheel, cell, "the spin's symbols") = symbol;
        SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, symbol});
    }
    serverInterface().SetWheel(_wheel);
    sounds().PlayInGroup2(this, CSoundsList::GROUP_FEATURE, SOUND_ADD_FLASH);
}

void HaverlinNugdeFeature::showStrip(const NudgedReel& nudged, const Nudge& move) {
    strip_ = &place(this, reelsView_->reelClip(nudged.reel), asset(FEATURE_CLASS_NAME));
    // One row above the reel's origin, the strip's third cell covers the top row.
    strip_->setY(-rowHeight_);
    for (int cell = 0; cell < NUDGE_SLOT_HEIGHT; ++cell) {
        Clip& shown = strip_->child<Clip>(concat(MC_SYMBOL, cell));
        shown.setVisible(true);
        shown.gotoAndStop(move.strip[static_cast<std::size_t>(cell)]);
    }
}

void HaverlinNugdeFeature::playFlash(int reel) {
    flash_ = &asset(ANIMATION_SLOT_NUGDE);
    flash_->setPosition(at(symbolsPositions_, reel * CSlots::Height(), "the cells of the reels"));
    flash_->gotoAndPlay(1);
    effectLayer_->addChild(flash_);
}

void HaverlinNugdeFeature::endReel() {
    sounds().StopGroup(CSoundsList::GROUP_FEATURE);
    SendMessageExclude(SlotReelsMessages::SHOW_SYMBOLS);
    takeClipsDown();
    nudgeNextReel();
}

void HaverlinNugdeFeature::takeClipsDown() {
    takeDown(strip_);
    if (flash_)
        flash_->stop();
    takeDown(flash_);
}

std::vector<int> HaverlinNugdeFeature::reelStrip(int reel) const {
    const auto regular = game().sequenceMoverParams.find(REGULAR_STRIPS);
    if (regular == game().sequenceMoverParams.end() || !hasIndex(regular->second.reelsSequence, reel))
        return {};
    // Kept last id first.
    const std::vector<int>& lastFirst = regular->second.reelsSequence[static_cast<std::size_t>(reel)];
    return {lastFirst.rbegin(), lastFirst.rend()};
}

bool HaverlinNugdeFeature::isFreeSpinsBonus() const {
    return serverInterface().GetBonusId() == FREE_ROTATION_ID;
}

} // namespace solvenna::engine
