// The pick chooses the kind of free spins, and the server says how many there are. Kevanthe and Pobstrake play it with
// art of their own.
#pragma once

#include "engine/games/slotgame/bonus/pickone/PickOneBonus.h"

namespace solvenna::engine {

inline constexpr std::string_view QUILLANDER_SOUNDS[] = {"bonus_intro", "bonus_select", "bonus_item_over",
                                                         "bonus_click", "bonus_click_mystery"};
inline constexpr PickOneRules QUILLANDER_RULES{
    .resumesAtPick = true, .dimsOthers = true, .firstBonusId = 3, .sounds = QUILLANDER_SOUNDS};

class QuillanderBonus final : public PickOneBonus {
public:
    explicit QuillanderBonus(Clip& scene) : PickOneBonus(scene, QUILLANDER_RULES) {}
};

} // namespace solvenna::engine
