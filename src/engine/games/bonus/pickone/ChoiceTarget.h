// One of the offers of a pick-one game. It comes to the front under the pointer, and reports the end of its reveal.
#pragma once

#include "engine/games/blocks/PickTarget.h"

namespace solvenna::engine {

class ChoiceTarget : public PickTarget {
public:
    /// The two ways in which such art is labelled.
    enum class Labels {
        /// It rests on "up", and is revealed from "win" or "lose".
        WinLose,
        /// It rests on "out", and is revealed from "good" or "show_other".
        GoodOther,
    };

    /// `index` counts from 0.
    ChoiceTarget(Clip& clip, int index, Labels labels, std::string hitArea);

    /// Plays the reveal of the picked target or, for `isOther`, that of one that was passed over.
    void showResult(Callback onEnd, bool isOther) { reveal(isOther ? BAD : GOOD, std::move(onEnd)); }
    /// Passed over, for art that has no animation for that.
    void dim();
    void toFront();

protected:
    void onRunStarted() override;
};

} // namespace solvenna::engine
