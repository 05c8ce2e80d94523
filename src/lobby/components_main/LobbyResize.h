// Scales the lobby to the screen's width, once, and places what belongs to the screen's middle and bottom.
#pragma once

#include "lobby/Framework.h"

namespace solvenna {
class Clip;
class DisplayObject;
} // namespace solvenna

namespace solvenna::lobby {

class LobbyResize : public Module {
public:
    static constexpr double DESIGN_WIDTH = 1016;
    static constexpr double DESIGN_HEIGHT = 570;

    /// Fits art that is drawn about its origin to the screen, and centres it.
    static void resizeClip(DisplayObject& clip);

    void init() override;
    /// For a bottom panel that has not been placed yet.
    void rePositionPanels() const;

private:
    /// On a screen wider than the design's, where the bottom panel stands `raised` above its place in the design, the
    /// grid at the screen's middle would run under both panels: there it shrinks about its middle until it keeps
    /// between them as it does on the design's proportions.
    void fitBetweenPanels(Clip& grid, double raised) const;

    double mainScale_ = 1;
};

} // namespace solvenna::lobby
