// The sounds of Dasterfolk's double wheel.
#pragma once

#include <string>
#include <vector>

namespace solvenna::engine::dasterfolk {

struct SoundsVO {
    static constexpr auto BONUS_INTRO = "bonus_intro";
    static constexpr auto BONUS_OUTRO = "bonus_outro";
    static constexpr auto BONUS_BG = "bonus_bg";
    static constexpr auto BONUS_WIN = "bonus_win";
    static constexpr auto BONUS_WHEEL_BG = "bonus_wheel_bg";

    // Has to repeat each constant above: the bonus returns this list as its sounds, so a name that
    // is declared but not added here is left out.
    static std::vector<std::string> SOUNDS() { return {BONUS_INTRO, BONUS_OUTRO, BONUS_BG, BONUS_WIN, BONUS_WHEEL_BG}; }
};

} // namespace solvenna::engine::dasterfolk
