// One cell's win clip in the simple display.
#pragma once

#include "platform/movie/Clip.h"

namespace solvenna::engine {

/// Regular kinds belong to the all-lines step and fast ones to single lines. A symbol without a clip of its own gets
/// the default highlight behind a still of itself; one under a reel-high clip gets the highlight alone.
enum class AnimationTypeEnum {
    REGULAR_SYMBOL_ANI,
    REGULAR_DEF_SYMBOL_ANI,
    REGULAR_EXTENDED_ANI,
    FAST_SYMBOL_ANI,
    FAST_DEF_SYMBOL_ANI,
    FAST_EXTENDED_ANI,
};

class SymbolAnimation final : public Container {
public:
    static constexpr std::string_view START_LOOP = "loop";
    static constexpr std::string_view LABEL_PAUSE = "pause";

    SymbolAnimation(Clip& cell, Clip& clip, AnimationTypeEnum type) : cell_(cell), clip_(clip), type_(type) {}

    /// To be called once it has a parent.
    void create();
    void dispose();

    Clip& animation() const { return *clip_; }

private:
    bool hidesCell() const;
    void playRegular();
    void addStill();

    Ref<Clip> cell_;
    Ref<Clip> clip_;
    AnimationTypeEnum type_;
};

using SymbolAnimations = std::vector<Ref<SymbolAnimation>>;

} // namespace solvenna::engine
