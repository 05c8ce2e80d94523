// Ebbenhall's four chests. A chest rises in a spin whose symbol expands over whole reels from the first; when that
// expansion ends, an arrow flies, the counters catch up, the risen counter blinks and a full chest opens. The
// symbol-set chooser makes the meter, which sits over the slot rather than in the feature panel. Every run of free
// spins that the game's own spins start has 15 spins, and the first spin of a chest bonus empties the chests.
#pragma once

#include "engine/games/blocks/CCollectFeaturePopupHandler.h"
#include "engine/games/features/collect/SlidingBars.h"
#include "engine/games/features/collect/chests/Blinker.h"
#include "engine/games/features/collect/chests/ChestCounters.h"
#include "engine/slot/features/FeatureContext.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "platform/text/TextField.h"

#include <array>

namespace solvenna::engine {

class CollectEbbenhallFeature final : public CCollectFeaturePopupHandler, public CollectEbbenhallFeatureMessages {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectEbbenhallFeature";
    static constexpr std::string_view CHEST_BONUS_ID = "4";
    static constexpr std::string_view SCATTER_BONUS_ID = "2";
    static constexpr std::string_view EMPTY_CHESTS = "0;4;0;4;0;4;0;4";
    static constexpr int BONUS_FREE_SPINS = 15;
    static constexpr int HIGHLIGHT_TICKS = 14;
    static constexpr Seconds HIGHLIGHT_TIME = 2s;
    static constexpr int CHESTS = 4;

    explicit CollectEbbenhallFeature(const FeatureContext& /*context*/)
        : blinker_(this, HIGHLIGHT_TICKS, HIGHLIGHT_TIME) {}

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

    /// Takes a playing arrow off the meter.
    void removeArrowAnimation();

private:
    void putOnTop();
    void leaveDisplay();
    void refresh();
    void endHighlight();
    void readRise();
    void showCollect(const std::string& arrowName);
    void endArrow();
    void emptyChests();
    void onRunInitiated();
    /// `setsCount` while the free-spin mode is yet to take its count.
    void onRunStart(bool setsCount);

    bool isFromLobby() const;
    bool hasBonusAboveOne() const;
    bool isRestoredBonus() const;

    Ref<Clip> container_;
    std::array<Ref<TextField>, CHESTS> counters_;
    std::array<Ref<TextField>, CHESTS> highlights_;
    std::array<Ref<Clip>, CHESTS> chests_;
    ChestCounters counts_{CHESTS};
    SlidingBars bars_;
    Blinker blinker_;
    /// From 1, or 0 for none.
    int highlighted_ = 0;
    Ref<Clip> arrow_;
    Connection arrowWatch_;
    bool restored_ = false;
    /// The HUD waits for the arrow's end to start the run.
    bool holdsRun_ = false;
};

} // namespace solvenna::engine
