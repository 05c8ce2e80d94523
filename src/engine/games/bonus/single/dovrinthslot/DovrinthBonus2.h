// Dovrinth's choice of one of three symbols for the free spins: the chosen one stays on the spinning reels and the
// other two are left out, and the server says how many spins there are and under which variant they run.
#pragma once

#include "engine/slot/bonus/BonusGame.h"

namespace solvenna::engine {

class DovrinthBonus2 final : public BonusGame {
public:
    using BonusGame::BonusGame;

private:
    std::vector<std::string> bonusSounds() const override { return {"introSound", "clickSound"}; }
    void onInit() override;
    /// The choice was not sent, or its reply was not shown: the player chooses again.
    void Restore(const Value& /*document*/) override { onInit(); }

    void choose(int option);
    void onReply(const Value& reply);
    void lockChoices();
};

} // namespace solvenna::engine
