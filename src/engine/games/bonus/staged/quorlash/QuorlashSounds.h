// The sounds of QuorlashBonus, in the order in which the game registers them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solvenna::engine::quorlash {

struct SoundsVO {
    static constexpr std::string_view SOUND_INTRO = "bonus_intro";
    static constexpr std::string_view SOUND_AMBIENT = "bonus_ambient";
    /// Registered with the others, though nothing plays it.
    static constexpr std::string_view SOUND_OUTRO = "bonus_outro";
    static constexpr std::string_view SOUND_CHANGE_LEVEL = "bonus_change_level";
    static constexpr std::string_view SOUND_WIN = "bonus_win";
    static constexpr std::string_view SOUND_ITEM_OVER = "bonus_item_over";

    static std::vector<std::string> SOUNDS() {
        return {std::string(SOUND_INTRO),        std::string(SOUND_AMBIENT), std::string(SOUND_OUTRO),
                std::string(SOUND_CHANGE_LEVEL), std::string(SOUND_WIN),     std::string(SOUND_ITEM_OVER)};
    }
};

} // namespace solvenna::engine::quorlash
