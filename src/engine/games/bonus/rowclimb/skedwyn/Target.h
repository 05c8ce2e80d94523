// A jewel of Skedwyn's crystal climb. Its prize picture says what it held: a win, a win of the whole row, or the end.
#pragma once

#include "engine/games/blocks/PickTarget.h"

namespace solvenna::engine::skedwyn::bonus2 {

class Target final : public PickTarget {
public:
    static constexpr int TYPE_WIN = 1;
    static constexpr int TYPE_LOSE = 8;
    static constexpr int TYPE_ALL_WIN = 13;
    static constexpr int TYPE_MULTIPLIER = 14;
    static constexpr const char* WIN = "win";
    static constexpr const char* LOSE = "lose";
    /// The crystal of a win-all fades over so many display frames when it is passed over.
    static constexpr double FRAMES_CRYSTAL_FADE = 12;

    /// Active, it stands on "up" and waits for a pick; else it keeps its frame.
    Target(Clip& clip, int id, bool active);

    /// The picked one's run ends on "win_end", the others' on "lose_end". The callback comes at the end.
    void showResult(double value, int winType, Callback callback, bool isOther, bool isLevelWithWild = false);
    /// At the end at once, for a resumed row or the sum of a win-all.
    void setResult(double value, int winType, bool isLevelWithWild);

private:
    void drawPrize(double value, int winType, bool isLevelWithWild);

    Connection prizeWatch_;
};

} // namespace solvenna::engine::skedwyn::bonus2
