// One of the twenty boxes of GrindomeBonus2. It opens on the amount that it takes from the bank, which it writes once
// its animation reaches the frame that shows the text.
#pragma once

#include "engine/games/blocks/PickTarget.h"

namespace solvenna::engine::grindome {

class Box final : public PickTarget {
public:
    /// Rests on "stop", and takes the pointer over the lid only.
    Box(Clip& clip, int number);

    /// Opens, and writes the caption at the frame "txt", or at the end where the art has no such frame.
    void open(std::string caption, Callback onCaption);
    /// Shows it opened at once, for a resumed board.
    void setWin(std::string caption);

private:
    void writeCaption(std::string caption);
};

} // namespace solvenna::engine::grindome
