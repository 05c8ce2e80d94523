// Respins in which what lands freezes on its cell until they are over, while the respin mode spins the reels beneath.
// The base runs each message through one sequence: the game's answers, its sounds, the start and the end of the
// respins, and then the spin's steps: a reply to look at, the reels at rest, the wins seen, the first spin after the
// respins. A game's class is its row of `RespinFreezeRules` with those steps of its own; one whose respins run
// otherwise takes the spin's messages in `handle`.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/games/blocks/HeldCells.h"
#include "engine/slot/features/FeatureContext.h"

#include <optional>
#include <span>

namespace solvenna::engine {

struct RespinFreezeRules {
    /// The respins in which the feature starts.
    std::string_view bonusId;
    /// What the reels show in the held cells' place when the feature goes.
    int leftAs;
    /// Loaded unless on the web.
    std::span<const std::string_view> sounds = {};
};

class RespinFreezeFeature : public CModule {
public:
    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

    const HeldCells& heldCells() const { return held_; }

protected:
    RespinFreezeFeature(const FeatureContext& context, const RespinFreezeRules& rules);

    // The steps.

    virtual std::optional<int> answer(const Envelope& msg) const = 0;
    /// A game that opens inside respins shows what they have frozen so far.
    virtual void restore() {}
    virtual void onRespinsStart() {}
    /// After the respin mode has ended the respins and the movers are free again.
    virtual void onRespinsEnd() {}
    /// The spin's messages; by default those below.
    virtual int handle(const Envelope& msg);
    /// A reply of the respins, or of the spin that starts them.
    virtual void checkFeature() {}
    virtual void onReelsStopped() {}
    /// The win display has shown this spin's wins.
    virtual void onWinsSeen() {}
    /// Takes down whatever the respins showed; the reels show plain symbols in its place.
    virtual void removeAnimations() = 0;

    // What the steps share.

    static int cellOf(int reel, int row);
    /// A layer of the feature's own on top of `parent`, which leaves with the feature.
    Container& addLayer(Container& parent);
    /// A spare instance of that clip; without one it logs a line and gives null.
    Clip* spareClip(std::string_view name);
    /// The same, put into `layer` at the cell.
    Clip* placeClip(Container& layer, std::string_view name, int cell);
    Point cellPosition(int cell) const { return positions_.at(cell); }
    int cellCount() const;

    const RespinFreezeRules& rules_;
    HeldCells held_;
    /// From the spin that starts the respins until the respin mode ends them.
    bool active_ = false;
    /// Some clip has been shown since the last clearing.
    bool animationAdded_ = false;

private:
    void loadSounds();

    std::vector<Point> positions_;
};

} // namespace solvenna::engine
