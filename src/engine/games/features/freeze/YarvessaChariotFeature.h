// Yarvessa's chariot wilds: a chariot wild and a horse wild side by side in one row, with a reel after them that does
// not repeat the first, make a chariot that drives along that row once the reels have stopped. The row's change
// symbols turn as it passes and then show what the reply gives them. Play waits until every chariot has run.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/slot/features/FeatureContext.h"
#include "platform/display/Geometry.h"

namespace solvenna {
class Clip;
class Container;
} // namespace solvenna

namespace solvenna::engine {

class YarvessaChariotFeature final : public CModule {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "YarvessaChariotFeature";
    /// Followed by the reel on which the chariot starts.
    static constexpr std::string_view MC_CHARIOT_ANIMATION_PREFIX = "ChariotAnimationOnReel_";
    /// Followed by a reel: a frame label of the chariot clip, and its child that turns that reel's cell.
    static constexpr std::string_view LABEL_MC_REEL = "mcReel";
    /// Only the symbols above it take part.
    static constexpr int IDS_TO_CHANGE = 13;
    static constexpr int ID_CHARIOT_WILD = 14;
    static constexpr int ID_HORSE_WILD = 15;
    static constexpr std::string_view SOUND_CHARIOT = "featureAnim";

    explicit YarvessaChariotFeature(const FeatureContext& context);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    int handleSpin(const Envelope& msg);
    bool isPair(int cell, int first, int second) const;
    bool hasChariot() const;
    void findChariots();
    void playChariotAnimation();
    void watchChanges(Clip& chariot);
    void onReelFrame(Clip& chariot, const std::string& label);
    void onCompleteChariotAnimation();
    void changeSymbols(int row);
    void finishChariots();
    void removeChariot();
    void reset();

    const CSlots& reelsView_;
    Weak<Container> _animationLayer;
    std::vector<Point> _symbolsPositions;
    std::vector<int> _wheel;
    std::vector<int> _changePositions;
    std::vector<int> _chariotPositions;
    int _featureReel = -1;
    int _featureRow = -1;
    Ref<Clip> _mcChariotAnimation;
    bool _animationIsRunning = false;
};

} // namespace solvenna::engine
