// The base of the two line steps: chooses, readies and shows a clip for each of a list of winning cells.
#pragma once

#include "engine/slot/win/simple/IStepAnimation.h"
#include "engine/slot/win/simple/ani/SymbolAnimation.h"

namespace solvenna::engine {

/// One cell to animate.
struct AnimationVO {
    Ref<Clip> symbol;
    std::string name;
    AnimationTypeEnum animationType;
};

class CellsAnimation : public IStepAnimation {
public:
    bool isOneStepAnimation() const override { return true; }
    /// It can be shown again afterwards.
    void dispose() override;

    const SymbolAnimations& symbolsAnimations() const { return shown_; }

protected:
    /// The art and the kinds of clip that a step uses.
    struct Style {
        std::string_view symbolPrefix;
        std::string_view highlight;
        AnimationTypeEnum symbolType;
        AnimationTypeEnum defaultType;
        AnimationTypeEnum extendedType;
    };

    CellsAnimation(WinScene& scene, const Style& style) : scene_(scene), style_(style) {}

    WinScene& scene() const { return *scene_; }
    Clip& cellClip(WinCell cell) const;
    int countNumberedHighlights() const;
    /// Where the other cells of a tall symbol go in the list: after the winning cells of their reel, or in their own
    /// places, top to bottom, instead of the winning cell.
    enum class TallSymbols { AfterTheReel, InPlace };

    /// For these cells, reel by reel, and for the rest of any tall symbol among them.
    std::vector<AnimationVO> createAnimationsList(const std::vector<WinCell>& cells, TallSymbols order) const;
    /// Raises EVENT_ANIMATIONS_PREPARED when there are instances enough for that list.
    void loadAnimations(const std::vector<AnimationVO>& list);
    void showAnimations(const std::vector<AnimationVO>& list);

private:
    std::vector<WinCell> withTallSymbols(const std::vector<WinCell>& cells, TallSymbols order) const;
    AnimationVO describe(WinCell cell) const;
    std::string defaultHighlight() const;

    Ref<WinScene> scene_;
    Style style_;
    SymbolAnimations shown_;
};

} // namespace solvenna::engine
