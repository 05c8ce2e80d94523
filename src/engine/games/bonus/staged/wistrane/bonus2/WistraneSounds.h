// The sounds of WistraneBonus2, in the order in which the game registers them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solvenna::engine::wistrane2 {

// Gives the board and the bonus one constant for each sound they play, and lists the same names
// for the bonus to return from bonusSounds().
struct SoundsVO {
    static constexpr std::string_view SOUND_INTRO = "bonus2_intro";
    static constexpr std::string_view SOUND_BG = "bonus2_bg";
    static constexpr std::string_view SOUND_DICE_OVER = "bonus2_dice_over";
    static constexpr std::string_view SOUND_DICE_ROLL = "bonus2_dice_roll";
    static constexpr std::string_view SOUND_STAR = "bonus2_star";
    static constexpr std::string_view SOUND_STEP = "bonus2_step";
    static constexpr std::string_view SOUND_LAST_WIN = "bonus2_last_win";

    // Each call builds a new list of owned strings. A constant added above must be added here too,
    // or the list lacks it.
    static std::vector<std::string> SOUNDS() {
        return {std::string(SOUND_INTRO),     std::string(SOUND_BG),   std::string(SOUND_DICE_OVER),
                std::string(SOUND_DICE_ROLL), std::string(SOUND_STAR), std::string(SOUND_STEP),
                std::string(SOUND_LAST_WIN)};
    }
};

} // namespace solvenna::engine::wistrane2
