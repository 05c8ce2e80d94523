// The cells that stay frozen on one symbol through a game's respins, and the reels that stand as stacks of it. Each
// reel that stops has its cells of the symbol covered and its movers told to stop anywhere under them, or under the
// whole reel once it is a stack; when the respins are over, the reels show the symbol wherever a clip did.
//
//     stacks_.emplace(*this, reelsView, reelsView, FROZEN);
//     if (stacks_->isStack(reel) && !stacks_->hasStack(reel))
//         stacks_->placeStack(reel, findSpareAsset("SymbolStack2"), "SymbolStack2");
//     stacks_->freeze(reel, "SymbolRegular2");
//     ...
//     stacks_->giveBack();
//
// `FrozenStacksFeature` is the feature around it: a game's class names its steps.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/games/blocks/HeldCells.h"
#include "engine/slot/features/FeatureContext.h"

#include <map>

namespace solvenna::engine {

class FrozenStacks {
public:
    /// The stacks go into a layer of their own, on top of that of the frozen cells.
    FrozenStacks(CModule& feature, const CSlots& reelsView, Container& parent, int symbol);

    static int cellOf(int reel, int row);
    /// Every cell of the reel shows the symbol in the last reply.
    bool isStack(int reel) const;
    bool hasStack(int reel) const { return stacks_.contains(reel); }
    bool hasStacks() const { return !stacks_.empty(); }
    /// In rising order.
    std::vector<int> stackReels() const;
    Clip& stackOf(int reel) const { return *stacks_.at(reel); }
    const HeldCells& frozenCells() const { return cells_; }

    /// Covers the reel's loose cells of the symbol with that clip, but not a stack reel's, and lets its mover stop
    /// anywhere under its frozen cells, every cell of a stack reel among them. Gives the clips that it has placed.
    std::vector<Clip*> freeze(int reel, std::string_view cellClip);
    /// Shows the clip at the reel's top as its stack, in the place of any that it has. Without a clip it logs a line
    /// that names `clipName`, and the reel keeps what it has.
    Clip* placeStack(int reel, Clip* clip, std::string_view clipName);
    /// Shows a clip at the reel's top that is no stack, such as one that plays once.
    Clip& placeOverReel(int reel, Clip& clip);
    void uncoverReel(int reel);

    void setVisible(bool shown);
    /// The reels show the symbol in every cell of a stack and in every frozen cell, and then the clips go.
    void giveBack();
    /// The same, and the layer of the frozen cells goes too; that of the stacks leaves with the feature.
    void dispose();

private:
    CModule& feature_;
    HeldCells cells_;
    std::vector<Point> positions_;
    Ref<Container> stackLayer_;
    std::map<int, Ref<Clip>> stacks_;
    int symbol_;
};

/// Respins that freeze one symbol. The base runs each message through one sequence: each reel that stops is frozen,
/// the end of the respins frees the movers, the next spin may give the reels back, and the clips hide and show with
/// the reels. It answers `isActive` with 1 while a reel shows a stack.
class FrozenStacksFeature : public CModule {
public:
    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    /// The reels show the symbol in every frozen cell; the layers leave after this, with the feature.
    void dispose() override;

    const HeldCells& heldCells() const { return frozen_.frozenCells(); }
    /// The reels that show a stack, or its intro, in rising order.
    std::vector<int> stackReels() const { return frozen_.stackReels(); }

protected:
    FrozenStacksFeature(const FeatureContext& context, int symbol, const Message<>& isActive);

    // The steps.

    /// A reel has stopped. At the start it runs for every reel: after a reconnect into unfinished respins this brings
    /// back the frozen cells and the stacks.
    virtual void addSymbols(int reel) = 0;
    /// The respins are over and the movers have been told so.
    virtual void onRespinsEnd() = 0;
    /// A spin starts.
    virtual void onNextSpin() = 0;
    /// Any other message; by default none is taken.
    virtual int handle(const Envelope& /*msg*/) { return 0; }

    FrozenStacks frozen_;

private:
    const Message<>& isActive_;
};

} // namespace solvenna::engine
