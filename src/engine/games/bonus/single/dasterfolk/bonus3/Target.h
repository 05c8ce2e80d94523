// A pumpkin patch of Dasterfolk's third bonus: it rises under the pointer and opens on its prize.
#pragma once

#include "engine/games/blocks/FrameTweenTarget.h"
#include "engine/games/bonus/single/dasterfolk/bonus3/WinTypes.h"

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine::dasterfolk::bonus3 {

class Target final : public FrameTweenTarget {
public:
    static constexpr int FRAME_UP_STATE = 1;
    static constexpr int FRAME_OVER_STATE = 18;

    Target(Clip& clip, int index);

    /// The picked one rises and opens; one passed over opens at once on its losing face; a restored one stands open.
    void showResult(double value, const WinType& type, Callback onShown, bool isOther, bool isRestore = false);
    Point mcPoint() const { return clip().position(); }

private:
    void drawPrize(double value, const WinType& type);
    void write(Container& holder, std::string_view field, std::string text);

    std::vector<Ref<BitmapTextField>> texts_;
};

} // namespace solvenna::engine::dasterfolk::bonus3
