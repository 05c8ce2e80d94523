// A prize board that takes the HUD's place, and has a second intro sound for phones.
#pragma once

#include "engine/games/bonus/prizeboard/PrizeBoardGame.h"

namespace solvenna::engine {

class RenquishBonus final : public PrizeBoardGame {
public:
    explicit RenquishBonus(Clip& scene) : PrizeBoardGame(scene, "Renquish") {}

    bool hudComesBack() const override { return true; }

private:
    static constexpr const char* SOUND_INTRO_MOBILE = "bonus_intro2";

    Ref<BoardTarget> makeTarget(Clip& clip, int index) override;
    std::string introSound() const override;
};

} // namespace solvenna::engine
