#include "engine/games/slotgame/features/freeze/YarvessaFreezeSymbolsFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/slotgame/controller/CSlotReelsController.h"
#include "engine/games/slotgame/features/FeatureMessages.h"
#include "engine/games/slotgame/features/freeze/FrozenRespins.h"
#include "engine/games/slotgame/freerotation/CExtraFreeRotationMessages.h"
#include "engine/games/slotgame/server/CSlotGameServerInterface.h"
#include "engine/games/slotgame/slotmover/SlotMoverMessages.h"
#include "engine/games/slotgame/utils/ArrayUtils.h"
#include "engine/games/slotgame/view/CSlots.h"
#include "engine/shared/MessagesVO.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr int FIRST_REEL = 0;

} // namespace

YarvessaFreezeSymbolsFeature::YarvessaFreezeSymbolsFeature(const FeatureContext& context)
    : held_(*this, context.reelsView, context.reelsView),
      positions_(context.reelsView.symbolsPositions()),
      stackLayer_(context.reelsView.add<Container>()) {
    stackLayer_->setInputEnabled(false);
}

void YarvessaFreezeSymbolsFeature::init() {
    // After a reconnect into unfinished respins this brings back the frozen cells and the stacks.
    for (int reel = 0; reel < CSlots::Width(); ++reel)
        addSymbols(reel);
}

std::vector<int> YarvessaFreezeSymbolsFeature::stackReels() const {
    std::vector<int> reels;
    for (const auto& [reel, clip] : _mcStackSymbols)
        reels.push_back(reel);
    return reels;
}

int YarvessaFreezeSymbolsFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(IS_ACTIVE))
        return _mcStackSymbols.empty() ? 0 : 1;

    if (const int* reel = msg.as(MessagesVO::REEL_STOPPED)) {
        addSymbols(*reel);
    } else if (msg.is(RespinFeatureMessages::END)) {
        held_.resetMovers();
        endStacks();
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        // Respins without a stack leave frozen cells too.
        if (slotServer().GetBonusId() != BONUS_ID && (!_mcStackSymbols.empty() || !held_.cells().empty()))
            removeSymbols();
    } else if (msg.is(CSlotReelsController::HIDE_SLOTS) || msg.is(CSlotReelsController::SHOW_SLOTS)) {
        const bool shown = msg.is(CSlotReelsController::SHOW_SLOTS);
        held_.setVisible(shown);
        stackLayer_->setVisible(shown);
    } else if (msg.is(RespinFeatureMessages::START)) {
        FrozenRespins::softenWins();
    } else {
        return msg.is(CExtraFreeRotationMessages::UNPAUSE) ? 1 : 0;
    }
    return 1;
}

void YarvessaFreezeSymbolsFeature::dispose() {
    removeSymbols();
    held_.dispose(ID_SYMBOL);
    stackLayer_->removeFromParent();
    CModule::dispose();
}

int YarvessaFreezeSymbolsFeature::cellOf(int reel, int row) const {
    return reel * CSlots::Height() + row;
}

bool YarvessaFreezeSymbolsFeature::isStack(int reel) const {
    const std::vector<int>& wheel = slotServer().GetWheel();
    for (int row = 0; row < CSlots::Height(); ++row)
        if (cellOf(reel, row) >= countOf(wheel) || wheel[cellOf(reel, row)] != ID_SYMBOL)
            return false;
    return true;
}

// A reel that stops

void YarvessaFreezeSymbolsFeature::addSymbols(int reel) {
    if (slotServer().GetBonusId() != BONUS_ID) {
        if (reel == FIRST_REEL && shared().IsFreeRotating)
            addStackAnimationInFreeRotation();
        return;
    }
    const bool stack = isStack(reel);
    if (stack && !_mcStackSymbols.contains(reel))
        addStack(reel);
    const std::vector<int>& wheel = slotServer().GetWheel();
    std::vector<bool> rows;
    for (int row = 0; row < CSlots::Height(); ++row) {
        const int cell = cellOf(reel, row);
        const bool frozen = stack || (cell < countOf(wheel) && wheel[cell] == ID_SYMBOL);
        if (frozen && !stack && !held_.holds(cell))
            if (Clip* clip = held_.cover(cell, SYMBOL_REGULAR))
                clip->playToEnd();
        rows.push_back(frozen);
    }
    SendMessageExclude(SlotMoverMessages::IGNORE_SYMBOLS, {.reel = reel, .rows = rows});
}

/// The stack waits at its label through the respins.
void YarvessaFreezeSymbolsFeature::addStack(int reel) {
    Clip* stack = findSpareAsset(SYMBOL_STACK_INTRO);
    if (stack == nullptr) {
        logLine(concat(typeName(typeid(*this)), " can not find resource: ", SYMBOL_STACK_INTRO));
        return;
    }
    stackLayer_->addChild(*stack).setPosition(positions_.at(cellOf(reel, 0)));
    stack->gotoAndPlay(1);
    stack->playTo(LABEL_RESPINS);
    _mcStackSymbols[reel] = *stack;
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, SOUND_STACK);
}

void YarvessaFreezeSymbolsFeature::addStackAnimationInFreeRotation() {
    if (!isStack(FIRST_REEL))
        return;
    Clip* stack = findSpareAsset(SYMBOL_STACK_INTRO);
    if (stack == nullptr) {
        logLine(concat(typeName(typeid(*this)), " can not find resource: ", SYMBOL_STACK_INTRO));
        return;
    }
    stackLayer_->addChild(*stack).setPosition(positions_.at(cellOf(FIRST_REEL, 0)));
    stack->playOnce(this, [stack] { stack->removeFromParent(); });
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, SOUND_STACK);
}

// After the respins

/// The stacks play their end and stay on its last frame until the next spin.
void YarvessaFreezeSymbolsFeature::endStacks() {
    for (const auto& [reel, stack] : _mcStackSymbols)
        stack->playToEnd();
}

/// The reels show the symbol where the clips showed it.
void YarvessaFreezeSymbolsFeature::removeSymbols() {
    for (const auto& [reel, stack] : std::exchange(_mcStackSymbols, {})) {
        for (int row = 0; row < CSlots::Height(); ++row)
            SendMessageExclude(CSlotReelsController::CHANGE_SYMBOL, {cellOf(reel, row), ID_SYMBOL});
        stack->cancelCallbacks(this);
        stack->removeFromParent();
    }
    for (const int cell : held_.cells())
        logLine(concat(typeName(typeid(*this)), " gives back the frozen cell ", cell));
    held_.release(ID_SYMBOL);
}

} // namespace solvenna::engine
