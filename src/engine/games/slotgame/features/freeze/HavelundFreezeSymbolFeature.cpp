#include "engine/games/slotgame/features/freeze/HavelundFreezeSymbolFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/slotgame/controller/CSlotReelsController.h"
#include "engine/games/slotgame/server/CSlotGameServerInterface.h"
#include "engine/games/slotgame/slotmover/SlotMoverMessages.h"
#include "engine/games/slotgame/view/CSlots.h"
#include "engine/shared/MessagesVO.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

HavelundFreezeSymbolFeature::HavelundFreezeSymbolFeature(const FeatureContext& context)
    : held_(*this, context.reelsView, context.reelsView),
      positions_(context.reelsView.symbolsPositions()),
      stackLayer_(context.reelsView.add<Container>()) {
    stackLayer_->setInputEnabled(false);
}

void HavelundFreezeSymbolFeature::init() {
    // After a reconnect into unfinished respins this brings back the frozen cells and the stacks.
    for (int reel = 0; reel < CSlots::Width(); ++reel)
        addSymbols(reel);
}

std::vector<int> HavelundFreezeSymbolFeature::stackReels() const {
    std::vector<int> reels;
    for (const auto& [reel, clip] : _mcStackSymbols)
        reels.push_back(reel);
    return reels;
}

int HavelundFreezeSymbolFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(IS_ACTIVE))
        return _mcStackSymbols.empty() ? 0 : 1;

    if (const int* reel = msg.as(MessagesVO::REEL_STOPPED)) {
        addSymbols(*reel);
    } else if (msg.is(RespinFeatureMessages::END)) {
        held_.resetMovers();
        _isRemove = true;
        // In auto play the next spin follows at once, and may have begun already: the reels get their symbols now.
        if (shared().IsAutoStart || shared().IsRotating) {
            removeSymbols();
            _isRemove = false;
        }
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        if (std::exchange(_isRemove, false))
            removeSymbols();
    } else if (msg.isAnyOf(CSlotReelsController::HIDE_SLOTS, CSlotReelsController::SHOW_SLOTS)) {
        const bool shown = msg.is(CSlotReelsController::SHOW_SLOTS);
        held_.setVisible(shown);
        stackLayer_->setVisible(shown);
    } else {
        return 0;
    }
    return 1;
}

void HavelundFreezeSymbolFeature::dispose() {
    removeSymbols();
    held_.dispose(ID_SYMBOL);
    stackLayer_->removeFromParent();
    CModule::dispose();
}

int HavelundFreezeSymbolFeature::cellOf(int reel, int row) const {
    return reel * CSlots::Height() + row;
}

bool HavelundFreezeSymbolFeature::isStack(int reel) const {
    const std::vector<int>& wheel = slotServer().GetWheel();
    for (int row = 0; row < CSlots::Height(); ++row)
        if (!hasIndex(wheel, cellOf(reel, row)) || wheel[cellOf(reel, row)] != ID_SYMBOL)
            return false;
    return true;
}

// A reel that stops

void HavelundFreezeSymbolFeature::addSymbols(int reel) {
    if (slotServer().GetBonusId() != BONUS_ID)
        return;
    const bool stack = isStack(reel);
    if (stack && !_mcStackSymbols.contains(reel))
        addStack(reel);
    const std::vector<int>& wheel = slotServer().GetWheel();
    std::vector<bool> rows;
    for (int row = 0; row < CSlots::Height(); ++row) {
        const int cell = cellOf(reel, row);
        const bool frozen = stack || (hasIndex(wheel, cell) && wheel[cell] == ID_SYMBOL);
        if (frozen && !stack && !held_.holds(cell))
            held_.cover(cell, SYMBOL_REGULAR);
        rows.push_back(frozen);
    }
    SendMessageExclude(SlotMoverMessages::IGNORE_SYMBOLS, {.reel = reel, .rows = rows});
}

/// On the web an intro turns the reel into the stack; a phone shows the stack at once.
void HavelundFreezeSymbolFeature::addStack(int reel) {
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, SOUND_STACK);
    if (!shared().isWeb()) {
        addSprite(reel);
        return;
    }
    Clip* intro = findNewAsset(ANIMATION_STACK);
    if (intro == nullptr) {
        logLine(concat(typeName(typeid(*this)), " can not find resource: ", ANIMATION_STACK));
        addSprite(reel);
        return;
    }
    stackLayer_->addChild(*intro).setPosition(positions_.at(cellOf(reel, 0)));
    _mcStackSymbols[reel] = *intro;
    intro->playOnce(this, [this, reel] { addSprite(reel); });
}

/// The stack takes the place of its intro and of the reel's frozen cells.
void HavelundFreezeSymbolFeature::addSprite(int reel) {
    if (const auto intro = _mcStackSymbols.extract(reel); !intro.empty())
        intro.mapped()->removeFromParent();
    for (int row = 0; row < CSlots::Height(); ++row)
        held_.uncover(cellOf(reel, row));
    Clip* stack = findSpareAsset(SYMBOL_STACK);
    if (stack == nullptr) {
        logLine(concat(typeName(typeid(*this)), " can not find resource: ", SYMBOL_STACK));
        return;
    }
    stackLayer_->addChild(*stack).setPosition(positions_.at(cellOf(reel, 0)));
    _mcStackSymbols[reel] = *stack;
}

// After the respins

/// The reels show the symbol where the clips showed it, before the clips go.
void HavelundFreezeSymbolFeature::removeSymbols() {
    for (const auto& [reel, stack] : _mcStackSymbols)
        for (int row = 0; row < CSlots::Height(); ++row)
            SendMessageExclude(CSlotReelsController::CHANGE_SYMBOL, {cellOf(reel, row), ID_SYMBOL});
    const std::vector<int> frozen = held_.cells();
    for (const int cell : frozen) {
        logLine(concat(typeName(typeid(*this)), " gives back the frozen cell ", cell));
        SendMessageExclude(CSlotReelsController::CHANGE_SYMBOL, {cell, ID_SYMBOL});
    }
    for (const int cell : frozen)
        held_.uncover(cell);
    for (const auto& [reel, stack] : std::exchange(_mcStackSymbols, {})) {
        stack->cancelCallbacks(this);
        stack->removeFromParent();
    }
}

} // namespace solvenna::engine
