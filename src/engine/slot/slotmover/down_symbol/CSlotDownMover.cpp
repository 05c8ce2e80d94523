/*
 * Plays one column as a chain of timed moves: SET_VAL starts the drop, and END_ANIMATION takes out
 * the winners, closes the gaps and turns to the next step of the server's list. The sequence of a
 * drop or a fall ends in a callback that reports the stop and the outcome, which decides whether
 * state_ waits for another END_ANIMATION or for a new column. symbols_ tells which cell stands in
 * which row.
 */
#include "engine/slot/slotmover/down_symbol/CSlotDownMover.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/OwnedCallback.h"

#include <array>
#include <cmath>

namespace solvenna::engine {

namespace {

constexpr int BASE_WILD = 2;
/// The wild as it is drawn for the multipliers from 2 up.
constexpr std::array WILDS{BASE_WILD, 14, 15, 16, 17};
constexpr int FIRST_MULTIPLIER = 2;

constexpr double TURBO_SPEED_UP = 1.5;
constexpr double FULL_TURN = 360;
constexpr int SPOKESMAN_REEL = 4;

/// The reels report their stops from left to right. This is the last that has done so since the board began to move.
int& lastStopValue() {
    struct StopOrder {
        int last = -1;
    };
    return gameState<StopOrder>().last;
}

// Undoes what the vanishing did to the clip, or the cell would come back with a scale of 0. The y
// of 0 belongs to position ABOVE, one height over row 1.
void park(Clip& cell) {
    cell.setVisible(false);
    cell.setScale(1);
    cell.setRotation(0);
    cell.setY(0);
}

} // namespace

// One cell more than there are rows is used: cell 0 waits above, the others stand in rows 1 to
// rows_. The clip goes up by one height, so that a cell in row r rests at r * symbolHeight_ and y
// 0 lies outside the window.
CSlotDownMover::CSlotDownMover(const ReelLayout& layout)
    : ReelMover(layout, 1), symbolHeight_(std::trunc(cells_.front()->height())) {
    for (int position = 0; position <= rows_; ++position) {
        drawnCellY_.push_back(cells_[position]->y());
        cells_[position]->setVisible(false);
        symbols_.addSymbol({cells_[position], position});
    }
    clip_->setY(drawnY_ - symbolHeight_);
}

void CSlotDownMover::dispose() {
    for (int position = 0; position <= rows_; ++position) {
        park(*cells_[position]);
        cells_[position]->setY(drawnCellY_[position]);
        cells_[position]->setVisible(true);
    }
    ReelMover::dispose();
}

int CSlotDownMover::ProcessMessage(const Envelope& msg) {
    if (msg.is(START_MOVE)) {
        lastStopValue() = -1;
    } else if (const auto* wheel = msg.as(SET_VAL)) {
        symbolsData_ = columnOf(*wheel);
        if (state_ == State::NORMAL)
            drop();
    } else if (msg.is(END_ANIMATION)) {
        // Only a board whose win stands goes on, once it has landed: after the end, the steps would play again.
        if (state_ == State::STABLE_DOWN && !motion_.isActive())
            removeWinners();
        lastStopValue() = -1;
    } else if (ReelCells* const* table = msg.as(FILL_ITEMS)) {
        fillItems(*table, visibleCells());
    } else if (const int* multiplier = msg.as(UPDATE_MULTIPLE_COUNT)) {
        multipleCount_ = *multiplier;
        updateWilds();
    } else if (const auto* cell = msg.as(SlotReelsMessages::HIDE_ALONE_SYMBOL)) {
        if (cell->reel == reel_)
            symbols_.hideSymbol(cell->k);
    } else if (msg.is(SlotReelsMessages::SHOW_SYMBOLS)) {
        symbols_.showHiddenSymbols();
    } else if (const TurboVO* turbo = msg.as(MessagesVO::TURBO)) {
        isTurbo_ = turbo->on;
    } else {
        return 0;
    }
    return 1;
}

// Motion

void CSlotDownMover::drop() {
    // Set before anything moves, so that another SET_VAL cannot start a second drop over this one.
    state_ = State::STABLE_DOWN;
    recursionNumber_ = 0;

    // A rate of -1 stands for the casino's.
    const double rate = params().AnimationFPS > 0 ? params().AnimationFPS : shared().CasinoConfig->AnimationFPS;
    const auto frames = [rate](Seconds time) { return Frames{time.count() * rate}; };
    // Turbo shortens the falls and the bounce, but not the delays between symbols: with 3 rows,
    // outTime is 0.45 s, or 0.3 s in turbo.
    const double haste = isTurbo_ ? TURBO_SPEED_UP : 1;
    const Seconds outTime = TIME_REMOVE_ONE_POSITION * rows_ / haste;
    const Seconds inTime = TIME_MOVE_ONE_POSITION * (rows_ + 1) / haste;
    const Frames bounceTime = frames(JAMP_TIME / haste);
    const Seconds outStart = DELAY_REMOVE_REEL * reel_ / haste;
    // The last old symbol has left by then, so a cell is reloaded before it has to enter. Reel 0
    // with 3 rows and no turbo gets 0 + 0.15 + 0.45 + 0 = 0.6 s.
    const Seconds inStart = outStart + DELAY_REMOVE_SYMBOL * rows_ + outTime + DELAY_MOVE_REEL * reel_ / haste;

    Sequence moves(this);
    for (int row = 1; row <= rows_; ++row) {
        const SlotSymbol& cell = cellInRow(row);
        const int turn = rows_ + 1 - row;
        const auto reload = [this, &cell, row, turn] {
            // The new symbols are stacked above the window in the order of their rows. From -turn
            // to row it is rows_ + 1 heights for each of them, so one inTime fits all: with 3
            // rows, -1 to 3 and -3 to 1 are both 4.
            cell.mc->setY(-turn * symbolHeight_);
            showNewSymbol(cell, row);
        };
        moves.at(frames(outStart + DELAY_REMOVE_SYMBOL * turn),
                 tween(this, cell.mc, frames(outTime)).yBy(rows_ * symbolHeight_).ease(Ease::QuadIn).then(reload));

        const double restY = row * symbolHeight_;
        const Seconds enters = inStart + DELAY_MOVE_SYMBOL * turn;
        moves.at(frames(enters), tween(this, cell.mc, frames(inTime)).y(restY + JAMP_Y_DOWN).ease(Ease::QuadIn))
            .at(frames(enters + inTime), tween(this, cell.mc, bounceTime).y(restY - JAMP_Y_UP))
            .at(frames(enters + inTime + JAMP_TIME / haste), tween(this, cell.mc, bounceTime).y(restY));
    }
    motion_ = moves.then([this] { endDrop(); });
}

void CSlotDownMover::removeWinners() {
    // Without the board that follows, the gaps could only be filled with made-up symbols: the win stays as it is.
    if (!nextStep()) {
        // There is no gap to close then, but the end of fall() still reports the stop and the
        // outcome.
        fall();
        return;
    }
    if (isSpokesman())
        sounds().PlayInGroup(CSoundsList::GROUP_FEATURE, "SymbolHide");

    std::vector<Clip*> winners;
    for (const WinEntry& win : slotServer().GetWinPosition()) {
        SlotSymbol* cell = symbols_.getSymbol(win.rowOn(reel_));
        // The exchange frees the row at once, so a row that two wins name is taken once: the
        // second search finds no cell there. A cell that already waits above is no winner.
        if (cell && std::exchange(cell->position, SlotSymbol::ABOVE) != SlotSymbol::ABOVE)
            winners.push_back(cell->mc.get());
    }
    const auto closeGaps = [this, winners] {
        for (Clip* winner : winners)
            park(*winner);
        fall();
    };
    if (winners.empty() || !params().UseScaleRemovingWin) {
        closeGaps();
        return;
    }
    Sequence removal(this);
    for (Clip* winner : winners)
        removal.with(tween(this, winner, REMOVE_TIME).scale(0).rotation(FULL_TURN).ease(Ease::CubicIn));
    motion_ = removal.then(closeGaps);
}

// Each round takes a gap and moves all that is above it down by one row. With 3 rows and winners
// in rows 2 and 3, the symbol of row 1 goes to 2 and a new one enters row 1; in the second round
// both go on and another enters. The positions change while the sequence is built, before the
// clips move, so a later round reckons with the rows reached by then.
void CSlotDownMover::fall() {
    if (const CascadeStep* step = nextStep(); step && !columnOf(step->wheels).empty()) {
        symbolsData_ = columnOf(step->wheels);
        slotServer().SetWheel(step->wheels);
    }
    // One cell is always above; each further one has left a gap.
    int gaps = static_cast<int>(std::ranges::count(symbols_.symbols(), SlotSymbol::ABOVE, &SlotSymbol::position)) - 1;
    const bool hasLostSymbols = gaps > 0;

    Seconds start = DELAY_MOVE_REEL * reel_;
    Sequence moves(this);
    moves.wait(start);
    // Of two gaps on top of each other, the lower one is still open after its first round, so the
    // search wraps from row 1 to the bottom.
    for (int row = rows_; gaps > 0; row = row > 1 ? row - 1 : rows_) {
        if (symbols_.getSymbol(row))
            continue;
        for (int above = row - 1; above >= SlotSymbol::ABOVE; --above) {
            SlotSymbol* cell = symbols_.getSymbol(above);
            if (!cell)
                continue;
            // A new symbol falls once for each gap that is still open, which tells the row it will end in.
            const auto enter = [this, cell, above, gaps] {
                if (above == SlotSymbol::ABOVE)
                    showNewSymbol(*cell, gaps);
            };
            ++cell->position;
            moves.at(start, tween(this, cell->mc, DOWN_TIME).y(cell->position * symbolHeight_).linear().onStart(enter));
        }
        start += DOWN_TIME;
        --gaps;
    }
    motion_ = moves.then([this] { endStep(); });
    if (hasLostSymbols)
        SendModuleMessage(MOVE_WINNING_SYMBOLS);
}

// Reports

void CSlotDownMover::endDrop() {
    reportStop();
    reportOutcome(slotServer().GetWinPosition().empty());
    if (std::exchange(isFirstDrop_, false) && isSpokesman())
        SendModuleMessage(SlotHudMessages::RESTORE_STATE);
}

void CSlotDownMover::endStep() {
    reportStop();
    // The report may have ended the mover, and the server's board is the slot's.
    carryOn(this, [this] { takeNextStep(); });
}

void CSlotDownMover::takeNextStep() {
    // recursionNumber_ still names the step whose column has just landed. It is raised after the
    // board and the wins of that step are taken over.
    const CascadeStep* step = nextStep();
    if (step) {
        matchServerBoard();
        slotServer().SetWinPosition(step->winpos);
        slotServer().SetWin(step->win);
    }
    recursionNumber_ = step ? recursionNumber_ + 1 : 0;
    reportOutcome(!step || step->winpos.empty());
}

void CSlotDownMover::reportStop() {
    // A reel out of turn reports nothing: with the counter at 1, reel 2 reports and moves it to 2.
    if (reel_ != lastStopValue() + 1)
        return;
    ++lastStopValue();
    report(START_STOPPING);
}

void CSlotDownMover::reportOutcome(bool hasEnded) {
    if (hasEnded)
        state_ = State::NORMAL;
    // The reels controller ends the spin, once every reel has reported: the first to land must not free the HUD.
    SendModuleMessage(STOPPED_RECURSION, hasEnded);
}

// Symbols

void CSlotDownMover::showNewSymbol(const SlotSymbol& cell, int row) {
    if (symbolsData_.empty())
        return;
    // The column runs from the bottom: of 3 rows, row 3 reads index 0 and row 1 reads index 2.
    const int symbol = symbolsData_[rows_ - row];
    cell.show(symbol == BASE_WILD ? wildVariant() : symbol);
}

// Redraws the cells that differ from the server's column. A wild drawn for a multiplier counts as
// the plain one and keeps its picture.
void CSlotDownMover::matchServerBoard() {
    for (int row = 1; row <= countOf(symbolsData_); ++row) {
        const int shown = cellInRow(row).mc->currentFrame();
        const int sent = symbolsData_[rows_ - row];
        if (shown != sent && !(sent == BASE_WILD && ArrayUtils::contains(WILDS, shown)))
            showNewSymbol(cellInRow(row), row);
    }
}

void CSlotDownMover::updateWilds() {
    if (slotServer().GetWinPosition().empty())
        return;
    std::vector<int>& wheel = slotServer().GetWheel();
    for (int row = 1; row <= rows_; ++row) {
        const int index = reel_ * rows_ + row - 1;
        if (!hasIndex(wheel, index) || wheel[index] != BASE_WILD)
            continue;
        // The board takes the variant as well. Once the entry is no longer BASE_WILD, a later
        // multiplier leaves this wild alone.
        wheel[index] = wildVariant();
        if (const SlotSymbol* cell = symbols_.getSymbol(row))
            cell->show(wildVariant());
    }
}

// A multiplier of 2 or less gives BASE_WILD, 3 gives 14, and 6 or more gives 17.
int CSlotDownMover::wildVariant() const {
    return WILDS[std::clamp(multipleCount_ - FIRST_MULTIPLIER, 0, countOf(WILDS) - 1)];
}

SlotSymbol& CSlotDownMover::cellInRow(int row) {
    SlotSymbol* cell = symbols_.getSymbol(row);
    if (!cell)
        throw Error("a row of " + clip_->path() + " is empty");
    return *cell;
}

std::vector<Ref<Clip>> CSlotDownMover::visibleCells() {
    std::vector<Ref<Clip>> cells;
    for (int row = 1; row <= rows_; ++row) {
        // While a winner vanishes, its row has no cell of its own.
        const SlotSymbol* cell = symbols_.getSymbol(row);
        cells.push_back((cell ? cell : symbols_.getSymbol(SlotSymbol::ABOVE))->mc);
    }
    return cells;
}

const CascadeStep* CSlotDownMover::nextStep() const {
    const std::vector<CascadeStep>& steps = slotServer().GetRecursionWin();
    return hasIndex(steps, recursionNumber_) ? &steps[recursionNumber_] : nullptr;
}

// With three reels the speaker is reel 2, the last one; from five on it is reel 4.
bool CSlotDownMover::isSpokesman() const {
    return reel_ == std::min(SPOKESMAN_REEL, countOf(clip_->parent()->numbered("Slot")) - 1);
}

} // namespace solvenna::engine
