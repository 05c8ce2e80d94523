/*
 * Turns the scatters that the wheel holds into the items of the pick, so their number changes from
 * game to game. setUp pairs each cell's border clip with its scatter clip and makes the scatters
 * clickable; the base class then handles the pick and its reply. The decoys are drawn here rather
 * than by the base, and are shown one at a time. Scatters are numbered from 1 in `scatters_`,
 * while picks count from 0, hence the `index + 1` throughout.
 */
#include "engine/games/bonus/decoy/FraskoltBonus3.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"

#include <cmath>

namespace solvenna::engine {

namespace {

// The grid has to match the scene, since setUp asks for a border clip and a scatter clip for each
// of its 15 cells.
constexpr int REELS = 5;
constexpr int ROWS = 3;
constexpr int SYMBOL_SCATTER = 1;
/// The decoys, in the order in which the scatters take them.
constexpr int SPIN_COUNTER[] = {5, 10, 15, 20, 25};

constexpr Color CHOSEN_TEXT = Color::rgb(0xF7E39D);
constexpr Color OTHER_TEXT = Color::rgb(0xF8C44A);
constexpr double TEXT_DROP = 40;
constexpr Seconds TEXT_DROP_TIME = 0.5s;
constexpr double HOVER_SCALE = 1.05;
constexpr Seconds HOVER_TIME = 0.1s;
constexpr Seconds REVEAL_STEP = 0.9s;

constexpr std::string_view SOUNDS[] = {"select_scatter", "otherScatter", "intro"};

// No prizes are given, because revealOthers draws from SPIN_COUNTER. Nor does exitDelay matter
// here, as revealNext times the hand-over itself.
constexpr DecoyRevealRules RULES{
    .options = PickOptions::One,
    .version = 0,
    .revealDelay = 1s,
    .handOverDelay = 3s,
    .sounds = SOUNDS,
};

// The row comes before the reel, and initCell reads the numbers back in that order.
std::string cellName(const ReelCell& cell) {
    return concat("border_", cell.row, "_", cell.reel);
}

std::string scatterName(const ReelCell& cell) {
    return concat("s_", cell.row, "_", cell.reel);
}

} // namespace

namespace fraskolt {

CellElements::CellElements(Clip& cell, Clip& scatter) : cell_(cell), scatter_(scatter) {}

TextField& CellElements::field() const {
    return cell_->child<TextField>("txt");
}

// A cell named "border_2_4" gets 2 in `i_` and 4 in `j_`; the part at index 0 is the word before
// the first underscore.
void CellElements::initCell() {
    const std::vector<std::string> parts = split(cell_->name(), "_");
    i_ = toInt(toNumber(at(parts, 1, "the parts of a cell's name")));
    j_ = toInt(toNumber(at(parts, 2, "the parts of a cell's name")));
    hideText();
}

// The drop is relative to where the text stands, so a second call would move it a further 40 down.
// The text stays hidden until showText.
void CellElements::setText(const std::string& text) {
    TextField& txt = field();
    txt.setText(text);
    tween(this, txt, TEXT_DROP_TIME).yBy(TEXT_DROP).ease(Ease::BounceOut);
}

void CellElements::showText(bool chosenText) {
    field().setTextColor(chosenText ? CHOSEN_TEXT : OTHER_TEXT);
    field().setVisible(true);
}

void CellElements::hideText() {
    field().setVisible(false);
}

} // namespace fraskolt

using fraskolt::CellElements;

FraskoltBonus3::FraskoltBonus3(Clip& scene) : DecoyReveal(scene, RULES) {}

// Draws a value for each scatter but the picked one. Scatters beyond the five listed counts add
// empty values to the pool: with six scatters and 10 won, it holds 5, 15, 20, 25 and one empty
// value. With one scatter or none, nothing is drawn.
std::vector<std::optional<int>> FraskoltBonus3::drawValues(int scatters, int won) {
    std::vector<std::optional<int>> pool;
    for (int position = 0; position < scatters; ++position) {
        const std::optional<int> value =
            position < static_cast<int>(std::size(SPIN_COUNTER)) ? std::optional(SPIN_COUNTER[position]) : std::nullopt;
        // An empty value never equals the won count, so it always stays in the pool.
        if (value != won)
            pool.push_back(value);
    }
    std::vector<std::optional<int>> drawn;
    for (int draw = 0; draw < scatters - 1 && !pool.empty(); ++draw) {
        // With five scatters and 10 won, four values are left: a random 0.1 gives index 0, 0.5
        // gives 2 and 0.9 gives 3. The first and the last of the four each come up one time in
        // six, the middle two one time in three. If the won count is not in the list, the pool
        // holds one value more than the choices, and its last entry has to wait for a later draw.
        const int choices = std::min(countOf(pool), scatters - 1);
        // Halves go up, so that the last of the choices has half the chance of the others.
        const auto index = static_cast<std::size_t>(std::floor(runtime().random().unit() * (choices - 1) + 0.5));
        drawn.push_back(pool.at(index));
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return drawn;
}

// Replaces the base's intro and loop, so this game does not use loopsOnlyBeforePick.
void FraskoltBonus3::startMusic() {
    playMusic("intro");
}

int FraskoltBonus3::setUp() {
    const std::vector<int> symbols = serverInterface().GetWheel();
    std::vector<Ref<CellElements>> cells;
    for (const ReelCell& cell : allCells(REELS, ROWS)) {
        auto& elements =
            addPart<CellElements>(scene().child<Clip>(cellName(cell)), scene().child<Clip>(scatterName(cell)));
        // A wheel shorter than the grid leaves the remaining cells without a scatter.
        const bool isScatter = cell.indexIn(ROWS) < countOf(symbols) && symbols[cell.indexIn(ROWS)] == SYMBOL_SCATTER;
        elements.scatter().setVisible(isScatter);
        if (isScatter)
            elements.scatter().playOnce();
        elements.initCell();
        cells.emplace_back(elements);
    }
    const auto cellAt = [&](const ReelCell& cell, int /*number*/) -> CellElements& {
        // Finds the right cell only while allCells yields the cells in the order of indexIn.
        return *cells.at(cell.indexIn(ROWS));
    };
    for (const Ref<CellElements>& cell : cells)
        cell->ani().setVisible(true);
    // Has to come before the two steps below, which work on the scatters collected here.
    scatters_.build(cellsHolding(symbols, ROWS, SYMBOL_SCATTER), cellAt);
    scatters_.hideSymbolsUnder([this](const SlotReelsMessages::HiddenCell& hidden) {
        host().sendMessageExclude(SlotReelsMessages::HIDE_ALONE_SYMBOL, hidden);
    });
    for (int number = 1; number <= scatters_.count(); ++number)
        offer(scatters_.item(number), number - 1);
    showScene();
    // The base keeps this as its number of items.
    return scatters_.count();
}

void FraskoltBonus3::offer(CellElements& cell, int index) {
    Clip& clip = cell.ani();
    clip.play();
    clip.setClickable();
    clip.setHandCursor(true);
    clip.onClick(this, [this, index] { pick(index); });
    // The hover enlarges the scatter clip, while the pointer is caught by the cell's own clip.
    if (shared().isWeb()) {
        clip.onRollOver(this, [&cell] { tween(&cell, cell.scatter(), HOVER_TIME).scale(HOVER_SCALE); });
        clip.onRollOut(this, [&cell] { tween(&cell, cell.scatter(), HOVER_TIME).scale(1); });
    }
}

// Runs before the request is sent, so the board stops taking clicks without waiting for the reply.
void FraskoltBonus3::onPicked(int index) {
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "select_scatter");
    // Not every scatter has a hint.
    if (DisplayObject* hint = scatters_.item(index + 1).scatter().find("cl_txt"))
        hint->setVisible(false);
    for (int number = 1; number <= scatters_.count(); ++number) {
        Clip& clip = scatters_.item(number).ani();
        clip.off(this);
        clip.setClickable(false);
        clip.setHandCursor(false);
        // The picked cell's clip plays on, and the others return to their first frame.
        if (number != index + 1)
            clip.gotoAndStop(1);
    }
}

void FraskoltBonus3::showWon(int index, int count) {
    CellElements& cell = scatters_.item(index + 1);
    cell.setText(concat(count));
    cell.showText();
}

void FraskoltBonus3::revealOthers() {
    const std::vector<std::optional<int>> values = drawValues(scatters_.count(), won());
    toReveal_.clear();
    // The list's size is also the index of the next unused value. With three scatters and the
    // middle one picked, index 0 takes the first value and index 2 the second.
    for (int index = 0; index < scatters_.count(); ++index)
        if (index != picked() && toReveal_.size() < values.size())
            toReveal_.emplace_back(index, values[toReveal_.size()]);
    revealNext();
}

// Works from the back of the list, so the scatter with the highest index shows first. Each reveal
// books the next call, and the call that finds the list empty hands over: four decoys take four
// steps of 0.9 s, so the hand-over comes 3.6 s after the first.
void FraskoltBonus3::revealNext() {
    if (toReveal_.empty())
        return handOver();
    // Copied out, since pop_back destroys the entry.
    const auto [index, value] = toReveal_.back();
    toReveal_.pop_back();
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "otherScatter");
    // Without a value no text is written, but the field is still shown and the step still takes
    // its time.
    if (value)
        showDecoy(index, *value);
    scatters_.item(index + 1).showText(false);
    host().RunInTime(this, REVEAL_STEP, [this] { revealNext(); });
}

// Only writes the text and starts its drop; revealNext makes it visible, in the colour of the
// scatters not picked.
void FraskoltBonus3::showDecoy(int index, int value) {
    scatters_.item(index + 1).setText(concat(value));
}

} // namespace solvenna::engine
