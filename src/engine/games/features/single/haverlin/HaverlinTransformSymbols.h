// Haverlin's transform before free spins. Once its nudge has ended, every scatter plays a clip, the game turns to its
// featured free-spin background, and the symbols 4 to 7 on the screen turn into their featured forms (id + 12), each
// with a clip. Then the free spins begin, or after a re-trigger they go on.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/games/blocks/RunPause.h"
#include "engine/slot/features/FeatureContext.h"
#include "platform/display/Container.h"
#include "platform/movie/Clip.h"

#include <string_view>
#include <vector>

namespace solvenna::engine {

struct HaverlinTransformSymbolsMessages {
    /// From the nudge, when its last reel has moved.
    static constexpr Message<> START_TRANSFORMATION{"START_TRANSFORMATION"};
};

class HaverlinTransformSymbols final : public CModule, public HaverlinTransformSymbolsMessages {
public:
    static constexpr int SCATTER_SYMBOL_ID = 3;
    static constexpr int SYMBOLS_TO_TRANSFORM[] = {4, 5, 6, 7};
    static constexpr int SYMBOLS_TO_CHANGE_OFFSET = 12;
    static constexpr std::string_view MC_SCATTER = "SymbolScatter";
    static constexpr std::string_view LABEL_START_TRANFORMATION = "start_tranform";
    static constexpr std::string_view MC_SYMBOL = "SymbolRegular";
    static constexpr std::string_view MC_FREE_ROTATION_BG = "FreeRotationBGFeatured";
    static constexpr std::string_view SOUND_FEATURE_ANIM = "featureAnim";

    /// Its sounds stop when it ends, and the shared layer is left empty, as at the finish.
    explicit HaverlinTransformSymbols(const FeatureContext& context);

    int ProcessMessage(const Envelope& msg) override;

private:
    void startTransformation();
    void transform();
    void finish();
    void addFeaturedBackground();
    Clip& place(std::string_view name, int cell);
    void removeClips();

    std::vector<Point> cellPositions_;
    Weak<Container> layer_;
    std::vector<int> wheel_;
    std::vector<int> transformed_;
    std::vector<Ref<Clip>> clips_;
    bool started_ = false;
    bool backgroundChanged_ = false;
    RunPause pause_{*this};
};

} // namespace solvenna::engine
