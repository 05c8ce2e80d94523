/*
 * Copies a reply's score fields into plain numbers, with NaN for those that are missing or zero.
 */
#include "engine/core/components/ScoreInfo.h"

namespace solvenna::engine {

namespace {

double numberIfSet(const Value& field) {
    // NaN is unequal even to itself, so readers must test for it with std::isnan and not with ==.
    return field.truthy() ? field.number() : NOT_A_NUMBER;
}

} // namespace

// The level skips numberIfSet, being an int that cannot hold NaN.
ScoreInfo::ScoreInfo(const Value& info)
    : level(info["level"].integer()),
      experience(numberIfSet(info["experience"])),
      nextLevel(numberIfSet(info["next_level_experience"])),
      levelReward(numberIfSet(info["current_level_reward"])),
      nextLevelReward(numberIfSet(info["next_level_reward"])),
      specialBonus(info["hourly_time"].truthy() ? info["hourly_time"].integer() : NOT_A_NUMBER),
      specialBonusReward(numberIfSet(info["hourly_reward"])),
      prevLevel(numberIfSet(info["prev_level_experience"])),
      isLevel(info["is_level"].truthy()) {}

} // namespace solvenna::engine
