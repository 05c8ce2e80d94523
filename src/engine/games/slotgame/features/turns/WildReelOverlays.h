// A wild on the last reel sends a clip across the reels once they rest, with only its part for the wild's row shown;
// as it passes each reel, the cells of that reel whose ids lie in the game's range play an overlay. The symbols stay
// as the server sent them. The win display and the big-win report wait for the clip's end. The two games differ in
// their range and art, in an intro, in where the overlays are made, and in Orvendel's pop-up of its free spins.
#pragma once

#include "engine/games/slotgame/features/FeatureContext.h"
#include "engine/games/slotgame/features/base/CCollectFeaturePopupHandler.h"
#include "engine/games/slotgame/features/base/FreeSpinStartPopup.h"
#include "engine/games/slotgame/features/base/RunPause.h"
#include "engine/games/slotgame/features/turns/CellTurns.h"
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
    /// The overlays lie in a container of the feature's own, under a mask and after an intro; else in the shared layer.
    bool ownLayer;
    /// All overlays are made when the clip starts and wait on their first frame; else each reel's are made at its
    /// label.
    bool overlaysUpFront;
    /// A spin is looked at only while the reels turn.
    bool readsWhileRotating;
    /// The feature shows the spins that a spin adds, once its clip has ended.
    bool showsAddedSpins;
    /// In free spins, the end of a spin's wins resumes the run only when the feature was armed.
    bool resumesOnlyWhenArmed;
    /// The free spins of this bonus open with the feature's pop-up; 0 for none.
    int popupBonusId;
    /// In free spins the run waits for the clip. Nolbrecht's picks hold its free spins from each spin's start, and a
    /// pause of the clip's own would let them go as the clip ends.
    bool pausesFreeSpins;
};

class WildReelOverlays : public CCollectFeaturePopupHandler {
public:
    static constexpr int ID_WILD = 1;
    static constexpr std::string_view LABEL_REEL = "reel";
    static constexpr std::string_view MC_SYMBOL_TO_TRANSFORM_PREFIX = "mcToTransform_";
    static constexpr std::string_view MC_FEATURE_MASK = "FeatureMask";
    static constexpr std::string_view MC_NOLBRECHT_FEATURE_POPUP = "NolbrechtFeaturePopup";
    static constexpr std::string_view TXT_FREESPINS_COUNT = "txtFreeSpinCount";
    static constexpr std::string_view TXT_FREESPINS_MULTIPLIER = "txtFreeSpinMultiplier";

    WildReelOverlays(const FeatureContext& context, const OverlayRules& rules);

    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

private:
    std::optional<int> answer(const Envelope& msg) const;
    bool handlePopupMessage(const Envelope& msg);
    void playIntro();
    void playFeatureClip();
    void makeOverlay(int cell, bool playing);
    void passReel(int reel);
    void endFeature();
    void clearLayer();
    void showFreeSpinsPopup();
    bool inRange(int symbol) const { return symbol >= rules_.firstId && symbol <= rules_.lastId; }

    Point cellPosition(int cell) const;

    const OverlayRules& rules_;
    CellTurns turns_;
    std::vector<Point> cellPositions_;
    Weak<Container> sharedLayer_;
    Container& layer_;
    Ref<Clip> feature_;
    std::map<int, Ref<Clip>> overlays_;
    int multiplier_ = 1;
    FreeSpinStartPopup startPopup_{*this};
    RunPause pause_{*this};
};

inline constexpr OverlayRules NOLBRECHT_OVERLAYS{
    .featureClip = "NolbrechtSymbolsFeature",
    .firstId = 15,
    .lastId = 18,
    .rowPrefix = "mcNolbrecht_",
    .ownLayer = true,
    .overlaysUpFront = true,
    .readsWhileRotating = true,
    .showsAddedSpins = true,
    .resumesOnlyWhenArmed = true,
    .popupBonusId = 0,
    .pausesFreeSpins = false,
};
inline constexpr OverlayRules ORVENDEL_OVERLAYS{
    .featureClip = "OrvendelSymbolsFeature",
    .firstId = 13,
    .lastId = 22,
    .rowPrefix = "mcButterfly_",
    .ownLayer = false,
    .overlaysUpFront = false,
    .readsWhileRotating = false,
    .showsAddedSpins = false,
    .resumesOnlyWhenArmed = false,
    .popupBonusId = 3,
    .pausesFreeSpins = true,
};

class NolbrechtSymbolsFeature final : public WildReelOverlays {
public:
    explicit NolbrechtSymbolsFeature(const FeatureContext& context) : WildReelOverlays(context, NOLBRECHT_OVERLAYS) {}
};

class OrvendelSymbolsFeature final : public WildReelOverlays {
public:
    explicit OrvendelSymbolsFeature(const FeatureContext& context) : WildReelOverlays(context, ORVENDEL_OVERLAYS) {}
};

} // namespace solvenna::engine
