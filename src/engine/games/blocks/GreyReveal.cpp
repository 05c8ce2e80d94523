/*
 * Hands the fade time to the grayscale filter on the web, and a zero time everywhere else.
 */
#include "engine/games/blocks/GreyReveal.h"

#include "engine/core/CCasinoShared.h"
#include "engine/slot/utils/Filters.h"

namespace solvenna::engine {

void revealInGrey(DisplayObject& art, Seconds fadeTime) {
    Filters::applyGrayscale(art, shared().isWeb() ? fadeTime : Seconds{});
}

} // namespace solvenna::engine
