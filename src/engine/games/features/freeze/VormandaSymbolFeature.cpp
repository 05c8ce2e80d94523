#include "engine/games/features/freeze/VormandaSymbolFeature.h"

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
#include "engine/slot/messages/SlotReelsMessages.h"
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

} // namespace

VormandaSymbolFeature::VormandaSymbolFeature(const FeatureContext& context)
    : RespinFreezeFeature(context, RULES), stackLayer_(addLayer(context.reelsView)) {}

std::vector<int> VormandaSymbolFeature::stackReels() const {
    std::vector<int> reels;
    for (const auto& [reel, clip] : _mcStackSymbols)
        reels.push_back(reel);
    return reels;
}

std::optional<int> VormandaSymbolFeature::answer(const Envelope& msg) const {
    if (msg.is(FeatureQuestions::SHOWS_FROZEN_STACK))
        return _mcStackSymbols.empty() ? 0 : 1;
    if (msg.is(Pause::UPDATE_AND_CHECK_PAUSE))
        return isWorkPending() ? Pause::HOLD_FOR_ANIMATION : 0;
    if (msg.isAnyOf(MessagesVO::IS_WIN_PAUSED, RespinFeatureMessages::IS_LANDING_HELD))
        return isWorkPending() ? 1 : 0;
    return std::nullopt;
}

/// The last respin has ended the feature before its stop, but a display that this spin held still waits here.
void VormandaSymbolFeature::onWinsSeen() {
    if (!std::exchange(heldWinDisplay_, false) && !active_)
        return;
    FrozenRespins::collectShownWin(*this);
    transformSymbols();
}

// A game that opens inside respins

void VormandaSymbolFeature::restore() {
    active_ = true;
    restoreStacks();
    restoreFreezedSymbols();
    fillIgnoreSymbolsArrays();
}

void VormandaSymbolFeature::restoreStacks() {
    for (int reel = 1; reel < CSlots::Width(); ++reel) {
        if (_mcStackSymbols.contains(reel) || !isAllWild(reel, true))
            continue;
        addSprite(reel);
    }
}

void VormandaSymbolFeature::restoreFreezedSymbols() {
    for (int cell = 0; cell < CSlots::Width() * CSlots::Height(); ++cell)
        if (isWild(cell, true) && !_mcStackSymbols.contains(cell / CSlots::Height()) &&
            held_.cover(cell, MC_SYMBOL_REGULAR) != nullptr)
            animationAdded_ = true;
}

// One spin

bool VormandaSymbolFeature::isWild(int cell, bool orFrozen) const {
    const std::vector<int>& wheel = slotServer().GetWheel();
    if (cell >= countOf(wheel))
        return false;
    return wheel[cell] == SYMBOL_WILD || (orFrozen && wheel[cell] == SYMBOL_FREEZED_WILD);
}

bool VormandaSymbolFeature::isAllWild(int reel, bool orFrozen) const {
    for (int row = 0; row < CSlots::Height(); ++row)
        if (!isWild(cellOf(reel, row), orFrozen))
            return false;
    return true;
}

void VormandaSymbolFeature::checkFeature() {
    for (int reel = 1; reel < CSlots::Width(); ++reel)
        if (!_mcStackSymbols.contains(reel) && isAllWild(reel, false))
            _reelsToFillWithStackIdx.push_back(reel);
    if (!_reelsToFillWithStackIdx.empty()) {
        _needToAddStackSymbol = true;
        active_ = true;
    }
    std::vector<int>& wheel = slotServer().GetWheel();
    for (int cell = 0; cell < std::min(countOf(wheel), CSlots::Width() * CSlots::Height()); ++cell) {
        const int reel = cell / CSlots::Height();
        if (wheel[cell] != SYMBOL_WILD || held_.holds(cell) || _mcStackSymbols.contains(reel) ||
            ArrayUtils::contains(_reelsToFillWithStackIdx, reel))
            continue;
        _symbolsToChangeIdx.push_back(cell);
        // Every later reader of this reply, the win display among them, sees the frozen wild.
        wheel[cell] = SYMBOL_FREEZED_WILD;
    }
    _needToChangeSymbols = !_symbolsToChangeIdx.empty();
}

void VormandaSymbolFeature::onReelsStopped() {
    if (_needToAddStackSymbol)
        addStackSymbols();
    else if (_needToChangeSymbols)
        transformSymbols();
}

void VormandaSymbolFeature::fillIgnoreSymbolsArrays() {
    std::vector<int> alsoHeld = _symbolsToChangeIdx;
    std::vector<int>& wheel = slotServer().GetWheel();
    for (int reel = 0; reel < CSlots::Width(); ++reel) {
        const bool isStack = _mcStackSymbols.contains(reel);
        for (int row = 0; row < CSlots::Height(); ++row) {
            const int cell = cellOf(reel, row);
            if (isStack)
                alsoHeld.push_back(cell);
            else if ((held_.holds(cell) || ArrayUtils::contains(_symbolsToChangeIdx, cell)) && cell < countOf(wheel))
                wheel[cell] = SYMBOL_FREEZED_WILD;
        }
    }
    held_.tellMovers(alsoHeld, HeldCells::Reels::WithHeldCells);
}

// Stacks

/// The first intro that can be placed ends the step. Without any, it ends at once, and only once.
void VormandaSymbolFeature::addStackSymbols() {
    bool waits = false;
    for (const int reel : _reelsToFillWithStackIdx) {
        if (Clip* intro = placeClip(stackLayer_, MC_SYMBOL_STACK_INTRO, cellOf(reel, 0))) {
            _mcStackSymbols[reel] = *intro;
            intro->playOnce(this, [this, reel, endsStep = !waits] {
                addSprite(reel);
                if (endsStep)
                    onStackAddingEnd();
            });
            waits = true;
        }
        SendMessageExclude(SlotSoundsMessages::SET_REELS_NO_SOUND, reel);
    }
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, SOUND_STACK_INTRO);
    animationAdded_ = true;
    _reelsToFillWithStackIdx.clear();
    if (!waits)
        onStackAddingEnd();
}

/// The stack clip takes the intro's place and covers the reel's frozen wilds.
void VormandaSymbolFeature::addSprite(int reel) {
    if (const auto intro = _mcStackSymbols.find(reel); intro != _mcStackSymbols.end()) {
        intro->second->removeFromParent();
        _mcStackSymbols.erase(intro);
    }
    Clip* stack = placeClip(stackLayer_, MC_SYMBOL_STACK, cellOf(reel, 0));
    if (stack == nullptr)
        return;
    _mcStackSymbols[reel] = *stack;
    animationAdded_ = true;
    for (int row = 0; row < CSlots::Height(); ++row)
        held_.uncover(cellOf(reel, row));
}

void VormandaSymbolFeature::onStackAddingEnd() {
    if (_needToAddStackSymbol && active_)
        fillIgnoreSymbolsArrays();
    _needToAddStackSymbol = false;
    if (_needToChangeSymbols)
        transformSymbols();
    else
        releaseSpin();
}

// Wilds that freeze

/// On the web a turning clip plays on each cell and the first sets the pace; on the app the wilds freeze at once.
void VormandaSymbolFeature::transformSymbols() {
    if (_symbolsToChangeIdx.empty())
        return onTransformEnd();
    bool waits = false;
    for (const int cell : _symbolsToChangeIdx) {
        changing_.push_back(cell);
        if (!shared().isWeb())
            continue;
        Clip* clip = held_.cover(cell, MC_SYMBOL_TO_WILD);
        if (clip == nullptr)
            continue;
        if (waits) {
            clip->playOnce();
            continue;
        }
        clip->playOnce(this, [this] { onTransformEnd(); });
        waits = true;
    }
    animationAdded_ = true;
    // On the app the turning end marks the held cells from the list, so it is emptied only once they are frozen.
    if (!waits)
        onTransformEnd();
    _symbolsToChangeIdx.clear();
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, SOUND_FEATURE_TO_WILD);
}

void VormandaSymbolFeature::onTransformEnd() {
    addFreezedSymbols();
    // Respins that began without a stack keep their frozen wilds too, until they are over.
    if (_needToChangeSymbols && slotServer().GetBonusId() == BONUS_ID_RESPINS)
        active_ = true;
    if (_needToChangeSymbols && active_)
        fillIgnoreSymbolsArrays();
    _symbolsToChangeIdx.clear();
    // Once the last respin is in, the respin mode holds the HUD for its results until the win is collected: readying
    // it here would let a tap spin behind the pop-up. Before that the HUD leaves auto spin for the respins while this
    // spin is still held here, so that it leaves their start to the end of this spin.
    if (Checker::hasRespin())
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_REGULAR_SPIN);
    _needToChangeSymbols = false;
    releaseSpin();
}

/// A cell whose frozen clip is missing is left as the reels show it.
void VormandaSymbolFeature::addFreezedSymbols() {
    for (const int cell : std::exchange(changing_, {})) {
        held_.uncover(cell);
        if (Clip* frozen = held_.cover(cell, MC_SYMBOL_REGULAR))
            frozen->gotoAndPlay(1);
    }
}

/// A held win display starts now; without one the spin ends.
void VormandaSymbolFeature::releaseSpin() {
    heldWinDisplay_ = SendMessageExclude(CWinAnimationMessages::START_INIT) != 0;
    if (!heldWinDisplay_)
        SendMessageExclude(MessagesVO::END_SLOTS);
}

// The first spin after the respins

void VormandaSymbolFeature::removeAnimations() {
    for (const int cell : std::exchange(changing_, {}))
        held_.uncover(cell);
    held_.release(SYMBOL_FREEZED_WILD);
    for (const auto& [reel, clip] : std::exchange(_mcStackSymbols, {})) {
        clip->cancelCallbacks(this);
        clip->removeFromParent();
        for (int row = 0; row < CSlots::Height(); ++row)
            SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cellOf(reel, row), SYMBOL_STACK_TOP + row});
    }
    animationAdded_ = false;
    SendMessageExclude(SlotSoundsMessages::SET_REELS_NO_SOUND, std::nullopt);
    _symbolsToChangeIdx.clear();
    _reelsToFillWithStackIdx.clear();
    active_ = false;
    _needToChangeSymbols = false;
    _needToAddStackSymbol = false;
    heldWinDisplay_ = false;
}

} // namespace solvenna::engine
