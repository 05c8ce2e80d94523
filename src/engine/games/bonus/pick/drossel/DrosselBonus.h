// Ten targets behind an intro pop-up. Wins add up, losing picks are counted, and the board waits for each reveal.
#pragma once

#include "engine/games/bonus/pick/LevelPickGame.h"
#include "engine/games/bonus/pick/drossel/FailsCounter.h"
#include "engine/games/bonus/pick/drossel/Target.h"

namespace solvenna::engine {

class DrosselBonus final : public LevelPickGame<drossel::Target> {
public:
    using LevelPickGame::LevelPickGame;

private:
    std::vector<std::string> bonusSounds() const override { return {BACKGROUND, INTRO, OUTRO, "win", "lose"}; }
    void onInit() override;
    void Restore(const Value& document) override;
    void onAnswer(const LevelItem* picked) override;
    void finish() override;

    void setUp();
    void dismissIntro();
    void startPicking();
    void count(double value);
    void showTotal(const std::string& amount);
    void showOutro();

    drossel::Target::Shared board_;
    Ref<drossel::FailsCounter> fails_;
    Ref<Container> intro_;
    Ref<BonusOutro> outro_;
};

} // namespace solvenna::engine
