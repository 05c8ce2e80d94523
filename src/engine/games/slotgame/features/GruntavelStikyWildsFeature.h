// Gruntavel's sticky wilds. The feature's own clip masks the whole extra animation layer, in the base game too.
#pragma once

#include "engine/games/slotgame/features/yembrook/YembrookStickyWildsFeature.h"

namespace solvenna::engine {

class GruntavelStikyWildsFeature final : public YembrookStickyWildsFeature {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "GruntavelStikyWildsFeature";

    GruntavelStikyWildsFeature(CSlots& reelsView, Container& layer);

    void dispose() override;

private:
    Ref<Container> _aniLayer;
    Ref<Clip> _mask;
};

} // namespace solvenna::engine
