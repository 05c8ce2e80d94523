// The kinds of prize on a prize board, and the target that shows one with its amount.
#pragma once

#include "engine/games/blocks/BoardTarget.h"

namespace solvenna::engine::prizeboard {

inline constexpr int WIN_TYPE_COINS = 1;
inline constexpr int WIN_TYPE_PICKS = 3;
inline constexpr int WIN_TYPE_MULTIPLIER = 5;
inline constexpr int WIN_TYPE_JACKPOT = 6;

/// "_coins", "_picks", "_multiplier" or "_jackpot". An unknown kind looks and sounds like coins.
std::string suffixOf(int winType);
/// "12.5" for money, and "+2" for what adds to the picks or the multiplier.
std::string captionOf(double value, int winType);

class Target : public BoardTarget {
public:
    static constexpr const char* HIT_AREA = "mcHitArea";

    /// The optional child `decoration`, which makes the targets of a board differ, is kept on that frame.
    Target(Clip& clip, int index, std::string decoration, int decorationFrame);

    void showResult(double value, int winType, Callback callback, bool isOther) override;

private:
    std::string getWinTypeString(int winType) const override { return suffixOf(winType); }
    void decorate();

    std::string decoration_;
    int decorationFrame_;
};

} // namespace solvenna::engine::prizeboard
