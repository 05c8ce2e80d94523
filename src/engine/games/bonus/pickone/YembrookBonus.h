// Yembrook's choice of free spins, seen through a mask that moves in step with the scene.
#pragma once

#include "engine/games/bonus/pickone/PickOneBonus.h"

namespace solvenna::engine {

class YembrookBonus final : public PickOneBonus {
public:
    explicit YembrookBonus(Clip& scene) : PickOneBonus(scene, SPIN_TABLE_RULES) {}

    void update() override {
        if (mask_)
            mask_->gotoAndStop(scene().currentFrame());
    }

private:
    std::vector<std::string> bonusSounds() const override {
        return {"bonus_intro", "bonus_select", "bonus_click", "bonus_outro"};
    }
    void onInit() override {
        PickOneBonus::onInit();
        mask_ = scene().find<Clip>("mcMask");
        update();
    }
    void onRevealed() override { playOutro(); }

    Weak<Clip> mask_;
};

} // namespace solvenna::engine
