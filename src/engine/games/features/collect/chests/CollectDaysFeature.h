// A meter that counts down days and collects free spins. A spin that adds a day or a spin shows it on one cell of its
// first win line in place of that cell's symbol animation, and when a line through the cell shows, a sound plays and
// the number blinks. The spins of a full meter run under bonus "3".
#pragma once

#include "engine/games/features/collect/CollectMeter.h"
#include "engine/games/features/collect/chests/Blinker.h"
#include "engine/slot/features/FeatureContext.h"
#include "engine/slot/win/winani/IDaysMeter.h"

namespace solvenna::engine {

class CWinLine;

class CollectDaysFeature final : public CollectMeter, public IDaysMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectSpinsDaysFeature";
    static constexpr std::string_view SYMBOL_CLASS_DAY = "SlotItemAniDay";
    static constexpr std::string_view SYMBOL_CLASS_SPIN = "SlotItemAniSpin";
    static constexpr int ACTION_NONE = 0;
    static constexpr int ACTION_ADD_DAY = 1;
    static constexpr int ACTION_ADD_SPIN = 2;
    static constexpr Seconds HIGHLIGHT_TIME = 2s;
    static constexpr int HIGHLIGHT_TICKS = 14;
    static constexpr std::string_view DAYS_TEXT_FIELD = "txtDays";
    static constexpr std::string_view SPINS_TEXT_FIELD = "txtSpins";
    static constexpr std::string_view DAYS_TEXT_FIELD_HIGH = "txtDaysHigh";
    static constexpr std::string_view SPINS_TEXT_FIELD_HIGH = "txtSpinsHigh";
    static constexpr std::string_view BONUS_ID = "3";
    static constexpr std::string_view DEFAULT_FREE_SPINS_TEXT = " FREE SPINS";

    explicit CollectDaysFeature(const FeatureContext& /*context*/)
        : CollectMeter(FEATURE_CLASS_NAME), blinker_(this, HIGHLIGHT_TICKS, HIGHLIGHT_TIME) {}

    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

    void generateReplaceSymbolsPos(const CWinLineStats& stats) override;
    std::string getSymbolId(const CWinAniDef& def, int row, int reel) override;
    void UpdateSymbol(Clip& animation, int symbol) override;
    /// The days are used up.
    bool isWin() const { return record_.days <= 0; }

private:
    struct FreespinsDaysVO {
        int freespins = 0;
        int days = 0;
        int alldays = 0;
        int action = ACTION_NONE;
    };

    void setUp() override;
    void checkServerData();
    void updateFeature();
    void highlight(const CWinLine& line);
    void preparePopup();
    void setFreeRotationData();
    void resetServerData();

    FreespinsDaysVO record_;
    int allDaysMemory_ = 0;
    int chosenRow_ = 0;
    int chosenReel_ = 0;
    bool chosenUsed_ = false;
    bool soundPlayed_ = false;
    int shownDays_ = -1;
    int shownSpins_ = -1;
    std::string freeSpinsTxt_;
    TextField* days_ = nullptr;
    TextField* spins_ = nullptr;
    TextField* daysHigh_ = nullptr;
    TextField* spinsHigh_ = nullptr;
    Blinker blinker_;
};

} // namespace solvenna::engine
