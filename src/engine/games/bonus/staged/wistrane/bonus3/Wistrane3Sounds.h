// The sounds of WistraneBonus3, in the order in which the game registers them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solvenna::engine::wistrane3 {

// Gives the two levels and the outro one constant for each sound, and lists the same names for
// bonusSounds(). The views point at string literals, so callbacks can keep them for as long as the
// program runs.
struct SoundsVO {
    static constexpr std::string_view SOUND_INTRO = "bonus3_intro";
    static constexpr std::string_view SOUND_BG = "bonus3_bg";
    static constexpr std::string_view SOUND_OUTRO = "bonus3_outro";
    static constexpr std::string_view SOUND_SWITCH_LEVEL = "bonus3_switch_level";
    // Search the assets by the string, not by the constant: SOUND_JAR_WIN is bonus3_banka_win.
    static constexpr std::string_view SOUND_JAR_WIN = "bonus3_banka_win";
    static constexpr std::string_view SOUND_JAR_OVER = "bonus3_banka_over";
    static constexpr std::string_view SOUND_JAR_LOSE = "bonus3_banka_lose";
    static constexpr std::string_view SOUND_FILL_UP = "bonus3_kolba_up";
    static constexpr std::string_view SOUND_LOST_LIFE = "bonus3_lost_life";
    static constexpr std::string_view SOUND_BASKET_OPEN = "bonus3_basket_open";
    static constexpr std::string_view SOUND_BASKET_OVER = "bonus3_basket_over";

    // The list is written out by hand: a new constant has to be added here as well.
    static std::vector<std::string> SOUNDS() {
        return {std::string(SOUND_INTRO),        std::string(SOUND_BG),         std::string(SOUND_OUTRO),
                std::string(SOUND_SWITCH_LEVEL), std::string(SOUND_JAR_WIN),    std::string(SOUND_JAR_OVER),
                std::string(SOUND_JAR_LOSE),     std::string(SOUND_FILL_UP),    std::string(SOUND_LOST_LIFE),
                std::string(SOUND_BASKET_OPEN),  std::string(SOUND_BASKET_OVER)};
    }
};

} // namespace solvenna::engine::wistrane3
