/*
 * Two row-climbing games differ here in their rules alone: each constructor hands RowClimbGame the
 * scene and one of the two constants.
 */
#include "engine/games/slotgame/bonus/rowclimb/SolvennaSlotBonus.h"

namespace solvenna::engine {

namespace {

// Empty braces leave each rule at the default that RowClimbRules gives it.
const RowClimbRules LEVEL_REPLY{};

const RowClimbRules ITEMS_REPLY{
    .itemsReply = true,
    .text = {.lossByType = true, .money = false},
    .firstStep = 1,
    .countingTotal = false,
    .showsCoins = true,
};

} // namespace

SolvennaSlotBonus::SolvennaSlotBonus(Clip& scene) : RowClimbGame(scene, LEVEL_REPLY) {}

SolvennaSlotBonus2::SolvennaSlotBonus2(Clip& scene) : RowClimbGame(scene, ITEMS_REPLY) {}

} // namespace solvenna::engine
