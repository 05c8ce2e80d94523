// The scenery that Bramquist's features lay beneath the reels. On a phone they all have the same clip, so each leaves
// it alone once another has taken it.
#pragma once

#include "platform/movie/Clip.h"

namespace solvenna::engine {

class FeatureBackground {
public:
    explicit FeatureBackground(Container& reelsView);

    void show();
    void remove();
    void fadeIn(Seconds time);
    void fadeOut(Seconds time);
    void dispose();

private:
    bool isShown() const;

    Ref<Container> layer_ = make<Container>();
    /// Empty until it is first shown, and in a game without it.
    Ref<Clip> clip_;
    bool leaving_ = false;
};

} // namespace solvenna::engine
