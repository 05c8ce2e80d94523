// The free spins and the multiplier won so far on a free-spin board.
#pragma once

#include "engine/games/blocks/StatusFigure.h"
#include "platform/core/Strings.h"

namespace solvenna::engine::spinboard {

class StatusBar final : public Object {
public:
    // Shown from construction until the owner gives its own figures, which
    // FreeSpinBoardGame::setStatusBar does at once.
    static constexpr int DEFAULT_COUNT_OF_FREESPINS = 5;
    static constexpr int DEFAULT_MULTIPLIER = 1;

    StatusBar(Container& bar, std::string_view freespinsPath, std::string_view multiplierPath)
        : freespins_(bar, freespinsPath), multiplier_(bar, multiplierPath) {
        bar.setInputEnabled(false);
        setValues();
    }

    // Sets both figures together, so a caller that changes one must pass the other too, or it
    // falls back to its default. For 8 and 3 the bar reads "8" and "x3".
    void setValues(int freespins = DEFAULT_COUNT_OF_FREESPINS, int multiplier = DEFAULT_MULTIPLIER) {
        freespins_.set(concat(freespins));
        multiplier_.set(concat("x", multiplier));
    }

private:
    StatusFigure freespins_;
    StatusFigure multiplier_;
};

} // namespace solvenna::engine::spinboard
