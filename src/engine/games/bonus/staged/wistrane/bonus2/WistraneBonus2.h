// Wistrane's dice board: each roll moves the character along twenty stars, and the star it lands on adds rolls, free
// spins, multiplier or coins. The game then starts the free spins that the board won, carrying the coins into them.
#pragma once

#include "engine/games/bonus/staged/wistrane/bonus2/WistraneBoard.h"
#include "engine/slot/bonus/BonusGame.h"

namespace solvenna::engine {

class WistraneBonus2 final : public BonusGame {
public:
    explicit WistraneBonus2(Clip& scene) : BonusGame(scene) {}

private:
    std::vector<std::string> bonusSounds() const override;
    void onInit() override;
    void Restore(const Value& document) override;

    void initBase();
    void sendRequest();
    void responseRecieved(const Value& reply);
    void playIntroAndBuild();
    void onInitContainer();
    void proceedNextStep();
    void startFreespins();

    Ref<wistrane2::BonusContainer> board_;
    Value reply_;
};

} // namespace solvenna::engine
