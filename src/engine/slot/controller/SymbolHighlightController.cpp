/*
 * Searches the wheel for the configured symbol groups when a reel is about to stop, and plays a
 * clip and a sound on the cells found once it has stopped. The search leaves its rows in
 * foundRows_ and playReel takes them out, so a reel's announcement has to come before its stop. A
 * group's count carries over from reel to reel, and the search is given up when the reels to come
 * cannot bring it to the minimum. Clips in clips_ keep the win display waiting, and the last one
 * to end lets it go.
 */
#include "engine/slot/controller/SymbolHighlightController.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr Seconds FIRE_FADE_TIME = 0.3s;
constexpr Seconds FIRE_HOLD_TIME = 2s;

// Cells are numbered reel by reel: with a height of 3, row 1 of reel 2 is 2 * 3 + 1 = 7.
int cellIndex(int reel, int row) {
    return reel * CSlots::Height() + row;
}

} // namespace

SymbolHighlightController::SymbolHighlightController(CSlots& view, Container& extraAniLayer,
                                                     const SymbolHighlightVO& options)
    : SymbolEffectController(view, extraAniLayer, "StopAnimationMask", options.sound, CSlots::Width()),
      options_(options) {}

int SymbolHighlightController::ProcessMessage(const Envelope& msg) {
    if (const int* slowing = msg.as(MessagesVO::REEL_ABOUT_TO_STOP)) {
        announcedReels_.insert(*slowing);
        checkReel(*slowing);
    } else if (const int* stopped = msg.as(MessagesVO::REEL_STOPPED)) {
        playReel(*stopped);
    } else if (const auto* moving = msg.as(MessagesVO::START_SLOTS)) {
        movingReels_ = *moving;
        groupCounts_.clear();
        startOver();
    } else if (msg.isAnyOf(MessagesVO::START_BONUS, MessagesVO::CREATING_ANIMATION)) {
        groupCounts_.clear();
        startOver();
    } else if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        // Or-ed in, so that a later start within the same run cannot clear the flag; only
        // END_FREE_ROTATION does.
        inGiftSpins_ |=
            shared().IsGiftFreeRotatingFromLobby || shared().IsFreeRotatingFromLobby || Checker::isGiftFreespins();
        startOver();
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        inGiftSpins_ = false;
    } else {
        return answerQuery(msg);
    }
    return 1;
}

int SymbolHighlightController::answerQuery(const Envelope& msg) {
    if (msg.isAnyOf(MessagesVO::IS_WIN_PAUSED, IS_LIVE))
        return !clips_.empty();
    // slotFireReel counts reels from 1. With two reels matched step_ is 2 and entry 3 is looked
    // up; after GAVE_UP it is 0.
    if (msg.is(MessagesVO::IS_SLOT_FIRE))
        return ArrayUtils::contains(options_.slotFireReel, step_ + 1);
    // Asking has an effect: a yes means that the highlight's sound has just been played.
    if (const int* reel = msg.as(THERE_IS_STOP_ANIMATION_ON_REEL))
        return replaceStopSound(*reel);
    if (msg.is(THERE_ARE_STOP_ANIMATIONS))
        for (int reel = 0; reel < CSlots::Width(); ++reel)
            if (replaceStopSound(reel))
                return 1;
    return SymbolEffectController::ProcessMessage(msg);
}

void SymbolHighlightController::dispose() {
    removeAll();
    effects_.close();
    SymbolEffectController::dispose();
}

void SymbolHighlightController::startOver() {
    step_ = 0;
    foundRows_.clear();
    announcedReels_.clear();
    removeAll();
}

// Searching

void SymbolHighlightController::checkReel(int reel) {
    if (step_ == GAVE_UP || !ArrayUtils::contains(options_.reels, reel))
        return;
    // Reels that a respin holds never report. That ends the search, unless this reel has a match to take it up again.
    if (hasIndex(options_.reels, step_) && reel > options_.reels[step_])
        step_ = GAVE_UP;
    // After a jump past a held reel a match gives GAVE_UP + 1 = 0, so the search lives on with its
    // count begun again.
    if (playsInThisSpin())
        step_ = searchReel(reel) ? step_ + 1 : GAVE_UP;
}

bool SymbolHighlightController::playsInThisSpin() const {
    return ArrayUtils::contains(options_.bonuses, toInt(serverInterface().GetBonusId())) &&
           (!inGiftSpins_ || options_.inGiftFreespins);
}

/// Whether the search goes on with the next reel.
bool SymbolHighlightController::searchReel(int reel) {
    const std::vector<int> window = CSlots::windowOf(serverInterface().GetWheel(), reel);
    std::vector<int> rows;
    bool matched = false;
    for (int row = 0; row < countOf(window); ++row) {
        const Group* group = groupAt(window, row);
        if (!group)
            continue;
        // Counts each matching cell, even one that the row rule below rejects. Giving up here also
        // drops the rows already gathered on this reel, as foundRows_ is written only after the
        // loop.
        if (!canReachMinimum(++groupCounts_[*group], reel))
            return false;
        if (options_.hasToBeInARow && !isInARow(*group, reel))
            continue;
        matched = true;
        if (!onlyCounts(window[row]))
            rows.push_back(row);
    }
    if (!rows.empty())
        foundRows_[reel] = std::move(rows);
    return matched || !options_.hasToBeInARow;
}

const SymbolHighlightController::Group* SymbolHighlightController::groupAt(const std::vector<int>& window,
                                                                           int row) const {
    for (const Group& group : options_.groups) {
        const bool isWhole =
            row + countOf(group) <= countOf(window) && std::equal(group.begin(), group.end(), window.begin() + row);
        // An additional symbol stands for the first group that is not empty: with groups {7} and
        // {8} it counts towards {7}. An empty group would match at every row, so it is passed
        // over.
        if (!group.empty() && (isWhole || onlyCounts(window[row])))
            return &group;
    }
    return nullptr;
}

bool SymbolHighlightController::canReachMinimum(int count, int reel) const {
    const auto& reels = options_.reels;
    const auto reelsToCome = reels.end() - std::find(reels.begin(), reels.end(), reel) - 1;
    // Takes one match for each reel to come. With reels 0 to 4 and a minimum of 3, a first match
    // on reel 3 gives 1 + 1 = 2 and fails.
    return count + reelsToCome >= options_.minCountToWin;
}

bool SymbolHighlightController::isInARow(const Group& group, int reel) const {
    const auto matches = [&](int symbol) { return ArrayUtils::contains(group, symbol) || onlyCounts(symbol); };
    // Walks all reel numbers from the lowest configured one, including those that are not in the
    // list. The list cannot be empty here, as checkReel has found the reel in it.
    for (int earlier = *std::min_element(options_.reels.begin(), options_.reels.end()); earlier <= reel; ++earlier) {
        const std::vector<int> window = CSlots::windowOf(serverInterface().GetWheel(), earlier);
        if (std::none_of(window.begin(), window.end(), matches))
            return false;
    }
    return true;
}

bool SymbolHighlightController::onlyCounts(int symbol) const {
    return ArrayUtils::contains(options_.additionalSymbolsToCount, symbol);
}

// Playing

void SymbolHighlightController::playReel(int reel) {
    // Taken out of the map, so a repeated stop plays nothing, and a vetoed reel loses its rows for
    // good.
    const auto found = foundRows_.extract(reel);
    if (!found || isReelVetoed(reel))
        return;
    for (const int row : found.mapped()) {
        if (isCellVetoed(reel, row))
            continue;
        playAnimation(reel, row);
        if (!options_.doNotPlayReelstopSound)
            playSound(reel);
        startSlotFire(reel + 1);
    }
}

bool SymbolHighlightController::isCellVetoed(int reel, int row) {
    // Any answer but 0 forbids the cell, whatever the message's name suggests.
    return SendMessageExclude(MessagesVO::CAN_SHOW_ANIMATION_ON_THIS_POSITION, cellIndex(reel, row)) != 0;
}

void SymbolHighlightController::playAnimation(int reel, int row) {
    Clip* clip = findSpareAsset(options_.animation);
    if (!clip) {
        if (!options_.animation.empty())
            logLine(concat("[WARNING] There is no free instance of the highlight \"", options_.animation, "\""));
        // No clip will end to let the wins go, so it has to be done here.
        releaseWinsIfDone();
        return;
    }
    clip->setPosition(view().symbolsPositions().at(cellIndex(reel, row)));
    clips_.emplace_back(layer().addChildAt(*clip, 0));
    view().reelClip(reel).bringToFront(view().getSymbol(reel, row));
    clip->playOnce(effects_, [this, clip] {
        release(*clip);
        std::erase(clips_, clip);
        releaseWinsIfDone();
    });
}

void SymbolHighlightController::releaseWinsIfDone() {
    if (clips_.empty())
        SendMessageExclude(CWinAnimationMessages::START_INIT);
}

void SymbolHighlightController::startSlotFire(int reel) {
    // A reel that a respin holds would burn without ever stopping, as it never started.
    const bool isHeld = movingReels_ && !ArrayUtils::contains(*movingReels_, reel);
    // The list counts from 1, so entry 3 burns reel 2, after a highlight on reel 1. The caller
    // passes the reel after its own, which may lie past the last.
    if (!ArrayUtils::contains(options_.slotFireReel, reel + 1) || reel >= CSlots::Width() ||
        announcedReels_.contains(reel) || isHeld)
        return;
    // Without art the fire is still heard, and still ends by stopping its reel.
    Clip* art = findSpareAsset("SlotFire");
    Clip& fire = view().addChild(art ? Ref<Clip>(art) : make<Clip>());
    fires_.emplace_back(fire);
    fire.setPosition(view().reelsPositions().at(reel));
    fire.setAlpha(0);
    fire.gotoAndPlay(1);
    // Unless cancelled, the reel is told to stop after 0.3 + 2 + 0.3 = 2.6 seconds.
    sequence(effects_)
        .add(tween(effects_, fire, FIRE_FADE_TIME).alpha(1))
        .wait(FIRE_HOLD_TIME)
        .add(tween(effects_, fire, FIRE_FADE_TIME).alpha(0))
        .then([this, &fire, reel] {
            endSlotFire(fire);
            SendMessageExclude(SlotMoverMessages::STOP_ID, reel);
        });
    sounds().PlayInGroup(CSoundsList::GROUP_SLOT_FIRE, CSoundsList::SLOT_FIRE);
}

/// The reels controller draws its own fires from the same pool, and expects them opaque.
void SymbolHighlightController::endSlotFire(Clip& fire) {
    release(fire);
    fire.setAlpha(1);
    // Comes last, since fires_ may hold the last reference to the clip.
    std::erase(fires_, &fire);
}

bool SymbolHighlightController::replaceStopSound(int reel) {
    if (!options_.doNotPlayReelstopSound || !foundRows_.contains(reel))
        return false;
    const std::vector<int> rows = foundRows_[reel];
    if (isReelVetoed(reel) || std::all_of(rows.begin(), rows.end(), [&](int row) { return isCellVetoed(reel, row); }))
        return false;
    playSound(reel);
    return true;
}

void SymbolHighlightController::removeAll() {
    // Cancelled first, so that no clip's end or fire's timeline acts on a clip that is back in the
    // pool.
    effects_.cancelAll();
    while (!fires_.empty())
        endSlotFire(*fires_.back());
    for (const Ref<Clip>& clip : std::exchange(clips_, {}))
        release(*clip);
}

} // namespace solvenna::engine
