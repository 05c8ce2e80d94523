/*
 * Expands a super wild over the first reel and freezes landed wilds, in steps driven by the spin's
 * messages. A reply fills `_symbolsToChangeIdx` and sets the two pending flags, through which
 * `answer` holds up the rest of the game. Once the reels rest the expansion goes first; the
 * freezing follows at once when the spin won nothing, else after its wins have been shown.
 * Covering the cells empties the list, and `onTransformEnd` then clears the freezing's flag and
 * reports the end of the spin.
 */
#include "engine/games/features/freeze/TobbrickFreezedSymbols.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/freeze/FrozenRespins.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/utils/FeatureSoundsLoader.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

using Pause = CCollectFeaturePopupHandlerMessages;

constexpr int FIRST_REEL = 0;
constexpr int TOP_CELL = 0;

} // namespace

TobbrickFreezedSymbols::TobbrickFreezedSymbols(const FeatureContext& context)
    : RespinFreezeFeature(context, RULES), extendedLayer_(addLayer(*context.layer)) {
    extendedLayer_.setPosition(cellPosition(TOP_CELL));
}

void TobbrickFreezedSymbols::init() {
    // The masks go on before the base's init, which may already put clips into these layers
    // through `restore`.
    held_.maskWith(MC_ANIM_MASK);
    maskExtendedLayer();
    if (shared().isMobile())
        SendMessageExclude(FeaturePanelMessages::VISIBLE, false);
    RespinFreezeFeature::init();
}

void TobbrickFreezedSymbols::maskExtendedLayer() {
    if (Clip* mask = findSpareAsset(MC_ANIM_MASK)) {
        // The mask covers the reels from the first reel's top cell, where the layer stands.
        extendedLayer_.addChild(*mask).setPosition({-extendedLayer_.position().x, -extendedLayer_.position().y});
        extendedLayer_.setMask(mask);
    }
}

std::optional<int> TobbrickFreezedSymbols::answer(const Envelope& msg) const {
    if (msg.is(Pause::UPDATE_AND_CHECK_PAUSE))
        return _needToChangeSymbols || _needToAddExtendedWild ? Pause::HOLD_FOR_ANIMATION : 0;
    // A freezing does not hold back the wins, since on a winning spin it waits for them itself.
    if (msg.is(MessagesVO::IS_WIN_PAUSED))
        return _needToAddExtendedWild ? 1 : 0;
    return std::nullopt;
}

void TobbrickFreezedSymbols::onReelsStopped() {
    if (_needToAddExtendedWild)
        addExtendedSymbol();
    else if (isFreezingDue())
        addFreezedSymbols();
}

/// A freezing that waits for the win display runs also after the last respin.
void TobbrickFreezedSymbols::onWinsSeen() {
    // Within the respins this goes on even with no cell waiting, so that `addFreezedSymbols` can
    // finish the spin with END_SLOTS.
    if (!active_ && !_needToChangeSymbols)
        return;
    FrozenRespins::collectShownWin(*this);
    addFreezedSymbols();
}

bool TobbrickFreezedSymbols::isFreezingDue() const {
    return _needToChangeSymbols && slotServer().GetWin() == 0;
}

// A game that opens inside respins

void TobbrickFreezedSymbols::restore() {
    // With `active_` on, the next START_SLOTS leaves the restored clips in place.
    active_ = true;
    showExtendedWild(findAsset(MC_WILD_EXTENDED_LOOP));
    SendMessageExclude(SlotSoundsMessages::SET_REELS_NO_SOUND, FIRST_REEL);
    listFrozenCells();
    if (_symbolsToChangeIdx.empty())
        return;
    if (shared().isWeb()) {
        // `addSymbols` empties the list, so here it is `held_` that tells
        // `fillIgnoreSymbolsArrays` which cells to hold.
        addSymbols();
        return fillIgnoreSymbolsArrays();
    }
    // The reels are held at once; the clips follow once there are enough of them.
    fillIgnoreSymbolsArrays();
    loadAssets([this] { addSymbols(); });
}

void TobbrickFreezedSymbols::listFrozenCells() {
    const std::vector<int>& wheel = slotServer().GetWheel();
    for (int cell = 0; cell < std::min(countOf(wheel), cellCount()); ++cell)
        if (wheel[cell] == SYMBOL_WILD || wheel[cell] == SYMBOL_FREEZED_WILD)
            _symbolsToChangeIdx.push_back(cell);
}

// One spin

void TobbrickFreezedSymbols::checkFeature() {
    const std::vector<int>& wheel = slotServer().GetWheel();
    // The first `Height()` entries of the reply are the first reel, from top to bottom.
    for (int row = 0; row < CSlots::Height(); ++row)
        if (row < countOf(wheel) && wheel[row] == SYMBOL_SUPER_WILD) {
            active_ = true;
            _needToAddExtendedWild = true;
        }
    for (const int cell : held_.findLoose(SYMBOL_WILD))
        _symbolsToChangeIdx.push_back(cell);
    _needToChangeSymbols = !_symbolsToChangeIdx.empty();
}

void TobbrickFreezedSymbols::loadAssets(Callback then) {
    if (shared().isWeb())
        return then();
    // Clips in use count too: with 3 cells held and 2 waiting, 5 instances are wanted.
    const int wanted = countOf(held_.cells()) + countOf(_symbolsToChangeIdx);
    reserveAssets(this, MC_FREEZED_WILD, wanted, std::move(then));
}

/// A cell whose clip is missing stays as the reels show it.
void TobbrickFreezedSymbols::addSymbols() {
    for (const int cell : std::exchange(_symbolsToChangeIdx, {}))
        if (held_.cover(cell, MC_FREEZED_WILD) != nullptr)
            animationAdded_ = true;
}

/// The first reel is never held: the expanded wild stands over it.
void TobbrickFreezedSymbols::fillIgnoreSymbolsArrays() {
    std::vector<int>& wheel = slotServer().GetWheel();
    for (int reel = FIRST_REEL + 1; reel < CSlots::Width(); ++reel) {
        std::vector<bool> rows;
        for (int row = 0; row < CSlots::Height(); ++row) {
            const int cell = reel * CSlots::Height() + row;
            // Callers come here before or after the clips are placed, so a cell counts from either
            // list. At a height of 3, cell 4 alone gives reel 1 the rows false, true, false.
            const bool isHeld = held_.holds(cell) || ArrayUtils::contains(_symbolsToChangeIdx, cell);
            if (isHeld && cell < countOf(wheel))
                wheel[cell] = SYMBOL_FREEZED_WILD;
            rows.push_back(isHeld);
        }
        if (ArrayUtils::contains(rows, true))
            SendMessageExclude(SlotMoverMessages::IGNORE_SYMBOLS, {.reel = reel, .rows = rows});
    }
}

// The expansion

void TobbrickFreezedSymbols::addExtendedSymbol() {
    const std::vector<int>& wheel = slotServer().GetWheel();
    // The search ends at the bottom row even without a match, so the name gets a row that exists.
    // A super wild in the middle of three rows gives "WildExtendedStart1".
    int row = 0;
    while (row < CSlots::Height() - 1 && wheel.at(row) != SYMBOL_SUPER_WILD)
        ++row;
    _needToAddExtendedWild = false;
    const std::string name = concat(MC_WILD_EXTENDED_START_PREFIX, row);
    Clip* start = spareClip(name);
    if (start != nullptr) {
        if (_mcExtendedSymbol)
            _mcExtendedSymbol->removeFromParent();
        extendedLayer_.addChild(*start);
        // This reference lets `removeAnimations` cancel the callback below, which would otherwise
        // bring up the loop clip after the clearing.
        _mcExtendedSymbol = *start;
        animationAdded_ = true;
        start->playOnce(this, [this, start] {
            start->removeFromParent();
            onExtendedAnimationStartEnd();
        });
    }
    // The sound follows the clip's start; without the clip the expansion ends at once.
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, SOUND_EXPANDING_WILD);
    if (start == nullptr)
        onExtendedAnimationStartEnd();
}

void TobbrickFreezedSymbols::onExtendedAnimationStartEnd() {
    showExtendedWild(findAsset(MC_WILD_EXTENDED_LOOP));
    SendMessageExclude(SlotSoundsMessages::SET_REELS_NO_SOUND, FIRST_REEL);
    // The freezing sends END_SLOTS itself, so this path must not go on to send it as well.
    if (isFreezingDue())
        return addFreezedSymbols();
    // END_SLOTS is left out in one case: a win display has answered and `IsFreeRotating` is set.
    const bool hasWinDisplay = SendMessageExclude(CWinAnimationMessages::START_INIT) != 0;
    if (!hasWinDisplay || !shared().IsFreeRotating)
        SendMessageExclude(MessagesVO::END_SLOTS);
}

/// A repeated expansion takes the place of the earlier one.
void TobbrickFreezedSymbols::showExtendedWild(Clip* clip) {
    if (_mcExtendedSymbol)
        _mcExtendedSymbol->removeFromParent();
    // Dropped before the check for null, so that a missing loop clip leaves no reference to one
    // that is off the screen.
    _mcExtendedSymbol = nullptr;
    if (clip == nullptr) {
        logLine(concat(typeName(typeid(*this)), " can not find resource: ", MC_WILD_EXTENDED_LOOP));
        return;
    }
    extendedLayer_.addChild(*clip).setPosition({});
    _mcExtendedSymbol = *clip;
    animationAdded_ = true;
}

// The freezing

void TobbrickFreezedSymbols::addFreezedSymbols() {
    // With nothing to freeze the spin still has to be ended.
    if (_symbolsToChangeIdx.empty())
        return onTransformEnd();
    // Loading may finish later, and the spin must not be reported over before the cells are
    // covered.
    loadAssets([this] {
        addSymbols();
        onTransformEnd();
    });
}

void TobbrickFreezedSymbols::onTransformEnd() {
    // Once the respins have ended the reels stay free.
    if (_needToChangeSymbols && active_)
        fillIgnoreSymbolsArrays();
    // Cleared after the test above has read it and before END_SLOTS, so that a pause check raised
    // by that message is not held.
    _needToChangeSymbols = false;
    SendMessageExclude(MessagesVO::END_SLOTS);
}

// The first spin after the respins

/// The reels show plain wilds where the frozen wilds were.
void TobbrickFreezedSymbols::removeAnimations() {
    held_.release(SYMBOL_WILD);
    // Masked anew for the clips of later respins.
    held_.maskWith(MC_ANIM_MASK);
    if (const Ref<Clip> extended = std::exchange(_mcExtendedSymbol, nullptr)) {
        extended->cancelCallbacks(this);
        extended->removeFromParent();
    }
    if (shared().isMobile())
        unloadAssets(MC_FREEZED_WILD);
    animationAdded_ = false;
    // With no reel named, the silence set on the first reel is lifted.
    SendMessageExclude(SlotSoundsMessages::SET_REELS_NO_SOUND, std::nullopt);
}

} // namespace solvenna::engine
