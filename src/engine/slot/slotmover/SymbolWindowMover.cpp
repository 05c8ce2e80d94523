/*
 * Keeps a sliding window of numbered symbols and draws the cells from it. A subclass advances pos_
 * and calls redraw, which asks entryAt for the symbols in view, and entryAt makes the ones that do
 * not exist yet. After commandStop, nextSymbol counts off the agreed fillers and then feeds the
 * server's column, so that its first symbol leads exactly at stopAt_. That works only while pos_,
 * posIdx_ and windowStart_ share one numbering.
 */
#include "engine/slot/slotmover/SymbolWindowMover.h"

#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Log.h"
#include "platform/display/Placement.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

constexpr std::string_view WILD_OVERLAY = "ExtraWild";
constexpr std::string_view SCATTER_OVERLAY = "ExtraScatter";

constexpr int REBASE_BEYOND_SYMBOLS = 20;
constexpr int REBASE_BY_SYMBOLS = 10;

/// It stays on the cell for as long as the mover.
Ref<Clip> addHiddenOverlay(Owner mover, Clip& cell, std::string_view name) {
    const Ref<Clip> overlay = place(mover, cell, asset(name).newInstance());
    overlay->setName(std::string(name));
    overlay->setVisible(false);
    return overlay;
}

} // namespace

// The generator's range is fixed here, from the filler list or from the frames of a cell, so the
// list must keep its length afterwards.
SymbolWindowMover::SymbolWindowMover(const ReelLayout& layout, int windowLimit)
    : ReelMover(layout, 1),
      windowLimit_(windowLimit),
      smartRandom_(fillerList() ? countOf(*fillerList()) : cells_.front()->totalFrames()) {
    addOverlays();
}

void SymbolWindowMover::addOverlays() {
    // Either every cell gets both overlays or none does; show relies on this when it indexes
    // overlays_.
    if (!hasAsset(WILD_OVERLAY) || !hasAsset(SCATTER_OVERLAY))
        return;
    for (const Ref<Clip>& cell : cells_)
        overlays_.push_back(
            {addHiddenOverlay(this, *cell, WILD_OVERLAY), addHiddenOverlay(this, *cell, SCATTER_OVERLAY)});
}

int SymbolWindowMover::ProcessMessage(const Envelope& msg) {
    if (const auto* wheel = msg.as(SET_VAL)) {
        if (std::vector<int> column = columnOf(*wheel); !column.empty())
            takeColumn(std::move(column));
    } else if (const CReelMotionParams* motion = msg.as(START_MOVE)) {
        start(*motion);
    } else if (const ReelStart* reelStart = msg.as(START_MOVE_ID)) {
        if (isMine(reelStart->Id))
            start(reelStart->Params);
    } else if (isFor(reel_, msg, STOP_ID)) {
        commandStop();
    } else if (const WildScatter* extras = msg.as(SET_WILD_SCATTER)) {
        // Affects only symbols made from now on, since each entry keeps its own copy.
        extras_ = *extras;
    } else if (ReelCells* const* table = msg.as(FILL_ITEMS)) {
        // At rest the spare cell is the top one, or the bottom one in reverse, and it is left out.
        fillItems(*table, std::span(cells_).subspan(backMove_ ? 0 : 1, rows_));
    } else {
        return handleVisibility(msg);
    }
    return 1;
}

// Stopping

void SymbolWindowMover::commandStop() {
    if (canStop_)
        return;
    // Must come before canStop_ is set: symbols made by this redraw would otherwise be counted as
    // fillers after the command.
    redraw();
    canStop_ = true;
    addDHCounter_ = 0;
    // With the window starting at 5, 10 entries, addDH_ 4 and a pitch of 100, symbols 15 to 18 are
    // fillers, the column starts at 19 and the stop point is 1900.
    stopAt_ = (windowStart_ + countOf(window_) + addDH_) * pitch_;
}

void SymbolWindowMover::settle() {
    pos_ = stopAt_;
    redraw(true);
    clip_->setVisible(true);
}

// stopAt_ is not shifted, so this belongs after the reel has settled. A position of 25 symbols
// becomes 15.
void SymbolWindowMover::rebase() {
    if (pos_ <= REBASE_BEYOND_SYMBOLS * pitch_)
        return;
    pos_ -= REBASE_BY_SYMBOLS * pitch_;
    windowStart_ -= REBASE_BY_SYMBOLS;
    posIdx_ -= REBASE_BY_SYMBOLS;
}

void SymbolWindowMover::writeColumn(const std::vector<int>& column) {
    for (int k = 0; k < rows_; ++k)
        symbolAt(posIdx_ + k) = column[k];
    for (const int symbol : column)
        avoidRepeatOf(symbol);
}

// The window

SymbolWindowMover::Entry& SymbolWindowMover::entryAt(int number) {
    // A wind-up may pull the reel back beyond its oldest symbol.
    for (; number < windowStart_; --windowStart_)
        growWindowFront(1);
    while (number >= windowStart_ + countOf(window_)) {
        if (countOf(window_) >= windowLimit_) {
            window_.erase(window_.begin());
            ++windowStart_;
        }
        window_.push_back({nextSymbol(), extras_});
    }
    // The reference is valid only until the window next gains or loses an entry.
    return window_[number - windowStart_];
}

int SymbolWindowMover::nextSymbol() {
    if (!canStop_ || targetWheels_.empty())
        return makeFiller();
    const int target = targetWheels_.front();
    if (++addDHCounter_ >= addDH_)
        avoidRepeatOf(target);
    // The counter has already been raised for this symbol, so with addDH_ 0 the first one made is
    // the column's.
    if (addDHCounter_ <= addDH_)
        return makeFiller();
    targetWheels_.erase(targetWheels_.begin());
    return target;
}

std::vector<int> SymbolWindowMover::windowSymbols() const {
    std::vector<int> symbols;
    for (const Entry& entry : window_)
        symbols.push_back(entry.symbol);
    return symbols;
}

// Leaves windowStart_ alone; entryAt lowers it itself to keep the numbers of the others. A count
// of -3 on two entries drops both.
void SymbolWindowMover::growWindowFront(int count) {
    for (; count > 0; --count)
        window_.insert(window_.begin(), {makeFiller(), extras_});
    window_.erase(window_.begin(), window_.begin() + std::min(-count, countOf(window_)));
}

// Fillers

std::vector<int>* SymbolWindowMover::fillerList() const {
    auto& lists = game().ReelSymbols;
    return hasIndex(lists, reel_) && !lists[reel_].empty() ? &lists[reel_] : nullptr;
}

int SymbolWindowMover::drawFiller() {
    const int index = smartRandom_.GetRandom();
    const std::vector<int>* fillers = fillerList();
    // Frames count from 1, while the generator's indexes count from 0.
    return fillers ? at(*fillers, index, "the reel's symbols") : index + 1;
}

void SymbolWindowMover::avoidRepeatOf(int symbol) {
    if (const std::vector<int>* fillers = fillerList())
        smartRandom_.Push(static_cast<int>(std::ranges::find(*fillers, symbol) - fillers->begin()));
    else
        smartRandom_.Push(symbol - 1);
}

// Drawing

void SymbolWindowMover::redraw(bool force) {
    // At 250 with a pitch of 100, symbol 2 leads and the offset is -50. The clip moves on every
    // call, even when the cells stay as they are.
    const int leading = static_cast<int>(pos_ / pitch_);
    placeClip(pos_ - leading * pitch_ - pitch_);
    if (leading == posIdx_ && !force)
        return;
    for (int k = 0; k <= rows_; ++k)
        show(backMove_ ? k : rows_ - k, entryAt(leading + k));
    posIdx_ = leading;
}

void SymbolWindowMover::show(int cell, const Entry& entry) {
    Clip& clip = *cells_[cell];
    // A symbol without a frame leaves the cell on its previous picture.
    if (entry.symbol > clip.totalFrames())
        logLine("[WARNING]: Number of Items uncorrectly");
    else if (entry.symbol != clip.currentFrame())
        clip.gotoAndStop(entry.symbol);

    if (overlays_.empty())
        return;
    const bool isWild = entry.symbol == entry.extras.Wild;
    overlays_[cell].wild->setVisible(isWild);
    overlays_[cell].scatter->setVisible(!isWild && entry.symbol == entry.extras.Scatter);
}

} // namespace solvenna::engine
