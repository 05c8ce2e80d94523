// Free spins chosen in two picks: a door, whose value names the free spins' kind, and then a lamp, whose value is
// their number. The game hands over to the free spins with both.
#pragma once

#include "engine/games/bonus/staged/StagedBonusGame.h"

namespace solvenna::engine {

class QuorlashBonus final : public StagedBonusGame {
public:
    static constexpr int LEVEL_ID_DOORS = 0;
    static constexpr int LEVEL_ID_LAMPS = 1;
    /// The free spins' bonus id is this plus the door's value.
    static constexpr int FREE_SPINS_BONUS_ID = 2;

    explicit QuorlashBonus(Clip& scene) : StagedBonusGame(scene) {}

private:
    std::vector<std::string> bonusSounds() const override;
    void onInit() override;
    void Restore(const Value& document) override;
    void proceed() override;
    Ref<BaseContainer> createPart(int index) override;

    void playContainerIntro();
    void runFreeSpins();
    /// The value of the door that was picked, or 0.
    int doorValue() const;
};

} // namespace solvenna::engine
