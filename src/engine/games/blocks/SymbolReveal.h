// The base of features that turn mystery symbols into ordinary ones when the reels have stopped. The cells change at
// once, each under a clip, and the spin's end waits for the clips. A game's class gives only its table.
#pragma once

#include "engine/games/blocks/RunPause.h"
#include "engine/games/blocks/SpinEndHold.h"
#include "engine/slot/controller/CSlotBaseController.h"
#include "platform/movie/Clip.h"

#include <limits>

namespace solvenna::engine {

class CSlots;

class SymbolReveal : public CSlotBaseController {
public:
    /// Is a reveal due or playing?
    static constexpr Message<> IS_ACTIVE{"IS_ACTIVE"};
    /// It is over, and those who waited for it have been told. In free spins the run may go on from here, so a
    /// feature whose own show is still to come pauses it again.
    static constexpr Message<> ENDED{"ENDED"};

    struct Table {
        std::string_view clipName;
        /// Every id above this one is a mystery symbol.
        int lastPlainId;
        /// By the remainder of the mystery id over `lastPlainId`. With 0, or no entry, the cell stays as it is.
        std::vector<int> symbols;
        /// The ids above this one mean something else.
        int lastMysteryId = std::numeric_limits<int>::max();
        /// In free spins, as in auto spins, a win display that the reveal's end starts also ends the spin.
        bool winDisplayEndsFreeSpins = false;
    };

    int ProcessMessage(const Envelope& msg) override;

protected:
    SymbolReveal(CSlots& reelsView, Table table);

    /// Whether this spin's mystery symbols are revealed.
    virtual bool revealsThisSpin() const { return true; }

private:
    void collectCells();
    void playClips();
    void changeSymbols();
    void finish();
    void clear();

    Table table_;
    std::vector<Point> positions_;
    Ref<Container> layer_;
    std::vector<int> cells_;
    std::vector<Ref<Clip>> clips_;
    Connection end_;
    SpinEndHold hold_{*this};
    RunPause pause_{*this};
};

} // namespace solvenna::engine
