// Stromble's eggs, which hatch as wins or losses, and Imbrosh's letters: two rows of one game.
#pragma once

#include "engine/games/bonus/winlose/WinLosePickGame.h"

namespace solvenna::engine {

/// What opens at the end without having been picked turns grey.
class StrombleBonus2 final : public WinLosePickGame {
public:
    explicit StrombleBonus2(Clip& scene);

private:
    void onUnpickedOpened(WinLoseTarget& target) override;
};

/// The amounts carry the currency.
class ImbroshBonus2 final : public WinLosePickGame {
public:
    explicit ImbroshBonus2(Clip& scene);

private:
    std::string captionOf(double value) const override;
};

} // namespace solvenna::engine
