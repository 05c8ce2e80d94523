// A prize board on which every target wears a mask of its own, and all prizes sound alike.
#pragma once

#include "engine/games/bonus/prizeboard/PrizeBoardGame.h"
#include "engine/games/bonus/prizeboard/Target.h"

namespace solvenna::engine {

class MorviqueBonus final : public PrizeBoardGame {
public:
    explicit MorviqueBonus(Clip& scene) : PrizeBoardGame(scene, "MorviqueBonus") {}

private:
    std::vector<std::string> bonusSounds() const override {
        return {SOUND_BACKGROUND, SOUND_INTRO, SOUND_OUTRO, SOUND_WIN};
    }

    Ref<BoardTarget> makeTarget(Clip& clip, int index) override {
        return make<prizeboard::Target>(clip, index, "mcMask", index + 1);
    }

    /// Every answer to a pick sounds alike, also one that does not list it.
    void playWinSound(std::optional<int> /*winType*/) override {
        if (step > 0)
            playMusic(SOUND_WIN);
    }
};

} // namespace solvenna::engine
