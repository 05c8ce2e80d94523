// The cells that the server marks for a turn, and the hold on the end of the spin while a feature turns them. A symbol
// arms the turns when its first cell of the spin lies where the game wants it; every cell whose id lies above the
// marked range's floor is then marked, in cell order, and stays marked until the feature takes it. While cells are
// marked, or the feature says it still works, the win display, the HUD and the big-win report wait:
//
//     if (const auto answered = turns_.answer(msg))
//         return *answered;
//     if (msg.is(MessagesVO::GOT_SPIN))
//         turns_.mark();
//     ...
//     turns_.turn(turns_.takeNext());      // the cell shows the new symbol, and so does the last spin's wheel
//     turns_.release();                    // once the last one has turned
#pragma once

#include "platform/core/Message.h"

#include <deque>
#include <optional>

namespace solvenna {
class Container;
}

namespace solvenna::engine {

class CModule;

struct CellTurnRules {
    /// The symbol that arms the turns, and the cells, from `armedFrom` up to but not including `armedTo`, in which its
    /// first appearance must lie.
    int trigger;
    int armedFrom;
    int armedTo;
    /// Ids above this are marked.
    int markedAbove;
    /// What a marked cell turns into.
    int turnsInto;
    /// A nudge of the game waits for the turns.
    bool holdsNudge = false;
};

class CellTurns {
public:
    CellTurns(CModule& feature, const CellTurnRules& rules) : feature_(feature), rules_(rules) {}

    const CellTurnRules& rules() const { return rules_; }

    /// At a spin's reply: finds where the trigger stands, and marks the cells. Sets the big-win hold to whether the
    /// spin has turns to show.
    void mark();
    /// The first cell of the trigger in the spin, or -1.
    int triggerCell() const { return triggerCell_; }
    bool isArmed() const;
    bool hasMarked() const { return !marked_.empty(); }
    const std::deque<int>& marked() const { return marked_; }
    int takeNext();
    /// The feature has more to show than the marked cells, such as a wheel that has not stopped.
    void setWorking(bool working) { working_ = working; }

    /// The answers to the questions of the win display, the HUD and a nudge; nothing for other messages.
    std::optional<int> answer(const Envelope& msg) const;

    /// The cell shows the symbol it turns into, and the last spin's wheel holds it for the lines of the win display.
    void turn(int cell);
    /// Lets the win display and the HUD go on: the win display starts, or else the HUD hears that the spin has ended.
    /// The big win is reported before or after, as the feature's game has it.
    void release(bool reportBigWinFirst = false);
    /// The two halves of `release`, for a feature that has more to say between them.
    void reportBigWin();
    void resumeSpinEnd();
    void forget();

    /// Takes the clips off a layer, each with the feature's callbacks on it.
    static void clear(Container& layer, CModule& owner);
    /// Leaves the layer empty when `owner` ends, as `clear` does, even if the layer holds others' art: for a feature
    /// made with a shared layer. Called from the constructor, it runs once the feature's own callbacks and placements
    /// have ended, so no callback of the feature is left on the clips.
    static void clearWhenEnded(Container& layer, CModule& owner);

private:
    bool holds() const { return hasMarked() || working_; }

    CModule& feature_;
    CellTurnRules rules_;
    int triggerCell_ = -1;
    std::deque<int> marked_;
    bool working_ = false;
};

} // namespace solvenna::engine
