// The pay lines of games with the simple win display: one picture, into which the selected or the winning lines are
// drawn and out of which the winning cells are cut. It must be added after the reels controller.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/slot/win/simple/vo/WinLinesVO.h"

namespace solvenna {
class Bitmap;
class Clip;
} // namespace solvenna

namespace solvenna::engine {

class CSlots;
struct LinesParamsVO;

class SlotLines final : public CModule {
public:
    static constexpr std::string_view CLASS_NAME = "Lines";
    static constexpr std::string_view LINE_MASK_CLASS_NAME = "LineMask_mc";
    static constexpr std::string_view LINE_PREFIX = "Line_";

    explicit SlotLines(CSlots& reelsView);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

private:
    Ref<Container> buildLines(const LinesParamsVO& config);

    void setPictureShown(bool shown);
    void clear();
    void drawLine(int lineId);
    void cutOut(const std::vector<WinCell>& cells);
    void showSelectedLines();
    void showWinLines();
    void showWinLine(int lineId);

    Weak<CSlots> reelsView_;
    /// By line id, from 0.
    std::vector<Ref<DisplayObject>> lines_;
    /// May be empty. It has a frame for each symbol, or one for all.
    Ref<Clip> lineMaskMc_;
    Ref<Bitmap> picture_;
    Connection fade_;
};

} // namespace solvenna::engine
