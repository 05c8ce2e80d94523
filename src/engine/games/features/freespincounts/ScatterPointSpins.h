// Free spins whose number the scatter points of the winning spin decide: each scatter symbol on the screen is worth a
// point or two, and a table turns the points into spins, shown in the alternative collected pop-up until the first
// free spin. The two games differ only in whether the pop-up has a start button of its own.
#pragma once

#include "engine/games/blocks/CCollectFeaturePopupHandler.h"
#include "engine/games/blocks/FreeSpinStartPopup.h"

#include <span>
#include <string_view>
#include <vector>

namespace solvenna::engine {

struct ScatterPointRules {
    /// The button of the pop-up that starts the run, or empty when the pop-up's own art starts it.
    std::string_view startButton;
};

class ScatterPointSpins : public CCollectFeaturePopupHandler {
public:
    static constexpr std::string_view BONUS_ID = "2";
    /// The points of symbols 0, 1 and 2; other symbols are worth nothing.
    static constexpr int COUNT_SCATTERS[] = {0, 1, 2};
    /// The fewest points that give free spins, and the spins for them and for each point more.
    static constexpr int COUNT_BASE_SCATTERS = 5;
    static constexpr int COUNT_SPINS[] = {5, 10, 15, 20, 50, 100};
    static constexpr std::string_view TXT_COUNT = "txtCount";

    explicit ScatterPointSpins(const ScatterPointRules& rules) : rules_(rules) {}

    int ProcessMessage(const Envelope& msg) override;

    static int pointsOf(const std::vector<int>& wheel);
    /// Fewer points than the table starts with are given its first entry, so that the run is never empty.
    static int spinsFor(int points);

private:
    void announceRun();

    const ScatterPointRules& rules_;
    FreeSpinStartPopup startPopup_{*this};
};

inline constexpr ScatterPointRules KASTILOO_POINTS{};
inline constexpr ScatterPointRules COBBERLY_POINTS{.startButton = "btnStart"};

class FreespinsKastilooFeature final : public ScatterPointSpins {
public:
    FreespinsKastilooFeature() : ScatterPointSpins(KASTILOO_POINTS) {}
};

class FreespinsCobberlyFeature final : public ScatterPointSpins {
public:
    FreespinsCobberlyFeature() : ScatterPointSpins(COBBERLY_POINTS) {}
};

} // namespace solvenna::engine
