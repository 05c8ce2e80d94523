// Readers of the feature string, in which a server reports a game's collect meters as ";"-separated numbers. The text
// does not say which layout it has: each feature knows its own. A malformed text gives defaults, never an error.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace solvenna::engine {

struct CollectFreespinWinResponseVO {
    int currentCollectCount = 0;
    int maxCollectCount = -1;
    double collectWin = 0;

    bool operator==(const CollectFreespinWinResponseVO&) const = default;
};

struct CurrentMaxCollectResponseVO {
    int colectedCount = 0;
    int maxCount = 15;

    bool operator==(const CurrentMaxCollectResponseVO&) const = default;
};

struct ServerResponsesConverter {
    /// "count;maximum;win"
    static std::optional<CollectFreespinWinResponseVO> makeCollectFreespinsFeatureVO(std::string_view text);
    /// Three times "count;maximum".
    static std::vector<CurrentMaxCollectResponseVO> makeNoddlewicksCollectFeatureVOs(std::string_view text);
    /// Four times "count;maximum".
    static std::vector<CurrentMaxCollectResponseVO> makeEbbenhallCollectFeatureVOs(std::string_view text);
};

/// Five reels' charges, the full charge, and the coins collected. What the text lacks is NaN.
struct CWildReelConverter {
    static constexpr int CHARGES_ARRAY_START_INDEX = 0;
    static constexpr int CHARGES_ARRAY_END_INDEX = 5;
    static constexpr int MAX_REEL_CHARGES_INDEX = 5;
    static constexpr int COLLECTED_BALANCE_INDEX = 6;

    static std::vector<double> getReelsState(std::string_view text);
    static double getMaxReelCharge(std::string_view text);
    static double getCollectedBonus(std::string_view text);
};

struct WildReelServerResponseVO {
    static constexpr unsigned DEFAULT_MAX_REEL_CHARGE = 50;

    /// Reads the text, with the defaults in place of a maximum or a balance that is missing or 0.
    static WildReelServerResponseVO from(std::string_view text);

    std::vector<double> reelsCharges{0, 0, 0, 0, 0};
    unsigned maxReelCharge = DEFAULT_MAX_REEL_CHARGE;
    double collectedBalance = 0;
};

} // namespace solvenna::engine
