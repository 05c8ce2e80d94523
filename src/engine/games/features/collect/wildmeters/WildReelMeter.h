// Meters whose prize is free spins with wild reels. The count rises from spin to spin, by the server's feature string,
// and while the meter is full its free spins turn whole reels wild: the feature writes the wild into the reply's
// symbols, so that the win display animates those reels as wild, and covers the reels with wild clips until the run
// ends. The server counts the wins and grants the free spins. A game's own class is its row of `WildReelMeterRules`.
#pragma once

#include "engine/games/features/collect/CollectMeter.h"
#include "engine/slot/features/FeatureContext.h"
#include "platform/core/Connection.h"

#include <span>

namespace solvenna::engine {

struct WildReelMeterRules {
    static constexpr int SYMBOL_WILD = 15;
    static constexpr std::string_view MC_WILD_UPRISE = "WildUprise";
    static constexpr std::string_view MC_WILD_LOOP = "WildLoop";
    static constexpr std::string_view MC_WILD_WIN = "WildWin";
    static constexpr std::string_view LABEL_COUNT = "count";
    /// A game opened with one of these bonuses current has its meter full.
    static constexpr std::string_view BONUS_IDS_OF_FULL_METER[] = {"3", "4"};

    std::string_view clipName;
    /// Counted from 0 at the left; the uprises play from the last to the first, and the loops stand from the first.
    std::span<const int> wildReels;
    /// The count rises by a shot from the shooter on the first reel at the target on the last, not at the spin's end.
    bool shoots = false;
    /// The wild reels flash once a free spin, the last of them only when a win reaches it; else at every showing.
    bool flashesOncePerSpin = false;
};

class WildReelMeter : public CollectMeter {
public:
    int ProcessMessage(const Envelope& msg) override;

    bool isCollected() const { return isCollected_; }

protected:
    WildReelMeter(const WildReelMeterRules& rules, const FeatureContext& context);

private:
    /// A shot from the moment the reply is in to its last frame.
    struct Shot {
        Ref<Clip> clip;
        bool hit = false;
        /// Sent after the shot, the last first.
        std::vector<std::pair<int, int>> changes;
    };

    void setUp() override;
    void onSpinEnd() override;
    bool takeMessage(const Envelope& msg) override;
    bool takeSpinMessage(const Envelope& msg);

    void read();
    std::string countLabel() const;
    void jumpToCount();
    void rise(bool forced);

    void turnReelsWild();
    void showUprises();
    void showLoops();
    /// Also those that still rise, whose loops then never stand.
    void removeLoops();
    void reset();
    void flashWins();
    bool winReaches(int reel) const;
    /// A spare instance of the clip, at the top visible cell of the reel or at a cell, played once and taken away.
    Clip* playOnceAt(std::string_view clipName, int cell, Callback onEnd = {});
    Clip* spare(std::string_view clipName) const;

    void prepareShot();
    void playShot();
    void onShotEnd();

    WildReelMeterRules rules_;
    std::vector<Point> cells_;
    Ref<Container> layer_;
    MeterCount counter_;
    bool isCollected_ = false;
    bool increased_ = false;
    bool flashed_ = false;
    /// The wild reels rising, until the loops stand.
    std::vector<Ref<Clip>> uprises_;
    Connection risen_;
    std::vector<Ref<Clip>> loops_;
    std::optional<Shot> shot_;
    Ref<Clip> increase_;
};

} // namespace solvenna::engine
