/*
 * Reveals one target of a row, as the player's pick or as one of the others, and writes its value
 * by the game's text rules. A pick's value waits for a label in its reveal, while the others get
 * theirs at once.
 */
#include "engine/games/bonus/rowclimb/RowTarget.h"

#include "platform/core/NumberText.h"
#include "platform/text/MoneyFormatter.h"

#include <cmath>

namespace solvenna::engine {

namespace {

constexpr const char* TEXT_CLIP = "mcText";
constexpr const char* VALUE = "mcText.txtValue";
constexpr const char* TEXT_LABEL = "txt";

} // namespace

// `text` is kept by reference and must outlive the target.
RowTarget::RowTarget(Clip& clip, int column, bool arm, const RowTargetText& text)
    : PickTarget(clip, column, statesWith("good", {{SHOW_OTHER, {SHOW_OTHER, "show_other_end"}}})), text_(text) {
    if (arm)
        clip.gotoAndStop(1);
}

void RowTarget::writeValue(double value, int row) {
    // The row number is the frame number: row 2 writes its value on frame 2.
    clip().child<Clip>(TEXT_CLIP).gotoAndStop(row);
    showText(VALUE, text_.money ? MoneyFormatter::getFull(value) : MoneyFormatter::getPlain(value));
}

void RowTarget::showResult(double value, int row, int type, Callback callback) {
    // By type, only 8 loses, whatever the value; otherwise the sign decides.
    const bool lost = text_.lossByType ? type == TYPE_LOSE : value < 0;
    reveal(lost ? BAD : GOOD, std::move(callback));
    if (!lost)
        // The picked prize is shown whole; only the other targets' prizes keep their fraction.
        atMidPoint(labelNamed({TEXT_LABEL}), [this, value, row] { writeValue(std::trunc(value), row); });
}

void RowTarget::setResult(double value, int row) {
    reveal(SHOW_OTHER);
    if (value > 0)
        return writeValue(value, row);
    // A value of 0 or less gets no text, just the last frame.
    Clip& face = clip().child<Clip>(TEXT_CLIP);
    face.gotoAndStop(face.totalFrames());
}

} // namespace solvenna::engine
