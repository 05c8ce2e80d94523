/*
 * Prepares a spin with a dictated reply and decides when its win display may start. Landing lays
 * the reply over a losing one and answers IS_WIN_PAUSED with 1, which holds the display back;
 * release drops the hold and then sends START_INIT. The records of lines, sounds and messages are
 * emptied once the reels have stopped, so tests count from there.
 */
#include "WinTest.h"

#include "engine/slot/view/CSlots.h"

namespace solvenna::test {

using namespace engine;

void WinTest::land(std::string_view outcome, std::string_view changes) {
    Value patch = Value::parse(outcome);
    const Value changed = Value::parse(changes);
    for (const auto& [key, value] : changed.members())
        patch.set(key, value);
    standIn().forceOutcome("loss");
    patchReply("spin", patch);

    held_ = true;
    spy().onMessage = [this](const Envelope& msg) {
        if (const int* line = msg.as(MessagesVO::SHOW_LINE_IDX))
            linesShown.push_back(*line);
        return held_ && msg.is(MessagesVO::IS_WIN_PAUSED);
    };
    spin();
    linesShown.clear();
    playedSounds.clear();
    spy().heard.clear();
}

void WinTest::release() {
    held_ = false;
    send(CWinAnimationMessages::START_INIT);
    // A phone makes the clips in the meantime.
    runFrames(2);
}

void WinTest::play(std::string_view outcome, std::string_view changes) {
    land(outcome, changes);
    release();
}

void WinTest::waitForGoSignal(Seconds limit) {
    waitFor([this] { return goSignals() > 0; }, "the go signal", limit);
}

std::vector<int> WinTest::coveredCells() {
    std::vector<int> covered;
    // Indexes run down each reel in turn: with three rows, cell 7 is reel 2, row 1. A hidden
    // symbol counts as covered.
    for (int index = 0; index < CSlots::Width() * CSlots::Height(); ++index)
        if (!slot().reelsView().getSymbol(index / CSlots::Height(), index % CSlots::Height()).visible())
            covered.push_back(index);
    return covered;
}

int WinTest::timesPlayed(std::string_view sound) const {
    return static_cast<int>(std::ranges::count(playedSounds, sound));
}

} // namespace solvenna::test
