// Five stages of five tubes, with a creature that reacts to each pick. The game's header slides away while it runs.
#pragma once

#include "engine/games/bonus/ladder/LadderFigures.h"
#include "engine/games/bonus/ladder/StageLadder.h"

namespace solvenna::engine {

class TuvessleBonus4 final : public StageLadder {
public:
    explicit TuvessleBonus4(Clip& scene);

private:
    void onStageMade() override;
    void onAnswer(double value) override;
    void onStart() override;
    void collect() override;

    Ref<Bacterium> bacterium_;
};

} // namespace solvenna::engine
