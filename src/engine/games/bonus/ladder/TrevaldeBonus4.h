// Five stages of five discs, and a DJ. Each pick adds a layer to the music, or a sour note when it loses; the board
// plays on from one stage to the next.
#pragma once

#include "engine/games/bonus/ladder/LadderFigures.h"
#include "engine/games/bonus/ladder/StageLadder.h"

namespace solvenna::engine {

class TrevaldeBonus4 final : public StageLadder {
public:
    static constexpr Seconds DELAY_MUSIC_MIX = 0.2s;

    explicit TrevaldeBonus4(Clip& scene);

private:
    void onSetUp() override;
    void onAnswer(double value) override;
    void onStageWon() override;

    /// The background, the first `layers` levels, and one sample on top.
    void mixMusic(int layers, const std::string& sample) const;

    Ref<DJ> dj_;
};

} // namespace solvenna::engine
