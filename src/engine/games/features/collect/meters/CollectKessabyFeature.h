// A count towards a maximum and the coins that the server has collected so far. For each step that the count rose an
// angel shoots one arrow at the meter; a full meter pays its coins through the pop-up. Its string is
// "count;maximum;coins".
#pragma once

#include "engine/games/features/collect/CoinMeter.h"
#include "engine/slot/features/FeatureContext.h"
#include "engine/slot/utils/FeatureStrings.h"

namespace solvenna::engine {

class CollectKessabyFeature final : public CoinMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectKessabyFeature";
    static constexpr Seconds SHOW_ANIMATION_DURATION = 0.5s;

    explicit CollectKessabyFeature(const FeatureContext& context);

private:
    void setUp() override;
    void read() override;
    bool holdsWin() const override;
    int atSpinEnd() override;
    void empty() override;
    void playCollect() override;
    bool takeMessage(const Envelope& msg) override;

    /// The short flight, one arrow for every step, is the one of auto spins.
    void startAngelShotAnimation();
    void hit();
    void arrowDone();
    void flightEnded();
    void resetAngel();
    void startWin();
    void showCounter(int count);
    int count() const { return record_ ? record_->currentCollectCount : 0; }
    int maximum() const { return record_ ? record_->maxCollectCount : 0; }
    double coins() const { return record_ ? record_->collectWin : 0; }
    bool isBonusPending() const;

    MeterText counter_;
    SimpleWinText* win_ = nullptr;
    Ref<Clip> flight_;
    Ref<Clip> angel_;
    Ref<Clip> complete_;
    std::optional<CollectFreespinWinResponseVO> record_;
    int difference_ = 0;
    bool isFastAnim_ = false;
};

} // namespace solvenna::engine
