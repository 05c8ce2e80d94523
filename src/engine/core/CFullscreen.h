// The keys of a test launch: Ctrl and then Enter switch to full screen, and I opens the paytable.
#pragma once

#include "engine/basecore/CModule.h"

namespace solvenna::engine {

class CFullscreen final : public CModule {
public:
    /// The game is moved to the middle of a full screen, and back afterwards.
    explicit CFullscreen(DisplayObject& game) : game_(game) {}

    void init() override;

private:
    void onKey(int keyCode);
    void placeGame();

    Weak<DisplayObject> game_;
    Point windowedPosition_;
    int previousKey_ = 0;
};

} // namespace solvenna::engine
