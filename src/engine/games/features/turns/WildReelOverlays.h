// A wild on the last reel sends a clip across the reels once they rest, with only its part for the wild's row shown;
// as it passes each reel, the cells of that reel whose ids lie in the game's range play an overlay. The symbols stay
// as the server sent them. The win display and the big-win report wait for the clip's end. A game's class is its row
// of `OverlayRules` with the steps in which it differs: how the clip starts, when its overlays are made, and what
// else the spin waits for.
#pragma once

#include "engine/games/blocks/CCollectFeaturePopupHandler.h"
#include "engine/games/blocks/RunPause.h"
#include "engine/games/features/turns/CellTurns.h"
#include "engine/slot/features/FeatureContext.h"
#include "platform/display/Container.h"
#include "platform/movie/Clip.h"

#include <map>
#include <string_view>

namespace solvenna::engine {

struct OverlayRules {
    std::string_view featureClip;
    /// The ids whose cells get an overlay, from `firstId` to `lastId`.
    int firstId;
    int lastId;
    std::string_view rowPrefix;
};

class WildReelOverlays : public CCollectFeaturePopupHandler {
public:
    static constexpr int ID_WILD = 1;
    static constexpr std::string_view LABEL_REEL = "reel";
    static constexpr std::string_view MC_SYMBOL_TO_TRANSFORM_PREFIX = "mcToTransform_";

    int ProcessMessage(const Envelope& msg) override;

protected:
    /// The overlays go into the shared layer, or into one that `useLayer` gives.
    WildReelOverlays(const FeatureContext& context, const OverlayRules& rules);

    // The steps in which the games differ.

    virtual std::optional<int> answer(const Envelope& msg) const { return turns_.answer(msg); }
    /// Whether the reply of this spin is looked at.
    virtual bool readsSpin() const { return true; }
    /// The reels rest and the feature is armed: the clip across them is due.
    virtual void start() { playFeatureClip(); }
    /// The clip has started; the overlays that are made up front wait on their first frame.
    virtual void onClipStarted() {}
    virtual std::string_view clipSound() const { return "featureAnim"; }
    /// The clip passes a cell of a reel.
    virtual void passCell(int cell);
    /// The clip has ended, and the spin's end is about to go on.
    virtual void onFeatureEnd() {}
    /// In free spins, whether the end of a spin's wins resumes the run.
    virtual bool resumesRun() const { return true; }
    /// In free spins, whether the run waits for the clip, so that a spin asked for meanwhile does not start under it.
    virtual bool pausesFreeSpins() const { return true; }

    void playFeatureClip();
    void makeOverlay(int cell, bool playing);
    bool inRange(int symbol) const { return symbol >= rules_.firstId && symbol <= rules_.lastId; }
    bool isArmed() const { return turns_.isArmed(); }
    Container& layer() const { return *layer_; }
    void useLayer(Container& layer) { layer_ = &layer; }
    std::map<int, Ref<Clip>>& overlays() { return overlays_; }
    void clearLayer();
    void playSound(std::string_view sound);

private:
    void passReel(int reel);
    void endFeature();

    Point cellPosition(int cell) const;

    const OverlayRules& rules_;
    CellTurns turns_;
    std::vector<Point> cellPositions_;
    Container* layer_;
    Ref<Clip> feature_;
    std::map<int, Ref<Clip>> overlays_;
    RunPause pause_{*this};
};

} // namespace solvenna::engine
