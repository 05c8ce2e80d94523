// A free-spin board that waits behind a pop-up until the player begins.
#pragma once

#include "engine/games/bonus/spinboard/FreeSpinBoardGame.h"

namespace solvenna::engine {

class OrvendelBonus final : public FreeSpinBoardGame {
public:
    explicit OrvendelBonus(Clip& scene) : FreeSpinBoardGame(scene, SOUND_INTRO, SOUND_INTRO) {}

private:
    std::vector<std::string> bonusSounds() const override;
    void initBase() override;
    void onInit() override;
    void onOpened() override;
    void onInitContainer() override;
    void onContainerShow() override;
    void startFreeSpins() override;

    void onBeginClick();
    void playContainerIntro();

    Ref<Container> popup_;
    Ref<Clip> intro_;
    Connection begin_;
};

} // namespace solvenna::engine
