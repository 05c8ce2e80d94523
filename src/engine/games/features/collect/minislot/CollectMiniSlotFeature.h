// Ulderby's coin counter, shown as a bare number, which starts the mini-slot bonus when it is full. Its fields are the
// first two of the string that it shares with the empty-spins charge: "coins;needed;charge;full". While the mini
// slot runs, the bonus tells the meter the coins it has left.
#pragma once

#include "engine/games/blocks/CollectMiniSlotMessages.h"
#include "engine/games/features/collect/CollectMeter.h"

namespace solvenna::engine {

class CollectMiniSlotFeature final : public CollectMeter, public CollectMiniSlotMessages {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectMiniSlotFeature";
    static constexpr std::string_view MINI_SLOT_BONUS_ID = "5";

    CollectMiniSlotFeature() : CollectMeter(FEATURE_CLASS_NAME) {}

private:
    void setUp() override;
    void onSpinEnd() override { update(false); }
    bool takeMessage(const Envelope& msg) override;

    void update(bool forced);
    void playRise();
    void reset();

    MeterText text_;
    MeterCount counter_;
    bool collected_ = false;
    Connection riseWatch_;
};

} // namespace solvenna::engine
