/*
 * Carries a pick from request to answer: input locks as the request leaves, and the answer
 * replaces the level and the step before the game shows it.
 */
#include "engine/games/slotgame/bonus/pick/LevelPickGame.h"

#include "engine/games/slotgame/server/CSlotGameServerInterface.h"

#include <cmath>

namespace solvenna::engine {

void LevelPickBase::sendRequest(int number) {
    scene().setInputEnabled(false);
    host().GetBonusData(number, step, this, [this, number](const Value& answer) {
        level_ = LevelReply::from(answer);
        step = level_.next;
        onAnswer(findPicked(level_.items, number));
    });
}

void LevelPickBase::proceed() {
    if (level_.finish)
        finish();
    else
        unlockBoard();
}

void LevelPickBase::resume(const Value& document) {
    level_ = LevelReply::restoredFrom(document);
    step = level_.next;
    total_ = level_.sum;
}

void LevelPickBase::takeWin() {
    win = level_.sum;
    // NaN stands for a missing balance, and the server interface's own is taken instead.
    balance = std::isnan(level_.balance) ? serverInterface().GetBalance() : level_.balance;
}

} // namespace solvenna::engine
