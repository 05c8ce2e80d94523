// The meters of three chests that the server fills from spin to spin. Each of the game's three scatter bonuses belongs
// to a chest, and the chest bonus gives the spins of the first full chest. The meter sets the free-spin counts as a
// run starts, shows what was won, and lowers the full chests at the run's end; it never starts a bonus itself, never
// pays and never holds the HUD. The members differ by a row of rules, and those of another design by the steps of a
// run: the base's are those of the chests that play.
#pragma once

#include "engine/games/features/collect/CollectMeter.h"
#include "engine/games/features/collect/SlidingBars.h"
#include "engine/games/features/collect/chests/Blinker.h"
#include "engine/games/features/collect/chests/ChestCounters.h"
#include "engine/games/features/collect/chests/PerBetStore.h"
#include "engine/slot/features/FeatureContext.h"
#include "platform/text/TextField.h"

#include <array>

namespace solvenna::engine {

struct ChestRules {
    /// How a grown chest shows, which also sets how the meter takes its messages.
    enum class Design {
        /// The chest of the scatter bonus plays; the pop-up number has a suffix.
        Chests,
        /// An increase clip, a sound and the bars for every chest that rose; counts only rise.
        Increases,
        /// A sound, a flash of the chest and a blink of its counter; the HUD waits for the pop-up.
        Flashes,
    };

    std::string_view clipName;
    /// Of chests 0, 1 and 2.
    std::array<std::string_view, 3> chestClips;
    std::array<std::string_view, 3> counters;
    std::string_view chestBonusId;
    /// The spins that a full chest gives.
    std::array<int, 3> bonusSpins;
    Design design = Design::Chests;
    /// A phone shows a bar for each chest.
    bool bars = false;
    /// The chests come from a store of strings by bet, not from the reply of the moment.
    bool perBet = false;
};

class ChestMeter : public CollectMeter {
public:
    static constexpr std::string_view GIFT_SPINS_ID = "10";
    static constexpr std::string_view DEFAULT_FEATURE_EMPTY_RESPONSE = "0;5;0;10;0;15";
    /// By scatter bonus "2", "3" and "4", the spins for 3, 4 and 5 scatters.
    static constexpr std::array<std::array<int, 3>, 3> FREESPINS_AMOUNT{{{7, 10, 15}, {5, 9, 12}, {3, 7, 10}}};
    static constexpr std::string_view DEFAULT_FREE_SPINS_TEXT = " FREE SPINS";
    static constexpr std::string_view TEXT_HIGH_POSTFIX = "High";
    static constexpr int HIGHLIGHT_TICKS = 14;
    static constexpr Seconds HIGHLIGHT_TIME = 2s;
    /// Answers 1 while a meter of the flashing design lives.
    static constexpr Message<> IS_LIVE{"IS_LIVE"};

    int ProcessMessage(const Envelope& msg) override;

    const ChestCounters& chests() const { return chests_; }

protected:
    using Design = ChestRules::Design;

    ChestMeter(const ChestRules& rules, const FeatureContext& context);

    // The steps of a run in which the designs differ.

    void onSpinEnd() override;
    /// A run starts: the chests are read before the free-spin counts are set.
    virtual void readAtRunStart();
    virtual void onRunInitiated();
    virtual void onRunEnd();

    void read(bool announce);
    void drawCounter(int chest, bool lowered = false);
    bool drawBars(bool lowered = false);
    void updateFeature();
    void showGrowth();
    /// Every full chest is lowered and shown so.
    void lowerFullChests();
    void showWonSpins();
    bool isWin() const;
    bool isRestoring() const;
    bool isFromLobby() const;

    ChestCounters chests_;
    /// The run was resumed, of the flashing design.
    bool isRestore_ = false;

private:
    void setUp() override;
    bool takeMessage(const Envelope& msg) override;

    std::string featureString() const;
    void findBonusChest();
    void draw();
    void flash(int chest);
    void blink();

    void onRunStart();
    void setFreeSpinCounts();
    void fillWonSpins();
    std::string wonSpinsText() const;
    int scattersOnReels() const;

    bool isChestBonus() const;

    const ChestRules& rules_;
    CSlots& reels_;
    PerBetStore store_;
    std::array<MeterText, 3> texts_;
    /// The copies that blink, of the flashing design.
    std::array<Ref<TextField>, 3> highTexts_;
    std::array<Ref<Clip>, 3> clips_;
    std::array<bool, 3> animate_{};
    SlidingBars bars_;
    Blinker blinker_;
    std::string freeSpinsTxt_;
    int scattersCount_ = 3;
    int highId_ = -1;
};

} // namespace solvenna::engine
