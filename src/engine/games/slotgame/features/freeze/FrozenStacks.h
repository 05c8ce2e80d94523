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
#pragma once

#include "engine/games/slotgame/features/base/HeldCells.h"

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
    /// The same, and the layers go too.
    void dispose();

private:
    CModule& feature_;
    HeldCells cells_;
    std::vector<Point> positions_;
    Ref<Container> stackLayer_;
    std::map<int, Ref<Clip>> stacks_;
    int symbol_;
};

} // namespace solvenna::engine
