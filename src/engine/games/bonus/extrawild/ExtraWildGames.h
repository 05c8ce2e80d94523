// The extra-wild games: Haskivo's changer, whose symbol its free-spin feature shows in gold, and Hobrenth's reveal.
#pragma once

#include "engine/games/bonus/extrawild/ExtraWildGame.h"

namespace solvenna::engine {

// After the changer finishes, the scene stays for 2 seconds, then hides as the free spins start.
inline constexpr ExtraWildRules HASKIVO_RULES{
    .animation = ExtraWildRules::Animation::Changer,
    .introGroup = CSoundsList::GROUP_BONUS_GAME,
    .storesWild = true,
    .delayBeforeFreeSpins = 2s,
    .showsSceneOnResume = false,
};

// Without a delay, handOver runs as soon as the reveal ends and leaves the scene visible.
inline constexpr ExtraWildRules HOBRENTH_RULES{
    .animation = ExtraWildRules::Animation::Reveal,
    .introGroup = CSoundsList::GROUP_HUD,
    .storesWild = false,
    .delayBeforeFreeSpins = std::nullopt,
    .showsSceneOnResume = true,
};

// The base class keeps a reference to the rules, which is valid for the game's whole life because
// they are a namespace-scope constant.
class HaskivoBonus final : public ExtraWildGame {
public:
    explicit HaskivoBonus(Clip& scene) : ExtraWildGame(scene, HASKIVO_RULES) {}
};

class HobrenthBonus2 final : public ExtraWildGame {
public:
    explicit HobrenthBonus2(Clip& scene) : ExtraWildGame(scene, HOBRENTH_RULES) {}
};

} // namespace solvenna::engine
