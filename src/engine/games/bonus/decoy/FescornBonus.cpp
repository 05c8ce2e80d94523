/*
 * Supplies the prize list, the rules and the captions for the skulls, and leaves the course of the
 * game to ItemDecoyGame. A count is turned into its caption by its place in the prize list.
 */
#include "engine/games/bonus/decoy/FescornBonus.h"

#include "platform/core/Strings.h"

#include <algorithm>
#include <array>

namespace solvenna::engine {

namespace {

// Also the key to CAPTIONS, which must keep the same order. A count added here without a caption
// still compiles, and its caption is then empty.
constexpr std::array COUNT_FREESPINS{6, 7, 12, 13, 16, 21, 66};
/// The multipliers are the server's; the captions only name them.
constexpr std::array<std::string_view, COUNT_FREESPINS.size()> CAPTIONS{"6 spins\nx3 multiplier",
                                                                        "7 spins\nx3 multiplier",
                                                                        "12 spins\nx2 multiplier",
                                                                        "13 spins\nx2 multiplier",
                                                                        "16 spins",
                                                                        "21 spins",
                                                                        "66 spins"};

// Number makes the seven skulls send 1 to 7 instead of 0 to 6.
const ItemDecoyRules RULES{
    .reveal = {.prizes = COUNT_FREESPINS,
               .options = PickOptions::Number,
               .version = 0,
               .revealDelay = 2.5s,
               .exitDelay = 3.5s,
               .sounds = ITEM_DECOY_SOUNDS},
    .prefix = "mcSkull",
    .look = {.hitArea = "hit", .text = "mcText.txtCaption"},
};

} // namespace

FescornBonus::FescornBonus(Clip& scene) : ItemDecoyGame(scene, RULES) {}

std::string FescornBonus::captionOf(int count) const {
    // 12 is found at index 2 and gives the caption with the x2 multiplier. A count that is not in
    // the list, such as 8, becomes "8 spins", so an unexpected reply still has a caption.
    const auto found = std::ranges::find(COUNT_FREESPINS, count);
    if (found == COUNT_FREESPINS.end())
        return concat(count, " spins");
    return std::string(CAPTIONS.at(found - COUNT_FREESPINS.begin()));
}

} // namespace solvenna::engine
