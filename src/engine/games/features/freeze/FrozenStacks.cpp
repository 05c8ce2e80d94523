/*
 * Covers cells that show one symbol with clips, and puts that symbol on the reels before the clips
 * go. Loose cells are held in `cells_` and whole reels in `stacks_`, and both take their symbols
 * from the server's last wheel. The feature class turns slot messages into steps: a stopped reel
 * leads to `addSymbols`, and the end of the respins and the next spin lead to the other hooks.
 */
#include "engine/games/features/freeze/FrozenStacks.h"

#include "engine/basecore/CModule.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

FrozenStacks::FrozenStacks(CModule& feature, const CSlots& reelsView, Container& parent, int symbol)
    : feature_(feature),
      cells_(feature, reelsView, parent),
      positions_(reelsView.symbolsPositions()),
      stackLayer_(placeNew<Container>(&feature, parent)),
      symbol_(symbol) {
    stackLayer_->setInputEnabled(false);
}

// Cells are counted down one reel after another: with a height of 3, reel 2 and row 1 give 2 * 3 +
// 1 = 7. The wheel and the view's positions are read by this same index.
int FrozenStacks::cellOf(int reel, int row) {
    return reel * CSlots::Height() + row;
}

bool FrozenStacks::isStack(int reel) const {
    const std::vector<int>& wheel = slotServer().GetWheel();
    // One cell that differs, or that a short or empty wheel does not reach, is enough to make it
    // no stack.
    for (int row = 0; row < CSlots::Height(); ++row)
        if (!hasIndex(wheel, cellOf(reel, row)) || wheel[cellOf(reel, row)] != symbol_)
            return false;
    return true;
}

std::vector<int> FrozenStacks::stackReels() const {
    std::vector<int> reels;
    for (const auto& [reel, clip] : stacks_)
        reels.push_back(reel);
    return reels;
}

std::vector<Clip*> FrozenStacks::freeze(int reel, std::string_view cellClip) {
    const bool stack = isStack(reel);
    const std::vector<int>& wheel = slotServer().GetWheel();
    std::vector<Clip*> placed;
    std::vector<bool> rows;
    for (int row = 0; row < CSlots::Height(); ++row) {
        const int cell = cellOf(reel, row);
        const bool frozen = stack || (hasIndex(wheel, cell) && wheel[cell] == symbol_);
        // In a stack reel no cell gets a clip of its own. A cell that is already held is skipped,
        // so a repeated call returns only newly placed clips.
        if (frozen && !stack && !cells_.holds(cell))
            if (Clip* clip = cells_.cover(cell, cellClip))
                placed.push_back(clip);
        rows.push_back(frozen);
    }
    // Sent even when no row is frozen. With a height of 3 and the symbol only in the middle, the
    // rows are false, true, false.
    feature_.SendMessageExclude(SlotMoverMessages::IGNORE_SYMBOLS, {.reel = reel, .rows = rows});
    return placed;
}

Clip* FrozenStacks::placeStack(int reel, Clip* clip, std::string_view clipName) {
    if (clip == nullptr) {
        logLine(concat(typeName(typeid(feature_)), " can not find resource: ", clipName));
        return nullptr;
    }
    // A replaced intro must not call back into the feature later, so its callbacks are cancelled
    // before it leaves; `old` keeps a reference to the clip through both steps.
    if (const auto old = stacks_.extract(reel); !old.empty()) {
        old.mapped()->cancelCallbacks(&feature_);
        old.mapped()->removeFromParent();
    }
    stacks_[reel] = placeOverReel(reel, *clip);
    return clip;
}

Clip& FrozenStacks::placeOverReel(int reel, Clip& clip) {
    stackLayer_->addChild(clip).setPosition(positions_.at(cellOf(reel, 0)));
    return clip;
}

void FrozenStacks::uncoverReel(int reel) {
    for (int row = 0; row < CSlots::Height(); ++row)
        cells_.uncover(cellOf(reel, row));
}

void FrozenStacks::setVisible(bool shown) {
    cells_.setVisible(shown);
    stackLayer_->setVisible(shown);
}

void FrozenStacks::giveBack() {
    for (const auto& [reel, stack] : stacks_)
        for (int row = 0; row < CSlots::Height(); ++row)
            feature_.SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cellOf(reel, row), symbol_});
    // The reels take the symbol while the clips still stand over them, so that no cell shows what lay beneath.
    for (const int cell : cells_.cells()) {
        logLine(concat(typeName(typeid(feature_)), " gives back the frozen cell ", cell));
        feature_.SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, symbol_});
    }
    for (const int cell : cells_.cells())
        cells_.uncover(cell);
    // The map is emptied before the stack clips go, so `hasStacks` is already false here and a
    // second call finds no stack to give back.
    for (const auto& [reel, stack] : std::exchange(stacks_, {})) {
        stack->cancelCallbacks(&feature_);
        stack->removeFromParent();
    }
}

void FrozenStacks::dispose() {
    giveBack();
    cells_.release(symbol_);
}

// The message is kept by reference and has to outlive the feature.
FrozenStacksFeature::FrozenStacksFeature(const FeatureContext& context, int symbol, const Message<>& isActive)
    : frozen_(*this, context.reelsView, context.reelsView, symbol), isActive_(isActive) {}

void FrozenStacksFeature::init() {
    for (int reel = 0; reel < CSlots::Width(); ++reel)
        addSymbols(reel);
}

int FrozenStacksFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(isActive_))
        return frozen_.hasStacks() ? 1 : 0;

    if (const int* reel = msg.as(MessagesVO::REEL_STOPPED)) {
        addSymbols(*reel);
    } else if (msg.is(RespinFeatureMessages::END)) {
        frozen_.frozenCells().resetMovers();
        onRespinsEnd();
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        onNextSpin();
    } else if (msg.isAnyOf(SlotReelsMessages::HIDE_SLOTS, SlotReelsMessages::SHOW_SLOTS)) {
        frozen_.setVisible(msg.is(SlotReelsMessages::SHOW_SLOTS));
    } else {
        return handle(msg);
    }
    return 1;
}

void FrozenStacksFeature::dispose() {
    // Giving back sends messages through the feature, so it comes before the base's own dispose.
    frozen_.dispose();
    CModule::dispose();
}

} // namespace solvenna::engine
