/*
 * Builds the reels from pooled art, then serves cells, positions and visual edits by reel and row
 * or by window index. A build first puts the old art back in order, then places the clip, measures
 * it and adds overlays, blur clips and movers, which depend on the measured grid. When a reel
 * stops, the server's symbols are matched with the game's stop rules; each animation started is
 * recorded in a list, and both its natural end and an early hide go through the same removal.
 */
#include "engine/slot/view/CSlots.h"

#include "engine/Tweens.h"
#include "engine/basecore/CAniFPSController.h"
#include "engine/basecore/Updater.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/slotmover/ReelMovers.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/utils/Filters.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr Seconds GRAY_ALL_TIME = 0.5s;
constexpr int SPARE_ROW = -1;

const GameVO& game() {
    return *shared().Game;
}

std::string reelName(int reel) {
    return concat("Slot", reel + 1);
}

// The spare row -1 becomes "C1" and the top row 0 becomes "C2", so reel 0, row 0 is "Slot1.C2".
std::string cellPath(int reel, int row) {
    return concat(reelName(reel), ".C", row + 2);
}

/// A fade to grey that is still running would put its filter back.
void clearFilters(Clip& cell) {
    Filters::cancelGrayscale(cell);
    cell.setFilters({});
}

} // namespace

// With three rows, reel 1 takes the indices 3 to 5. A list that ends early gives a shorter or
// empty window, so callers go by the window's own size.
std::vector<int> CSlots::windowOf(const std::vector<int>& wheel, int reel) {
    std::vector<int> window;
    for (int index = reel * Height(); index < (reel + 1) * Height() && hasIndex(wheel, index); ++index)
        window.push_back(wheel[index]);
    return window;
}

// On five reels of three rows, index 7 is reel 2, row 1, and index 15 throws.
std::pair<int, int> CSlots::reelAndRow(int index) {
    const int cells = Width() * Height();
    if (index < 0 || index >= cells)
        throwOutOfRange("the cells of the reels", index, static_cast<std::size_t>(cells));
    return {index / Height(), index % Height()};
}

// Building

void CSlots::init(Updater& updater) {
    updater_ = &updater;
    initData();
}

void CSlots::initData() {
    removeArt();
    setInputEnabled(false);
    placeReelsClip();
    measure();
    collectOverlays();
    addWheels();
    addMovers();
}

// The updater is let go only after removeArt, which still needs it to drop the movers.
void CSlots::dispose() {
    removeArt();
    updater_ = nullptr;
    scope().close();
}

// Also runs before the first build. The list of resting heights is empty then, so the loop does
// not reach for the reels clip, which is not set yet.
void CSlots::removeArt() {
    if (updater_)
        updater_->removeAll();
    // Cells hidden under an animation or by hideAloneSymbol become visible again while their
    // records still exist.
    hideAllStopSymbols();
    showSymbolAfterHiding();
    // The art is pooled, so whoever takes it next must find it as it was.
    for (int reel = 0; reel < countOf(restingReelY_); ++reel)
        reelClip(reel).setY(restingReelY_[reel]);
    // The mask belongs to the reels clip, so the layer gives it up before that clip is removed.
    if (stopLayer_)
        stopLayer_->setMask(nullptr);
    for (const SlotFireVO& fire : std::exchange(ReelFires, {}))
        fire.mc->removeFromParent();
    removeAllChildren();

    for (auto* clips : {&Wheels, &R, &R1, &R2})
        clips->clear();
    restingReelY_.clear();
    ReelsPos.clear();
    Positions.clear();
    IsPlaying = false;
}

void CSlots::placeReelsClip() {
    Ani = addChild(asset("Slots" + shared().symbolPostfix));
    stopLayer_ = add<Container>();
    if (DisplayObject* stopMask = Ani->find("stopAnimMask_mc")) {
        stopMask->setVisible(false);
        stopLayer_->setMask(stopMask);
    }
    if (DisplayObject* reelsMask = Ani->find("Mask"))
        Ani->setMask(reelsMask);
}

void CSlots::measure() {
    // Sequence movers have a spare cell below the window as well as above it. Five cells then make
    // three visible rows, and four with other movers.
    const int spareCells = game().Params.TypeSlotMover == ReelMoverTypes::SEQUENCE ? 2 : 1;
    const int rows = countOf(reelClip(0).numbered("C")) - spareCells;
    if (rows < 1)
        throw Error("the first reel of " + Ani->path() + " has no visible cell");
    // Width and Height are used from here on, so the grid has to be set before the server's window
    // size and the loop.
    setGrid(countOf(Ani->numbered("Slot")), rows);
    slotServer().setWindowSize(Width() * Height());

    for (int reel = 0; reel < Width(); ++reel) {
        const Clip& spare = getSymbol(reel, SPARE_ROW);
        // Noted while the reels are at rest, before any mover exists, so that removeArt can undo
        // the movement.
        restingReelY_.push_back(reelClip(reel).y());
        ReelsPos.push_back(spare.localTo(*this));
        // The distance from the spare cell to the last row is one full window: with cells 100
        // apart and three rows it is 300. The last reel's value is the one kept.
        reelHeight_ = getSymbol(reel, rows - 1).y() - spare.y();
    }
}

void CSlots::collectOverlays() {
    for (Clip* overlay : Ani->numbered<Clip>("R")) {
        Clip* first = overlay->find<Clip>("R1");
        Clip* second = overlay->find<Clip>("R2");
        // The three lists grow together, so an index means the same overlay in each of them. The
        // first overlay that lacks an inner clip ends the collection.
        if (!first || !second)
            return;
        second->stop();
        second->setVisible(false);
        R.emplace_back(overlay);
        R1.emplace_back(first);
        R2.emplace_back(second);
    }
}

void CSlots::addWheels() {
    const double fps = game().Params.WheelsFPS;
    // A rate of 0 or less leaves Wheels empty, which hideWheel tolerates.
    for (int reel = 0; fps > 0 && reel < Width(); ++reel) {
        const Ref<Clip> wheel = addChild(asset(concat("Wheel", reel + 1)));
        wheel->setPosition(reelClip(reel).position());
        wheel->setVisible(false);
        // The player is added stopped and its clip is hidden, so nothing blurs until a spin asks
        // for it.
        updater_->add<CAniFPSController>(SlotReelsMessages::WHEELS_FPS, wheel, fps, CAniFPSController::Mode::Loop)
            .Stop();
        Wheels.push_back(wheel);
    }
}

// Runs after measure, because a mover is given the reel height and the row count. A reel for which
// no mover is made is passed over.
void CSlots::addMovers() {
    for (int reel = 0; reel < Width(); ++reel)
        if (const Ref<Updatable> mover = makeReelMover({reel, *Ani, reelHeight_, Height()}))
            updater_->add(mover);
}

// Queries

Container* CSlots::underSymbolsContainer() const {
    return Ani->find<Container>("UnderSymbolsContainer");
}

Clip& CSlots::reelClip(int reel) const {
    return Ani->child<Clip>(reelName(reel));
}

Clip& CSlots::getSymbol(int reel, int row) const {
    return Ani->child<Clip>(cellPath(reel, row));
}

Clip* CSlots::findCell(int reel, int row) const {
    return Ani->find<Clip>(cellPath(reel, row));
}

Clip& CSlots::cellAt(int index) const {
    const auto [reel, row] = reelAndRow(index);
    return getSymbol(reel, row);
}

std::vector<Clip*> CSlots::allCells(bool withLowerSpare) const {
    std::vector<Clip*> cells;
    for (int reel = 0; reel < Width(); ++reel)
        for (int row = SPARE_ROW; row < Height() + (withLowerSpare ? 1 : 0); ++row)
            if (Clip* cell = findCell(reel, row))
                cells.push_back(cell);
    return cells;
}

// The art's own area clip takes precedence. Otherwise the height runs from the top of the first
// row to the bottom of the last: cells 100 high at 100 and 300 give 300. One cell height is added
// to the origin to step over the spare cell.
Rect CSlots::getSize() const {
    if (const DisplayObject* area = Ani->find("slotsMask_mc"))
        return area->bounds();
    const int last = Width() - 1;
    const Clip& top = getSymbol(last, 0);
    const Clip& bottom = getSymbol(last, Height() - 1);
    const Point origin = reelClip(0).position();
    return {origin.x, origin.y + top.height(), reelClip(last).x() + reelClip(last).width() - origin.x,
            bottom.y() + bottom.height() - top.y()};
}

Point CSlots::getReelPos(int id) const {
    return at(ReelsPos, id - 1, "the reels");
}

Point CSlots::getSymbolPosition(int reel, int row) const {
    return getSymbol(reel, row).position() + reelClip(reel).position() + Ani->position();
}

Point CSlots::parentPositionOf(int reel, int row) const {
    return getSymbol(reel, row).position() + reelClip(reel).position() + position();
}

std::vector<Point> CSlots::symbolsPositions() const {
    std::vector<Point> points;
    for (int reel = 0; reel < Width(); ++reel)
        for (int row = 0; row < Height(); ++row)
            points.push_back(parentPositionOf(reel, row));
    return points;
}

std::vector<Point> CSlots::reelsPositions() const {
    std::vector<Point> points;
    for (int reel = 0; reel < Width(); ++reel)
        points.push_back(parentPositionOf(reel, 0));
    return points;
}

// Edits

void CSlots::ChangeSymbol(int reel, int row, int symbol) {
    Clip& cell = getSymbol(reel, row);
    cell.gotoAndStop(symbol);
    clearFilters(cell);
    sounds().PlayInGroup(CSoundsList::GROUP_FREE_SPIN, CSoundsList::FEATURE);
}

void CSlots::SetSymbols() {
    const std::vector<int>& wheel = slotServer().GetWheel();
    // With a list shorter than the window, the remaining cells keep their frames.
    for (int index = 0; index < std::min(Width() * Height(), countOf(wheel)); ++index)
        cellAt(index).gotoAndStop(wheel[index]);
}

void CSlots::hideAloneSymbol(int reel, int k) {
    Clip& cell = getSymbol(reel, k - 1);
    cell.setVisible(false);
    isHidedSymbols = true;
    hidedSymbols.emplace_back(cell);
}

void CSlots::showSymbolAfterHiding() {
    // The list is emptied as it is read, so a second call changes nothing.
    for (const Ref<Clip>& cell : std::exchange(hidedSymbols, {}))
        cell->setVisible(true);
}

void CSlots::showAllSymbols() {
    for (Clip* cell : allCells(false))
        cell->setVisible(true);
}

void CSlots::reelVisibility(int reel, bool visible) {
    if (DisplayObject* clip = Ani->find(reelName(reel)))
        clip->setVisible(visible);
}

void CSlots::hideSlotsMessageHandler() {
    isHideWinAnim = true;
    Ani->setVisible(false);
}

void CSlots::showSlotsMessageHandler() {
    isHideWinAnim = false;
    Ani->setVisible(true);
}

void CSlots::showOverlays(const std::vector<int>& shown) {
    // An overlay beyond the end of the list is shown: with three overlays, {0, 1} hides the first
    // and shows the other two.
    for (int index = 0; index < countOf(R); ++index)
        R[index]->setVisible(!hasIndex(shown, index) || shown[index] != 0);
}

void CSlots::hideWheel(int reel) {
    if (hasIndex(Wheels, reel))
        Wheels[reel]->setVisible(false);
}

void CSlots::grayScaleSymbols() {
    const int highest = slotServer().findMaxReelSymbol();
    // Frames above the highest strip symbol keep their colour: if that is 10, a cell on frame 12
    // is left alone.
    for (Clip* cell : allCells(false))
        if (cell->currentFrame() <= highest)
            Filters::applyGrayscale(*cell, GRAY_ALL_TIME);
}

void CSlots::grayScaleSymbolsExceptSymbols(const std::vector<int>& except) {
    for (Clip* cell : allCells(true))
        if (!ArrayUtils::contains(except, cell->currentFrame()))
            Filters::applyGrayscale(*cell);
}

void CSlots::grayScaleSymbolById(int index) {
    Filters::applyGrayscale(cellAt(index));
}

void CSlots::removeFiltersById(int index) {
    clearFilters(cellAt(index));
}

void CSlots::removeFilters() {
    // Takes in the lower spare cells too, since grayScaleSymbolsExceptSymbols greys them.
    for (Clip* cell : allCells(true))
        clearFilters(*cell);
}

// Stop animations

bool CSlots::checkAllReelsStop() {
    if (shared().IsFreeRotating || game().SlotsStop.empty())
        return false;
    // Reset once for all reels, so together they play the auto-spin stop sound at most once.
    allowAutoSpinStopSound();
    bool started = false;
    // The compound assignment does not short-circuit, so the later reels are checked even after
    // one has started an animation.
    for (int reel = 0; reel < Width(); ++reel)
        started |= checkSingleReelStop(reel);
    return started;
}

bool CSlots::checkSingleReelStop(int reel) {
    if (slotServer().LastSpin.exists())
        return false;
    const std::vector<int> window = windowOf(slotServer().GetWheel(), reel);
    // Shared by all searches on this reel, so each one resumes at the instance where the last one
    // ended.
    int instance = 0;
    bool started = false;
    for (const SlotStopVO& stop : game().SlotsStop) {
        for (int row = 0; row < countOf(window); ++row) {
            // Only a rule that names exactly one symbol can match here.
            if (stop.Symbol != std::vector{window[row]} || !findCell(reel, row))
                continue;
            // Without a free clip the symbol stays still, but its sound plays all the same.
            if (const Ref<Clip> animation = freeStopAnimation(stop, instance)) {
                const std::optional<int> target = rowToAnimate(window, row);
                if (!target)
                    return false;
                playStopAnimation(reel, getSymbol(reel, *target), *animation, stop.HideSymbol);
                started = true;
            }
            playStopSounds(stop);
        }
    }
    return started;
}

// A clip already on display in this view is busy, so the next instance is tried, until one is free
// or the art has no more. In auto play the fast clip is preferred, and the normal one of the same
// instance stands in when it is absent.
Ref<Clip> CSlots::freeStopAnimation(const SlotStopVO& stop, int& instance) const {
    for (;; ++instance) {
        Clip* clip = shared().IsAutoStart && !stop.Fast.empty() ? findAsset(stop.Fast, instance) : nullptr;
        if (!clip)
            clip = findAsset(stop.Ani, instance);
        if (!clip || !contains(*clip))
            return clip;
    }
}

/// A symbol that is part of a group is animated from the group's top cell, and only when all of the group shows.
std::optional<int> CSlots::rowToAnimate(const std::vector<int>& window, int row) const {
    for (const SymbolGroupVO& group : game().Groups) {
        const auto& run = group.sequence;
        if (!ArrayUtils::contains(run, window[row]))
            continue;
        // A group's sequence is listed from bottom to top, hence the reversed search. For {7, 8,
        // 9} the window {9, 8, 7} matches and gives row 0, the place of the 9, while {2, 9, 8}
        // shows only part of the group and gives nothing.
        if (std::search(window.begin(), window.end(), run.rbegin(), run.rend()) == window.end())
            return std::nullopt;
        return static_cast<int>(std::find(window.begin(), window.end(), run.back()) - window.begin());
    }
    return row;
}

void CSlots::playStopAnimation(int reel, Clip& cell, Clip& animation, bool hideCell) {
    if (hideCell)
        cell.setVisible(false);
    animation.setPosition(cell.localTo(*this));
    animation.setScale(reelClip(0).scaleX(), reelClip(0).scaleY());
    stopLayer_->addChild(animation);
    // Recorded before playback starts, because the end callback finds its record by the clip's
    // address. The record also holds the references to both clips.
    stopSymbols_.push_back({reel, cell, animation});
    animation.playOnce(this, [this, &animation] {
        removeStopAnimations([&](const StopSymbolVO& record) { return record.animation == &animation; });
    });
}

void CSlots::playStopSounds(const SlotStopVO& stop) {
    // The exchange runs only in auto play: the first stop finds false and plays the sound, later
    // ones find true and stay silent.
    if (shared().IsAutoStart && !std::exchange(autoSpinStopPlayed_, true))
        sounds().PlayInGroup(CSoundsList::GROUP_FEATURE, CSoundsList::SYMBOL_STOP_AUTOSPIN);
    if (!stop.Snd.empty())
        sounds().PlayInGroup(CSoundsList::GROUP_FEATURE, stop.Snd);
}

void CSlots::hideStopSymbolsByReel(int reel) {
    removeStopAnimations([&](const StopSymbolVO& record) { return record.reelId == reel; });
}

void CSlots::hideAllStopSymbols() {
    removeStopAnimations([](const StopSymbolVO&) { return true; });
}

void CSlots::removeStopAnimations(const std::function<bool(const StopSymbolVO&)>& isDue) {
    std::erase_if(stopSymbols_, [&](const StopSymbolVO& record) {
        if (!isDue(record))
            return false;
        // Cancelled even if the clip has moved elsewhere, so that its end no longer calls back
        // into this view.
        record.animation->cancelCallbacks(this);
        // The same pooled clip may have been taken over by a win animation meanwhile.
        if (record.animation->parent() == stopLayer_.get()) {
            record.animation->stop();
            record.animation->removeFromParent();
            record.symbol->setVisible(true);
        }
        return true;
    });
}

} // namespace solvenna::engine
