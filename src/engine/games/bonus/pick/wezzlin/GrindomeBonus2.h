// Wezzlin's box pick. The collect meter has gathered a bank and a number of cards; here the player opens boxes until
// the server says finish, each box taking its amount from the bank, and the meter follows every box. An outro counts
// the win up and pays it.
#pragma once

#include "engine/games/bonus/pick/LevelPickGame.h"
#include "engine/games/bonus/pick/wezzlin/Box.h"

namespace solvenna::engine {

class GrindomeBonus2 final : public LevelPickGame<grindome::Box> {
public:
    using LevelPickGame::LevelPickGame;

private:
    std::vector<std::string> bonusSounds() const override { return {BACKGROUND, INTRO, OUTRO, "over", "win"}; }
    void onInit() override;
    void Restore(const Value& document) override;
    void sendRequest(int number) override;
    void onAnswer(const LevelItem* picked) override;
    void finish() override;

    void setUp();
    void settleIntroFrame();
    void startPicking();
    bool isLast() const;
    std::string caption(double amount) const;
    void showOutro();

    Ref<Container> intro_;
    Ref<Container> outro_;
    Connection frameWatch_;
    int picking_ = 0;
};

} // namespace solvenna::engine
