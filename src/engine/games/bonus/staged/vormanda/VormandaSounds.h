// The sounds of VormandaBonus. Each part has an intro and an ambience of its own, named by the part's index.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solvenna::engine::vormanda {

// Intro and ambient names are put together from a prefix and a part index, so searching for a full
// name such as "bonus_bg_level1" finds no constant.
struct SoundsVO {
    static constexpr std::string_view SOUND_INTRO_LEVEL_PREFIX = "bonus_intro_level";
    static constexpr std::string_view SOUND_AMBIENT_PREFIX = "bonus_bg_level";
    static constexpr std::string_view SOUND_OVER = "bonus_over";
    static constexpr std::string_view SOUND_SELECT = "bonus_select";
    static constexpr std::string_view SOUND_BUTTON_CLICK = "bonus_button_click";
    static constexpr std::string_view SOUND_WHEEL_BACKGROUND = "bonus_wheel_spin_bg";
    static constexpr std::string_view SOUND_WHEEL_WIN = "bonus_wheel_win";

    // The index counts from 0: intro(0) gives "bonus_intro_level0".
    static std::string intro(int part) { return std::string(SOUND_INTRO_LEVEL_PREFIX) + std::to_string(part); }
    static std::string ambient(int part) { return std::string(SOUND_AMBIENT_PREFIX) + std::to_string(part); }

    // Lists 11 names: three intros, three ambiences, then the five single sounds.
    static std::vector<std::string> SOUNDS() {
        std::vector<std::string> names;
        // The 3 here and in the next loop is the number of parts; a fourth part needs both raised,
        // or its sounds are left out of the list.
        for (int part = 0; part < 3; ++part)
            names.push_back(intro(part));
        for (int part = 0; part < 3; ++part)
            names.push_back(ambient(part));
        // emplace_back builds the std::string from the view; push_back would not accept a view.
        for (const std::string_view name :
             {SOUND_WHEEL_BACKGROUND, SOUND_WHEEL_WIN, SOUND_SELECT, SOUND_OVER, SOUND_BUTTON_CLICK})
            names.emplace_back(name);
        return names;
    }
};

} // namespace solvenna::engine::vormanda
