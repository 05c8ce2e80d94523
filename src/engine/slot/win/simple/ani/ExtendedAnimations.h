// The step that finds the game's <extendedSymbols> on the stopped reels and plays their reel-high clips.
#pragma once

#include "engine/slot/win/simple/IStepAnimation.h"

namespace solvenna::engine {

struct ExtendedSymbolStepVO;

/// One reel-high clip: it opens once, and then repeats from its label "loop".
class ExtendedAnimation final : public Container {
public:
    /// Raised when the clip first reaches its loop.
    static constexpr std::string_view EVENT_SHOW_ANIMATION = "EVENT_SHOW_ANIMATION";
    static constexpr std::string_view START_LOOP = "loop";

    ExtendedAnimation(Clip& topCell, Clip& clip) : topCell_(topCell), clip_(clip) {}

    void create();
    void dispose();

private:
    Ref<Clip> topCell_;
    Ref<Clip> clip_;
};

class ExtendedAnimations final : public IStepAnimation {
public:
    ExtendedAnimations(WinScene& scene, AnimationStepEnum step, std::vector<int> excludedReels);

    /// Searches the wheel, and says whether there is anything to show.
    bool find();
    /// The reels that the search took.
    std::vector<int> reels() const;

    void prepareAnimations() override {}
    void create() override;
    bool isOneStepAnimation() const override { return false; }
    void dispose() override;

private:
    struct FoundSymbol {
        int reelId;
        std::string animationName;
        std::string sound;
    };

    bool canTake(int reel, const ExtendedSymbolStepVO& entry) const;

    Ref<WinScene> scene_;
    AnimationStepEnum step_;
    std::vector<int> excludedReels_;
    std::vector<FoundSymbol> found_;
    std::vector<Ref<ExtendedAnimation>> clips_;
};

} // namespace solvenna::engine
