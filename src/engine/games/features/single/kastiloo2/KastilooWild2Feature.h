// Kastiloo's colours in free spins. The spin that wins them plays an intro behind the reels that turns the first
// scatter of each colour's reel into the colour's symbol; in the free spins each colour symbol that lands on the last
// reel plays its clip and then turns the whole of its colour's reel into that colour. The server has paid for what the
// reels end up showing; the feature only shows it, one cell after another, and holds the wins until it is done.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/games/blocks/RunPause.h"
#include "engine/slot/features/FeatureContext.h"
#include "platform/display/Container.h"
#include "platform/movie/Clip.h"

#include <optional>
#include <string_view>
#include <vector>

namespace solvenna::engine {

class KastilooWild2Feature final : public CModule {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "KastilooWild2Feature";
    static constexpr int BONUS_ID = 2;
    /// Colour c is the symbol 13 + c and owns the reel c + 1; a higher symbol has the colour of its remainder.
    static constexpr int FIRST_FEATURE_SYMBOL_IDX = 13;
    static constexpr int COLOR_COUNT = 3;
    static constexpr int SYMBOL_SCATTER_ID = 2;
    static constexpr std::string_view LABEL_TRANSFORM_PREFIX = "transform";
    static constexpr std::string_view LABEL_SOUND = "sound";
    static constexpr std::string_view MC_FEATURE_SYMBOLS_PREFIX = "mcFeatureSymbol_";
    static constexpr std::string_view MC_FEATURE_SYMBOLS_TRANSFORM_PREFIX = "mcTransform";
    static constexpr std::string_view MC_FEATURE_INTRO_ANIMATION = "mcFeatureIntroAnimation";
    static constexpr std::string_view MC_FEATURE_BACKGROUND = "mcFeatureBackground";
    static constexpr std::string_view SOUND_INTRO_TRANSFORM = "addFlash";
    static constexpr std::string_view SOUND_FEATURE_ANIM = "featureAnim";
    static constexpr std::string_view SOUND_FEATURE_ANIM_ADDITIONAL = "featureAnimAdditional";

    explicit KastilooWild2Feature(const FeatureContext& context);

    int ProcessMessage(const Envelope& msg) override;

    /// The colour of a feature symbol, whose reel is the next one, or nothing when that reel does not exist.
    static std::optional<int> colourOf(int symbol);

private:
    std::optional<int> answer(const Envelope& msg) const;
    bool hasPending() const { return pending_ && !pending_->empty(); }
    static bool isOwnBonus();

    void showIntroAnimation();
    void showSymbolTransformationOnReel(int colour);
    void onIntroAnimationEnd();
    void showBackground();
    void removeBackground();
    void checkFeatureSymbols();
    void animateTransformation();
    void turnReel(int colour);
    void endTransformations();
    void clearLayers();

    Point cellPosition(int cell) const;

    std::vector<Point> cellPositions_;
    Ref<Container> animationLayer_;
    Ref<Container> backgroundLayer_;
    Ref<Clip> background_;
    bool featureStarted_ = false;
    /// Cells of the last reel that show a colour symbol, top first. None until the first free spins.
    std::optional<std::vector<int>> pending_;
    RunPause pause_{*this};
};

} // namespace solvenna::engine
