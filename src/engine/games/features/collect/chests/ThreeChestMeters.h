// The three-chest meters of Noddlewick, Festerlyn and Rindleback, and Noddlewick's second game, which keeps the
// chests of every bet apart.
#pragma once

#include "engine/games/features/collect/chests/ChestMeter.h"

namespace solvenna::engine {

class CollectNoddlewickFeature final : public ChestMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectNoddlewicksFeature";
    static constexpr ChestRules RULES{.clipName = FEATURE_CLASS_NAME,
                                      .chestClips = {"mcChestWhite", "mcChestBlue", "mcChestBlack"},
                                      .counters = {"txtCounterWhite", "txtCounterBlue", "txtCounterBlack"},
                                      .chestBonusId = "5",
                                      .bonusSpins = {5, 10, 15}};

    explicit CollectNoddlewickFeature(const FeatureContext& context) : ChestMeter(RULES, context) {}
};

class CollectNoddlewickFeature2 final : public ChestMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectNoddlewickFeature2";
    static constexpr ChestRules RULES{.clipName = FEATURE_CLASS_NAME,
                                      .chestClips = CollectNoddlewickFeature::RULES.chestClips,
                                      .counters = CollectNoddlewickFeature::RULES.counters,
                                      .chestBonusId = "5",
                                      .bonusSpins = {5, 10, 15},
                                      .bars = true,
                                      .perBet = true};

    explicit CollectNoddlewickFeature2(const FeatureContext& context) : ChestMeter(RULES, context) {}
};

class CollectFesterlynFeature final : public ChestMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectFesterlynFeature";
    static constexpr ChestRules RULES{.clipName = FEATURE_CLASS_NAME,
                                      .chestClips = {"mcIncrease0", "mcIncrease1", "mcIncrease2"},
                                      .counters = {"txtCount0", "txtCount1", "txtCount2"},
                                      .chestBonusId = "5",
                                      .bonusSpins = {5, 10, 15},
                                      .design = ChestRules::Design::Increases,
                                      .bars = true};

    explicit CollectFesterlynFeature(const FeatureContext& context) : ChestMeter(RULES, context) {}

private:
    /// Out of free spins the chests that rose show it.
    void onSpinEnd() override;
    /// The chests are read only as spins end.
    void readAtRunStart() override {}
    /// The meter keeps out of view for the run.
    void onRunInitiated() override;
    void onRunEnd() override;
};

class CollectRindlebackFeature final : public ChestMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectRindlebackFeature";
    static constexpr ChestRules RULES{.clipName = FEATURE_CLASS_NAME,
                                      .chestClips = {"mcRindlebackBlue", "mcRindlebackRed", "mcRindlebackGreen"},
                                      .counters = {"txtCounterBlue", "txtCounterRed", "txtCounterGreen"},
                                      .chestBonusId = "6",
                                      .bonusSpins = {10, 15, 20},
                                      .design = ChestRules::Design::Flashes,
                                      .bars = true};

    explicit CollectRindlebackFeature(const FeatureContext& context) : ChestMeter(RULES, context) {}

private:
    /// Unless a run of free spins lives, the chests that rose flash.
    void onSpinEnd() override;
    /// A resumed run reads the chests that it began with.
    void readAtRunStart() override;
    /// The HUD waits for the pop-up of the spins won, but in a resumed run or the lobby's.
    void onRunInitiated() override;
    void onRunEnd() override;
};

} // namespace solvenna::engine
