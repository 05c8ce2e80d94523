// The base of the modules that grow a spin's expanding symbol over its reels and then start the second set of wins.
#pragma once

#include "engine/basecore/CModule.h"

namespace solvenna::engine {

class ExpandingSymbolPass : public CModule {
public:
    int ProcessMessage(const Envelope& msg) override;

protected:
    /// Finds the symbol and stores the wheel with its reels filled. Gives the indexes of the cells where it landed.
    std::vector<int> expandWheel();
    /// The indexes of all cells on the reel of that cell.
    static std::vector<int> reelOf(int index);
    void changeCell(int index);
    void startSecondSet();

    /// 0 when the wheel holds none.
    int extraSymbol() const { return extraSymbol_; }

private:
    int extraSymbol_ = 0;
};

} // namespace solvenna::engine
