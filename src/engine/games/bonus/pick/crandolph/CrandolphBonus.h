// Six plates and three picks, in one of two variants that the slot's feature data chooses. The header stays away.
#pragma once

#include "engine/games/bonus/pick/LevelPickGame.h"
#include "engine/games/bonus/pick/crandolph/Plate.h"

namespace solvenna::engine {

class CrandolphBonus final : public LevelPickGame<crandolph::Plate> {
public:
    using LevelPickGame::LevelPickGame;

private:
    static constexpr int COUNT_PICKS = 3;

    std::vector<std::string> bonusSounds() const override {
        return {BACKGROUND, INTRO, OUTRO, "win0", "win1", "lose0", "lose1", "select"};
    }
    void onInit() override;
    void Restore(const Value& document) override;
    void sendRequest(int number) override;
    void onAnswer(const LevelItem* picked) override;
    void finish() override;

    Clip& setUp(int option);
    void buildField(const Clip& intro);
    void usePick();
    void showTotal(const std::string& amount);

    crandolph::Plate::Shared board_;
    Ref<Container> field_;
    Ref<BonusOutro> outro_;
    /// It only counts the clicks: the server ends the game.
    int picksLeft_ = COUNT_PICKS;
};

} // namespace solvenna::engine
