// A charge in a panel that opens for each rise, worth free spins. Its string begins with "count;maximum"; the rest is
// another meter's. A phone shows neither charge nor count.
#pragma once

#include "engine/games/features/collect/CollectMeter.h"

namespace solvenna::engine {

class CollectTraskellFSFeature final : public CollectMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectTraskellFSFeature";

    CollectTraskellFSFeature() : CollectMeter(FEATURE_CLASS_NAME, LobbyButton::Unwanted) {}

private:
    void setUp() override;
    void onSpinEnd() override;
    bool takeMessage(const Envelope& msg) override;

    void open();
    void close();
    void closeAtOnce();
    void cutOpening();
    void charge();
    void onCharged();
    void releaseFreeSpins();
    void onFreeSpinsStart(std::string_view bonusId);
    void empty();
    int chargeFrame() const;

    Ref<Clip> charge_;
    MeterText text_;
    MeterCount counter_;
    bool opening_ = false;
};

} // namespace solvenna::engine
