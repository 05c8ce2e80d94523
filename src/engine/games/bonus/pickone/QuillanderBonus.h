// The pick chooses the kind of free spins, and the server says how many there are. Kevanthe and Pobstrake play it with
// art of their own.
#pragma once

#include "engine/games/bonus/pickone/PickOneBonus.h"

namespace solvenna::engine {

inline constexpr PickOneRules QUILLANDER_RULES{
    .resumesAtPick = true, .dimsOthers = true, .firstBonusId = 3, .sounds = PICK_ONE_SOUNDS};

class QuillanderBonus final : public PickOneBonus {
public:
    explicit QuillanderBonus(Clip& scene) : PickOneBonus(scene, QUILLANDER_RULES) {}
};

} // namespace solvenna::engine
