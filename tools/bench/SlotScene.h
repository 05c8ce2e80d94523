// A stand-in for a slot game's screen: a background, five masked reels of moving symbols and five texts.
#pragma once

#include "platform/display/Stage.h"

#include <vector>

namespace solvenna::bench {

class SlotScene {
public:
    static constexpr int REELS = 5;
    static constexpr int CELLS_PER_REEL = 4;
    static constexpr int SYMBOL_SIZE = 160;

    explicit SlotScene(Stage& stage);

    /// Moves the reels on by one frame.
    void spin();
    /// Counts the win text up by one step.
    void countWin();
    /// Turns a sunburst that fills the screen, and pulses the symbols of the middle row.
    void celebrate();

    /// What the scene is made of, for comparing it with plain copies of the same pictures.
    [[nodiscard]] const DisplayObject& background() const { return *background_; }
    [[nodiscard]] std::vector<const DisplayObject*> sprites() const;

private:
    void addReel(Stage& stage, int index);

    Ref<DisplayObject> background_;
    Ref<DisplayObject> sunburst_;
    std::vector<Ref<Container>> cells_;
    std::vector<Ref<DisplayObject>> texts_;
    int frame_ = 0;
};

} // namespace solvenna::bench
