// A target of Solvenna's row-climbing boards. Its value text sits in "mcText", which has a frame for each row and,
// last, the face of a value that did not win. The two games differ in what loses and in how the value is written.
#pragma once

#include "engine/games/blocks/PickTarget.h"

namespace solvenna::engine {

struct RowTargetText {
    /// Else a value below 0 loses.
    bool lossByType = false;
    /// `MoneyFormatter::getFull`, or else the plain number.
    bool money = true;
};

class RowTarget final : public PickTarget {
public:
    static constexpr int TYPE_WIN = 1;
    static constexpr int TYPE_LOSE = 8;
    static constexpr const char* SHOW_OTHER = "show_other";

    /// Armed, it goes to its first frame and takes one pick; else it keeps its frame and takes none.
    RowTarget(Clip& clip, int column, bool arm, const RowTargetText& text);

    /// The pick's reveal; the callback comes at its end. `row` counts from 1. A won value shows from the frame labelled
    /// "txt" on, and not at all where the reveal does not pass one.
    void showResult(double value, int row, int type, Callback callback);
    /// The reveal of one that was not picked. Its value is written at once.
    void setResult(double value, int row);

private:
    void writeValue(double value, int row);

    const RowTargetText& text_;
};

} // namespace solvenna::engine
