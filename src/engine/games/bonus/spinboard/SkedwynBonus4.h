// A free-spin board whose intro grows out of the bonus symbol on the last reel.
#pragma once

#include "engine/games/bonus/spinboard/FreeSpinBoardGame.h"

namespace solvenna::engine {

class SkedwynBonus4 final : public FreeSpinBoardGame {
public:
    explicit SkedwynBonus4(Clip& scene);

private:
    std::vector<std::string> bonusSounds() const override;
    void onOpened() override;
    void onInitContainer() override;
    void onContainerShow() override;
    void startFreeSpins() override;

    void playContainerIntro();
};

} // namespace solvenna::engine
