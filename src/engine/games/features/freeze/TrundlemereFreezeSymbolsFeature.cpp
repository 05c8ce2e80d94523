/*
 * Freezes symbols as reels stop and drives the respins by a chain in which one reel hands over to
 * the next. `startRespin` keeps the reels after the first moving; one is let go by its rainbow, by
 * `passOver` or for want of a clip. Its stop then carries the chain on, unless it was passed over
 * and the chain has gone ahead already. `_freezedSymbols` records what is frozen on the cells, for
 * the frames, the passing over and the final return of the symbols. When `active_` goes off the
 * chain halts.
 */
#include "engine/games/features/freeze/TrundlemereFreezeSymbolsFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/freeze/FrozenRespins.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/utils/Generator.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/vo/BonusGameVO.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

using Pause = CCollectFeaturePopupHandlerMessages;

bool isRespinBonus(const BonusGameVO* bonus) {
    return bonus != nullptr &&
           bonus->isAnyOf({BonusGameTypes::RESPIN, BonusGameTypes::RESPIN_FIXED, BonusGameTypes::RESPIN_IN_FREESPIN});
}

} // namespace

// Later layers lie over earlier ones: the stack lowest, then the frames, the rainbows on top. In
// `_freezedSymbols` a 0 stands for a cell with nothing frozen.
TrundlemereFreezeSymbolsFeature::TrundlemereFreezeSymbolsFeature(const FeatureContext& context)
    : RespinFreezeFeature(context, RULES),
      stackLayer_(addLayer(context.reelsView)),
      frameLayer_(addLayer(context.reelsView)),
      rainbowLayer_(addLayer(context.reelsView)),
      _freezedSymbols(cellCount(), 0) {}

void TrundlemereFreezeSymbolsFeature::init() {
    // A game that opens inside unfinished respins shows what they have frozen so far.
    if (!isRespinBonus(Generator::generateBonusGame()))
        return;
    // Must come before the loop, because `initFrame` returns at once while this is off.
    active_ = true;
    for (int reel = 0; reel < CSlots::Width(); ++reel) {
        addSymbols(reel);
        if (reel != ID_FIRST_REEL)
            initFrame(reel);
    }
}

std::vector<std::pair<int, int>> TrundlemereFreezeSymbolsFeature::frames() const {
    std::vector<std::pair<int, int>> frames;
    for (const auto& [cell, frame] : _mcSlotFrames)
        frames.emplace_back(cell, frame.length);
    return frames;
}

std::optional<int> TrundlemereFreezeSymbolsFeature::answer(const Envelope& msg) const {
    if (msg.is(IS_ACTIVE))
        return hasStack() ? 1 : 0;
    if (msg.is(Pause::UPDATE_AND_CHECK_PAUSE))
        return slotServer().GetBonusId() == BONUS_ID && active_ ? Pause::HOLD_FOR_PLAYER : 0;
    return std::nullopt;
}

int TrundlemereFreezeSymbolsFeature::handle(const Envelope& msg) {
    if (const int* reel = msg.as(MessagesVO::REEL_STOPPED)) {
        onReelStopped(*reel);
    } else if (const auto* movingReels = msg.as(MessagesVO::START_SLOTS)) {
        // Tested first, since the start that clears what the respins left runs no rainbow chain.
        if (_isRemove)
            removeAnimations();
        else if (active_)
            startRespin(*movingReels);
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        // A chain that ended before the reels did asks for the next respin once they rest, in an event of its own.
        if (std::exchange(nextRespinDue_, false))
            callLater(this, 0s, [this] { askForNextRespin(); });
    } else if (msg.isAnyOf(SlotReelsMessages::HIDE_SLOTS, SlotReelsMessages::SHOW_SLOTS)) {
        const bool shown = msg.is(SlotReelsMessages::SHOW_SLOTS);
        held_.setVisible(shown);
        stackLayer_.setVisible(shown);
    } else if (msg.is(RespinFeatureMessages::PREPARE)) {
        active_ = true;
    } else {
        return msg.is(CWinAnimationMessages::END_ANIMATION) ? 1 : 0;
    }
    return 1;
}

bool TrundlemereFreezeSymbolsFeature::isFullyFrozen(int reel) const {
    for (int row = 0; row < CSlots::Height(); ++row)
        if (at(_freezedSymbols, cellOf(reel, row), "a cell") <= 0)
            return false;
    return true;
}

/// A reel that the respin leaves still would never stop under its rainbow.
bool TrundlemereFreezeSymbolsFeature::isPassedOver(int reel) const {
    // With reels 2 and 4 moving, reels 1, 3 and 5 are passed over; with no list given, just the
    // fully frozen ones are.
    return isFullyFrozen(reel) || (movingReels_ && !ArrayUtils::contains(*movingReels_, reel));
}

// Freezing

void TrundlemereFreezeSymbolsFeature::addSymbols(int reel) {
    if (slotServer().GetBonusId() != BONUS_ID)
        return;
    const std::vector<int>& wheel = slotServer().GetWheel();
    // A cell past the end of the reply reads as 0, which does not count as frozen.
    const auto symbolAt = [&](int row) { return hasIndex(wheel, cellOf(reel, row)) ? wheel[cellOf(reel, row)] : 0; };
    bool isStack = true;
    for (int row = 0; row < CSlots::Height(); ++row)
        isStack = isStack && symbolAt(row) == ID_UNICORN_SYMBOL;
    const bool standsAsStack = isStack && reel == ID_FIRST_REEL;
    // A later respin that shows the same full reel must not place a second stack.
    if (standsAsStack && !hasStack())
        addStack();

    std::vector<bool> rows;
    for (int row = 0; row < CSlots::Height(); ++row) {
        const int cell = cellOf(reel, row);
        const int symbol = symbolAt(row);
        const bool frozen = standsAsStack || isFrozenSymbol(symbol);
        rows.push_back(frozen);
        // The stack covers the reel as a whole, so its rows are held but get no clips and no
        // entries in `_freezedSymbols` here.
        if (standsAsStack || !frozen)
            continue;
        if (!held_.holds(cell))
            if (Clip* clip = coverFrozen(cell, symbol))
                clip->playOnce();
        // Recorded even when the clip is missing, so that the cell still counts as frozen and its
        // symbol is given back at the end.
        if (_freezedSymbols[cell] == 0)
            _freezedSymbols[cell] = symbol;
    }
    // Sent also when nothing is frozen: at a height of 3, the symbols 1, 5, 3 give true, false,
    // true, and 5, 5, 5 give false three times.
    SendMessageExclude(SlotMoverMessages::IGNORE_SYMBOLS, {.reel = reel, .rows = rows});
}

/// The first of each kind since the clearing is the asset's first instance, and the later ones are pictures of it.
Clip* TrundlemereFreezeSymbolsFeature::coverFrozen(int cell, int symbol) {
    const std::string_view name = symbol == ID_WILD_SYMBOL ? SYMBOL_WILD_REGULAR : SYMBOL_UNICORN_REGULAR;
    const bool isCopy = !clonedKinds_.insert(symbol).second;
    return held_.cover(cell, isCopy ? findAssetClone(name) : findAsset(name), name);
}

void TrundlemereFreezeSymbolsFeature::addStack() {
    Clip* stack = placeClip(stackLayer_, SYMBOL_STACK, cellOf(ID_FIRST_REEL, 0));
    if (stack == nullptr)
        return;
    stack->playOnce();
    _mcStackSymbol = *stack;
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, SOUND_SYMBOL_STOP);
}

// The rainbow chain

void TrundlemereFreezeSymbolsFeature::startRespin(const std::optional<std::vector<int>>& movingReels) {
    movingReels_ = movingReels;
    nextRespinDue_ = false;
    // These reels are all taken in hand before the chain starts, because `addRainbow` may release
    // some of them at once, and a later order would hold those again.
    for (int reel = ID_FIRST_REEL + 1; reel < CSlots::Width(); ++reel)
        SendMessageExclude(SlotReelsMessages::SET_MANUAL_REELS_STOP, {.reel = reel, .keepMoving = true});
    addRainbow(ID_FIRST_REEL + 1);
}

void TrundlemereFreezeSymbolsFeature::addRainbow(int reel) {
    if (!active_ || reel == ID_FIRST_REEL || _mcRainbows.contains(reel))
        return;
    if (isPassedOver(reel))
        return passOver(reel);
    Clip* rainbow = placeClip(rainbowLayer_, REEL_ANIMATION, cellOf(reel, 0));
    if (rainbow == nullptr) {
        // Noted before the release, since it is this reel's stop that finds the entry and carries
        // the chain on.
        bareReels_.push_back(reel);
        releaseReel(reel);
        return;
    }
    _mcRainbows[reel] = *rainbow;
    rainbow->gotoAndPlay(1);
    // Without its label the rainbow lets the reel go on the next frame.
    rainbow->playTo(LABEL_ROTATING, this, [this, reel] {
        releaseReel(reel);
        sounds().PlayInGroup(this, CSoundsList::GROUP_SLOT_FIRE, SOUND_SLOT_FIRE, true);
    });
}

/// The chain goes on further first, so that the reels after this one are on their way as it is let go.
void TrundlemereFreezeSymbolsFeature::passOver(int reel) {
    // With reels 1 and 2 fully frozen, reel 1 calls for reel 2, which calls for reel 3 and its
    // rainbow; then reel 2 is let go, and reel 1 last.
    chainOn(reel);
    initFrame(reel);
    releaseReel(reel);
    SendMessageExclude(SlotSoundsMessages::SET_REELS_NO_SOUND, reel);
}

void TrundlemereFreezeSymbolsFeature::releaseReel(int reel) {
    SendMessageExclude(SlotReelsMessages::SET_MANUAL_REELS_STOP, {.reel = reel, .keepMoving = false});
}

void TrundlemereFreezeSymbolsFeature::onReelStopped(int reel) {
    // Comes before the check because the last respin's reels stop after `active_` has gone off,
    // and what they bring must be frozen too.
    addSymbols(reel);
    if (!active_)
        return;
    // A passed-over reel is in neither collection, so its stop does not carry the chain on a
    // second time.
    if (_mcRainbows.contains(reel)) {
        hideRainbow(reel);
    } else if (std::erase(bareReels_, reel) > 0) {
        initFrame(reel);
        chainOn(reel);
    }
}

void TrundlemereFreezeSymbolsFeature::hideRainbow(int reel) {
    Clip& rainbow = *_mcRainbows.at(reel);
    rainbow.play();
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, SOUND_SYMBOL_STOP);
    if (rainbow.hasLabel(LABEL_INIT_FRAME))
        rainbow.onFrame(LABEL_INIT_FRAME, this, [this, reel] { initFrame(reel); });
    rainbow.playToEnd(this, [this, reel] { onRainbowEnd(reel); });
}

void TrundlemereFreezeSymbolsFeature::onRainbowEnd(int reel) {
    removeRainbow(reel);
    chainOn(reel);
    // The next rainbow starts its own fire sound at a later frame, so this ends the sound of the
    // one just gone.
    sounds().StopGroup(CSoundsList::GROUP_SLOT_FIRE);
}

void TrundlemereFreezeSymbolsFeature::chainOn(int reel) {
    // The chain ends at reel 5, or sooner on fewer reels: with five of them, reel 4 is the last,
    // as 4 + 1 >= 5.
    if (reel >= ID_LAST_REEL || reel + 1 >= CSlots::Width())
        askForNextRespin();
    else
        addRainbow(reel + 1);
}

/// Not before this respin's reels rest: its end decides whether there is a next one.
void TrundlemereFreezeSymbolsFeature::askForNextRespin() {
    if (!active_)
        return;
    if (shared().IsRotating) {
        // Picked up at LAST_REEL_STOPED in `handle`; a new respin or the end of the respins drops
        // it.
        nextRespinDue_ = true;
        return;
    }
    SendMessageExclude(RespinFeatureMessages::START, std::nullopt);
}

// Frames

void TrundlemereFreezeSymbolsFeature::initFrame(int reel) {
    if (!active_)
        return;
    const std::vector<int>& wheel = slotServer().GetWheel();
    const auto isFrozen = [&](int row) {
        const int cell = cellOf(reel, row);
        // The reply counts beside the record, because `passOver` frames a reel before its stop has
        // recorded anything new.
        return _freezedSymbols.at(cell) > 0 || (hasIndex(wheel, cell) && isFrozenSymbol(wheel[cell]));
    };
    // A run's length stands at its top row: frozen, frozen, free, frozen gives 2, 0, 0, 1, hence
    // "FeatureFrame2" at row 0 and "FeatureFrame1" at row 3.
    std::vector<int> runs(CSlots::Height(), 0);
    for (int row = 0; row < CSlots::Height();) {
        removeFrame(cellOf(reel, row));
        int end = row;
        while (end < CSlots::Height() && isFrozen(end))
            ++end;
        runs[row] = end - row;
        for (int inRun = row + 1; inRun < end; ++inRun)
            removeFrame(cellOf(reel, inRun));
        // On a free cell `end` equals `row`, so without the minimum of one row the loop would
        // never move on.
        row = std::max(end, row + 1);
    }
    for (int row = 0; row < CSlots::Height(); ++row) {
        if (runs[row] == 0)
            continue;
        const std::string name = concat(FRAME_PREFIX, runs[row]);
        // Each run has a frame of its own, also where two runs of one length share a reel.
        Clip* frame = placeClip(frameLayer_, name, cellOf(reel, row));
        if (frame == nullptr)
            continue;
        frame->playOnce();
        _mcSlotFrames[cellOf(reel, row)] = {*frame, runs[row]};
    }
}

void TrundlemereFreezeSymbolsFeature::removeFrame(int cell) {
    if (const auto found = _mcSlotFrames.extract(cell); !found.empty())
        found.mapped().clip->removeFromParent();
}

// The end

void TrundlemereFreezeSymbolsFeature::onRespinsEnd() {
    nextRespinDue_ = false;
    // The reference stays until `removeAnimations`, so that a first reel stopping after this does
    // not put up a new stack.
    if (_mcStackSymbol)
        _mcStackSymbol->removeFromParent();
    for (const auto& [cell, frame] : std::exchange(_mcSlotFrames, {}))
        frame.clip->removeFromParent();
    // The clips over the frozen cells stay up until the next START_SLOTS.
    _isRemove = true;
    if (slotServer().GetWin() == 0)
        SendMessageExclude(SlotHudMessages::RESTORE_STATE);
}

void TrundlemereFreezeSymbolsFeature::removeAnimations() {
    _isRemove = false;
    // The reels get the symbols while the clips still cover them, so that no other symbol shows as
    // the clips go.
    for (int cell = 0; cell < countOf(_freezedSymbols); ++cell)
        if (_freezedSymbols[cell] > 0)
            SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, _freezedSymbols[cell]});
    for (const int cell : held_.cells())
        held_.uncover(cell);
    // Frames are still here when `dispose` comes in the middle of the respins.
    for (const auto& [cell, frame] : std::exchange(_mcSlotFrames, {}))
        frame.clip->removeFromParent();
    if (const Ref<Clip> stack = std::exchange(_mcStackSymbol, nullptr))
        stack->removeFromParent();
    // Runs over a copy, because `removeRainbow` takes entries out of the map.
    for (const auto& [reel, rainbow] : std::map(_mcRainbows))
        removeRainbow(reel);
    bareReels_.clear();
    clonedKinds_.clear();
    std::ranges::fill(_freezedSymbols, 0);
    SendMessageExclude(SlotSoundsMessages::SET_REELS_NO_SOUND, std::nullopt);
}

void TrundlemereFreezeSymbolsFeature::removeRainbow(int reel) {
    const auto found = _mcRainbows.extract(reel);
    if (found.empty())
        return;
    // Without this a rainbow taken down midway could still release its reel or start the next one.
    found.mapped()->cancelCallbacks(this);
    found.mapped()->cancelRun();
    found.mapped()->removeFromParent();
}

} // namespace solvenna::engine
