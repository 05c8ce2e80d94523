// A slot whose next spin is dictated, and whose win display waits until the test lets it go.
#pragma once

#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "support/engine/SlotTest.h"

#include <gmock/gmock.h>

namespace solvenna::test {

class WinTest : public SlotTest {
protected:
    /// Lions along the middle row, aces and a wild along the top, and three kings along the bottom.
    static constexpr std::string_view THREE_LINES = R"({
        "wheels": [8,4,9, 2,4,9, 8,4,9, 10,4,11, 11,4,10], "win": 16.5,
        "winpos": [{"Line": 3, "win": 2.5, "Position": [3,3,3,0,0]}, {"Line": 1, "win": 10, "Position": [2,2,2,2,2]},
                   {"Line": 2, "win": 4, "Position": [1,1,1,0,0]}]})";

    /// Spins to this reply, with `changes` in the place of its members, and holds the display.
    void land(std::string_view outcome, std::string_view changes = "{}");
    void release();
    void play(std::string_view outcome, std::string_view changes = "{}");

    int goSignals() { return spy().count(engine::BonusGameHolderMessages::START); }
    void waitForGoSignal(Seconds limit = 20s);
    /// The indexes of the cells that a win clip has taken the place of.
    std::vector<int> coveredCells();
    int timesPlayed(std::string_view sound) const;

    /// Each SHOW_LINE_IDX since the reels stopped.
    std::vector<int> linesShown;

private:
    bool held_ = false;
};

} // namespace solvenna::test
