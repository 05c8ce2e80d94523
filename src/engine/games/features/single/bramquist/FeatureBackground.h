// The scenery that Bramquist's features lay beneath the reels. On a phone they all have the same clip, so each leaves
// it alone once another has taken it.
#pragma once

#include "platform/movie/Clip.h"

namespace solvenna::engine {

class FeatureBackground {
public:
    /// Its layer lies under the reels for as long as `owner` lasts.
    FeatureBackground(Owner owner, Container& reelsView);

    void show();
    void remove();
    void fadeIn(Seconds time);
    void fadeOut(Seconds time);

private:
    bool isShown() const;

    /// The scenery and its fades leave with it, for the next feature on a phone.
    Owner owner_;
    Ref<Container> layer_ = make<Container>();
    /// Empty until it is first shown, and in a game without it.
    Ref<Clip> clip_;
    bool leaving_ = false;
};

} // namespace solvenna::engine
