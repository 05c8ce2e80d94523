// The step that shows the cells of one win, for the length of their clip. The same object serves line after line.
#pragma once

#include "engine/slot/win/simple/line/CellsAnimation.h"

namespace solvenna::engine {

class LineAnimation final : public CellsAnimation {
public:
    /// For a line that has no clip on the stage.
    static constexpr Seconds SHOW_FAST_LINE_TIME = 0.6s;
    static constexpr std::string_view FAST_HIGHLIGHT_NAME = "FastHighlight_mc";
    static constexpr std::string_view FAST_SYMBOL_ANI_NAME = "FastSymbolAni_";

    explicit LineAnimation(WinScene& scene);

    void prepareAnimations() override;
    /// The index among the scene's lines of the one that `create` is to show.
    void setLineId(int index) { lineIndex_ = index; }
    void create() override;

private:
    Seconds duration() const;

    int lineIndex_ = 0;
};

} // namespace solvenna::engine
