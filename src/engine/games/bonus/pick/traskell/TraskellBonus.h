// Six cases, of which the player opens five, four or three: the collect meter that was filled says how many.
#pragma once

#include "engine/games/bonus/pick/CountingPickGame.h"
#include "engine/games/bonus/pick/traskell/Case.h"

namespace solvenna::engine {

class TraskellBonus final : public CountingPickGame<traskell::Case> {
public:
    using CountingPickGame::CountingPickGame;

private:
    std::vector<std::string> bonusSounds() const override { return {BACKGROUND, INTRO, OUTRO, "win"}; }
    void onInit() override;
    void Restore(const Value& document) override;
    void reveal(const LevelItem& item, bool grey) override;
    void count(double value) override;

    void setUpBoard();
    void showPicks();

    Ref<Container> board_;
    int picksLeft_ = 0;
};

} // namespace solvenna::engine
