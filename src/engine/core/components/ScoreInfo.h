// The player's level, as a reply of the game server tells it. A field that is missing or zero is NaN.
#pragma once

#include "platform/core/Value.h"

namespace solvenna::engine {

struct ScoreInfo {
    ScoreInfo() = default;
    /// From a reply's "score_info" object.
    explicit ScoreInfo(const Value& info);

    int level = 0;
    double experience = NOT_A_NUMBER;
    double nextLevel = NOT_A_NUMBER;
    double levelReward = NOT_A_NUMBER;
    double nextLevelReward = NOT_A_NUMBER;
    /// The time of the hourly bonus, a whole number.
    double specialBonus = NOT_A_NUMBER;
    double specialBonusReward = NOT_A_NUMBER;
    double prevLevel = NOT_A_NUMBER;
    bool isLevel = false;
};

} // namespace solvenna::engine
