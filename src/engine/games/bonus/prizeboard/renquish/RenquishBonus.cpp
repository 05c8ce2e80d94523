/*
 * Supplies this board's targets and its intro sound. The base both lists and plays what
 * `introSound` returns, so the two always agree.
 */
#include "engine/games/bonus/prizeboard/renquish/RenquishBonus.h"

#include "engine/core/CCasinoShared.h"
#include "engine/games/bonus/prizeboard/renquish/Target.h"

namespace solvenna::engine {

Ref<BoardTarget> RenquishBonus::makeTarget(Clip& clip, int index) {
    return make<renquish::Target>(clip, index);
}

std::string RenquishBonus::introSound() const {
    return casinoShared().isWeb() ? SOUND_INTRO : SOUND_INTRO_MOBILE;
}

} // namespace solvenna::engine
