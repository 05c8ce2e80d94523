// The sounds of TobbrickBonus, in the order in which the game registers them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solvenna::engine::tobbrick {

// The constants are views on string literals, which last for the whole run, so they can be passed
// around and stored without a copy.
struct SoundsVO {
    static constexpr std::string_view SOUND_INTRO = "bonus_intro";
    static constexpr std::string_view SOUND_AMBIENT = "bonus_ambient";
    static constexpr std::string_view SOUND_WHEEL_BACKGROUND = "bonus_wheel_spin_bg";
    /// Registered with the others, though nothing plays it.
    static constexpr std::string_view SOUND_WHEEL_CLICK = "bonus_wheel_click";
    static constexpr std::string_view SOUND_ITEMS_WIN = "bonus_items_win";
    static constexpr std::string_view SOUND_WHEEL_WIN = "bonus_wheel_win";
    static constexpr std::string_view SOUND_SELECT1 = "bonus_select1";
    static constexpr std::string_view SOUND_SELECT2 = "bonus_select2";
    static constexpr std::string_view SOUND_BUTTON_CLICK = "bonus_button_click";
    static constexpr std::string_view SOUND_CHANGE_LEVEL = "bonus_intro_level2";
    static constexpr std::string_view SOUND_OUTRO = "bonus_outro";

    // Builds a new list on each call, in the order in which the constants are declared. A constant
    // added above reaches the game's registration only if it is added here as well.
    static std::vector<std::string> SOUNDS() {
        // The conversions are spelt out because std::string has no implicit constructor from
        // std::string_view; bare constants would not compile in this list.
        return {std::string(SOUND_INTRO),        std::string(SOUND_AMBIENT),   std::string(SOUND_WHEEL_BACKGROUND),
                std::string(SOUND_WHEEL_CLICK),  std::string(SOUND_ITEMS_WIN), std::string(SOUND_WHEEL_WIN),
                std::string(SOUND_SELECT1),      std::string(SOUND_SELECT2),   std::string(SOUND_BUTTON_CLICK),
                std::string(SOUND_CHANGE_LEVEL), std::string(SOUND_OUTRO)};
    }
};

} // namespace solvenna::engine::tobbrick
