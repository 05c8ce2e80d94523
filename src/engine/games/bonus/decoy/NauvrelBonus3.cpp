/*
 * Sets up the helmet pick as a row of rules for ItemDecoyGame and supplies the captions, which the
 * base class uses for the won count and the decoys alike.
 */
#include "engine/games/bonus/decoy/NauvrelBonus3.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/config/CTextConfig.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr int COUNT_FREESPINS[] = {5, 7, 10, 12, 15};
constexpr const char* FREE_SPINS_TEXT = " FREE SPINS";

const ItemDecoyRules RULES{
    .reveal = {.prizes = COUNT_FREESPINS,
               .options = PickOptions::Index,
               .version = 1,
               .revealDelay = 2s,
               .exitDelay = 3s,
               .bonusId = "4",
               .sounds = ITEM_DECOY_SOUNDS},
    .prefix = "mcHelmet",
    .look = {.text = "mcText.txtValue", .textFrom = "txt", .light = "mcLight"},
    .stopsScene = true,
};

} // namespace

NauvrelBonus3::NauvrelBonus3(Clip& scene) : ItemDecoyGame(scene, RULES) {}

std::string NauvrelBonus3::captionOf(int count) const {
    const std::optional<std::string> text = casinoShared().TextConfig->GetTextStrict("game", "free_spins");
    // A missing or empty text counts as none: 10 then gives "10 FREE SPINS". The fallback brings
    // its own leading space, since nothing is put between the count and the text.
    return concat(count, text && !text->empty() ? *text : FREE_SPINS_TEXT);
}

} // namespace solvenna::engine
