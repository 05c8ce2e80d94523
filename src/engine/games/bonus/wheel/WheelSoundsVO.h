// The sounds of the bonus games that have one wheel.
#pragma once

#include <string>
#include <vector>

namespace solvenna::engine {

struct WheelSoundsVO {
    static constexpr auto SOUND_INTRO = "bonus_intro";
    static constexpr auto SOUND_AMBIENT = "bonus_ambient";
    static constexpr auto SOUND_WHEEL_BACKGROUND = "bonus_wheel_spin_bg";
    static constexpr auto SOUND_WHEEL_WIN = "bonus_wheel_win";
    static constexpr auto SOUND_BUTTON_CLICK = "bonus_button_click";

    static std::vector<std::string> SOUNDS() {
        return {SOUND_INTRO, SOUND_AMBIENT, SOUND_WHEEL_BACKGROUND, SOUND_WHEEL_WIN, SOUND_BUTTON_CLICK};
    }
};

} // namespace solvenna::engine
