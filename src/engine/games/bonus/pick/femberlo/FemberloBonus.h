// Twenty-five chests that fade in. A pick worth twice the bet has a gem and a sound of its own.
#pragma once

#include "engine/games/bonus/pick/CountingPickGame.h"
#include "engine/games/bonus/pick/femberlo/Target.h"

namespace solvenna::engine {

class FemberloBonus final : public CountingPickGame<femberlo::Target> {
public:
    using CountingPickGame::CountingPickGame;

private:
    std::vector<std::string> bonusSounds() const override {
        return {BACKGROUND, INTRO, OUTRO, "win", "bigWin", "lose"};
    }
    void onInit() override;
    void Restore(const Value& document) override;
    void reveal(const LevelItem& item, bool grey) override;
    void count(double value) override;

    void fadeIn();

    double bigWinThreshold_ = 0;
};

} // namespace solvenna::engine
