// A count towards a maximum, with the coins that the server has collected so far. A full meter keeps its coins out
// of the held balance until the player collects them. Its string is "count;maximum;coins"; the maximum is the one
// that the game opened with.
#pragma once

#include "engine/games/features/collect/CoinMeter.h"
#include "engine/slot/features/FeatureContext.h"
#include "engine/slot/utils/FeatureStrings.h"

namespace solvenna::engine {

class CollectFreespinWinsFeature final : public CoinMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectFreespins";

    explicit CollectFreespinWinsFeature(const FeatureContext& context);

private:
    void setUp() override;
    void read() override;
    bool holdsWin() const override;
    int atSpinEnd() override;
    void empty() override;
    void playCollect() override;
    void updateBalance() override;
    bool takeMessage(const Envelope& msg) override;

    void showRise();
    void showFullMeter();
    void showCounter();

    MeterText counter_;
    SimpleWinText* win_ = nullptr;
    Ref<Clip> flash_;
    Ref<Clip> animation_;
    /// Empty until a string of three fields has come.
    std::optional<CollectFreespinWinResponseVO> record_;
    int maximum_ = 0;
    bool increased_ = false;
    /// Free spins are being resumed: their first reply is to carry the string that was current when they began.
    bool restoring_ = false;
    std::optional<std::string> restoredText_;
    /// What has been taken off the held balance for the player to collect. A balance from the lobby replaces it.
    double deducted_ = 0;
};

} // namespace solvenna::engine
