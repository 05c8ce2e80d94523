// Fenwarrow's cupid. With the cupid's head in one of the first reel's two top cells, the server marks the cells that
// are to turn wild; once the reels rest a cupid flies for each of them in turn and shoots an arrow at it, and the cell
// turns wild where the arrow hits. The win display and the big-win report wait for the last hit.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/games/blocks/RunPause.h"
#include "engine/games/features/turns/CellTurns.h"
#include "engine/slot/features/FeatureContext.h"
#include "platform/display/Container.h"
#include "platform/movie/Clip.h"

#include <string_view>
#include <vector>

namespace solvenna::engine {

class FenwarrowSymbolsFeature final : public CModule {
public:
    static constexpr int ID_CUPID_HEAD = 20;
    /// Marked ids lie above this.
    static constexpr int IDS_TO_CHANGE = 20;
    static constexpr int ID_WILD = 2;
    static constexpr std::string_view ANIMATION_CUPID = "AnimationCupid";
    static constexpr std::string_view LABEL_ARROW = "arrow";
    static constexpr std::string_view ANIMATION_ARROW = "AnimationArrow";
    static constexpr std::string_view LABEL_SWAP = "swap";
    static constexpr std::string_view MC_SYMBOL = "mcSymbol";
    static constexpr std::string_view FEATURE_MASK_CLASS_NAME = "FeatureMask";

    /// Leaves the shared layer empty when it ends, whoever put the art there, as the start of a spin does.
    explicit FenwarrowSymbolsFeature(const FeatureContext& context);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    void fly();
    void shoot();
    void hit(int target);
    Clip& place(std::string_view name, int cell);
    void removeClips();

    Point cellPosition(int cell) const;

    CellTurns turns_;
    std::vector<Point> cellPositions_;
    Weak<Container> layer_;
    std::vector<Ref<Clip>> clips_;
    RunPause pause_{*this};
};

} // namespace solvenna::engine
