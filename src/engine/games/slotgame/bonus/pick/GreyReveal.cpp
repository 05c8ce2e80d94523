/*
 * Turns an item grey, with the given fade time on the web and a zero time elsewhere.
 */
#include "engine/games/slotgame/bonus/pick/GreyReveal.h"

#include "engine/core/CCasinoShared.h"
#include "engine/games/slotgame/utils/Filters.h"

namespace solvenna::engine {

void revealInGrey(DisplayObject& art, Seconds fadeTime) {
    Filters::applyGrayscale(art, shared().isWeb() ? fadeTime : Seconds{});
}

} // namespace solvenna::engine
