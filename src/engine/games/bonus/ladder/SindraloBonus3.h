// Four stages of four items, after an intro that plays at every start. The reveals keep time by themselves.
#pragma once

#include "engine/games/bonus/ladder/StageLadder.h"

namespace solvenna::engine {

class SindraloBonus3 final : public StageLadder {
public:
    explicit SindraloBonus3(Clip& scene);

private:
    void onStageMade() override;
    void onAnswer(double value) override;
    /// A resumed game plays its intro as a new one does.
    void resumeIntro() override { playNewIntro(); }
};

} // namespace solvenna::engine
