// Four stages of four items. Before each reveal a hint clip shows a winning item of the stage: the picked one when it
// won, another one when it did not.
#pragma once

#include "engine/games/bonus/ladder/StageLadder.h"

namespace solvenna::engine {

class ClabbertBonus final : public StageLadder {
public:
    explicit ClabbertBonus(Clip& scene);

private:
    void onStageMade() override;
    void revealPicked(LadderTarget& item, double value, Callback then) override;
    void onStageWon() override;

    /// The item that the hint shows.
    int hintFor(int picked, double value) const;
    std::string resultSound(double value) const;

    Ref<Clip> idea_;
};

} // namespace solvenna::engine
