// A journey on a map with a horse. The meter counts the moves left, the free spins collected on the way and two items,
// snow and prince, each against its own maximum. A spin that uses moves shows the horse walking on; with the moves
// used up and both items complete the bonus follows, whose free spins are those collected, and without both items a
// pop-up tells which were completed.
#pragma once

#include "engine/games/features/collect/CollectMeter.h"
#include "engine/games/features/collect/chests/Blinker.h"
#include "engine/games/features/collect/chests/MapPopup.h"
#include "engine/slot/features/FeatureContext.h"
#include "platform/text/TextField.h"

#include <array>

namespace solvenna::engine {

class CSoundChannel;

class CollectMovesFeature final : public CollectMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectSpinsMovesFeature";
    /// The symbols whose wins the win display marks for the meter, with clips of this suffix.
    static constexpr std::array<int, 2> ADD_SYMBOLS_ARRAY{4, 5};
    static constexpr std::string_view ADD_ANIMATION_SYM_POSTFIX = "Add";
    static constexpr std::string_view BONUS_ID = "3";
    static constexpr std::string_view GIFT_SPINS_ID = "10";
    static constexpr int HIGHLIGHT_TICKS = 12;
    static constexpr Seconds HIGHLIGHT_TIME = 2s;
    static constexpr Seconds WALK_PER_FRAME = 0.1s;

    explicit CollectMovesFeature(const FeatureContext& /*context*/)
        : CollectMeter(FEATURE_CLASS_NAME),
          blinker_(this, HIGHLIGHT_TICKS, HIGHLIGHT_TIME),
          map_(this, {.opening = {}, .open = "opened", .closed = "closed"}) {}

    int ProcessMessage(const Envelope& msg) override;
    void remove() override;

    struct FeatureMovesVO {
        int spins = 0;
        int movesLeft = 0;
        int movesMax = 0;
        int snowCount = 0;
        int snowMax = 0;
        int princeCount = 0;
        int princeMax = 0;
    };
    const FeatureMovesVO& record() const { return record_; }

private:
    enum Counter { MOVES, SPINS, SNOW, PRINCE, COUNTERS };

    void setUp() override;
    bool takeMessage(const Envelope& msg) override;

    void read();
    void showTexts();
    void update();
    void playOverlay(Clip& overlay);
    void hideCompleteOverlays();
    bool checkBonus();
    void startBonusAtPopupEnd();
    void reset();

    void openMap(int fromMoves);
    void onMapOpen();
    void onBack();
    void onMapClosed();
    void openCombo();
    int horseFrame(int moves) const;

    void prepareFreeSpins();
    int scatterFreeSpins() const;

    bool isSnowComplete() const { return record_.snowCount >= record_.snowMax; }
    bool isPrinceComplete() const { return record_.princeCount >= record_.princeMax; }
    bool isComplete() const { return record_.movesLeft <= 0 && isSnowComplete() && isPrinceComplete(); }

    FeatureMovesVO record_;
    std::array<MeterText, COUNTERS> texts_;
    std::array<Ref<TextField>, COUNTERS> highlights_;
    Ref<Clip> snow_;
    Ref<Clip> prince_;
    Ref<Clip> snowDis_;
    Ref<Clip> princeDis_;
    Blinker blinker_;
    MapPopup map_;
    Weak<CSoundChannel> horseSound_;
    Ref<Clip> combo_;
    Connection comboBack_;
    Ref<BitmapTextField> spinsText_;
};

} // namespace solvenna::engine
