// A figure of Blenhook's track: a clip whose labels "pos0" to "pos6" bound its moves, and which transforms at the last
// position and hides again.
#pragma once

#include "platform/movie/Clip.h"

namespace solvenna::engine::blenhook {

class FeatureSymbol final : public Object {
public:
    static constexpr int MAX_POSITION = 6;
    static constexpr std::string_view EVENT_TRANSFORM = "event_transform";

    FeatureSymbol(Clip& clip, int multiplier);

    Clip& clip() const { return *clip_; }
    int multiplier() const { return multiplier_; }
    int position() const { return position_; }
    bool isHidden() const { return hidden_; }

    /// Shows the frame of a position at once; above the last one is the last one.
    void setPosition(int position);
    /// Hidden at once, or shown.
    void setHidden(bool hidden);
    /// One position on, from the first only; a transform asked for meanwhile follows.
    void move(Callback onEnd = {});
    /// At the last position; a running move finishes first.
    void transform();
    void setTransformed();
    /// Plays out; the figure counts as gone at once.
    void hideAnimation();
    void setMultiplier(bool isFreeRotating);

    bool canTransform() const { return !clip_->isOnLastFrame(); }
    bool isTransformed() const;

private:
    void endMove(Callback onEnd);

    Ref<Clip> clip_;
    int multiplier_;
    int position_ = 0;
    bool hidden_ = false;
    bool playing_ = false;
    bool transformWaiting_ = false;
};

} // namespace solvenna::engine::blenhook
