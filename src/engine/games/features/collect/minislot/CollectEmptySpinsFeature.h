// Ulderby's steam gauge: a charge that the server fills, one frame of the gauge for each level, with three power lamps
// at a quarter, a half and three quarters on the desktop. A full charge is worth five free spins, each of which spends
// 10 of it. The gauge also announces the game's other free spins with their number. Its fields are the last two of
// the string that it shares with the mini slot's counter: "coins;needed;charge;full".
#pragma once

#include "engine/games/features/collect/CollectMeter.h"

#include <array>

namespace solvenna::engine {

class CollectEmptySpinsFeature final : public CollectMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectEmptySpinsFeature";
    static constexpr int FREE_SPINS = 5;
    static constexpr int CHARGE_PER_FREE_SPIN = 10;

    CollectEmptySpinsFeature() : CollectMeter(FEATURE_CLASS_NAME, LobbyButton::Unwanted) {}

    /// The frame of the gauge for a charge; the first for an empty one, or one without a full charge.
    static int gaugeFrame(MeterCount charge, int totalFrames);
    void remove() override;

private:
    static constexpr std::array LAMP_SHARES{0.25, 0.5, 0.75};

    /// The charge's share of the frames, cut to an integer; 0 stands for the first frame.
    static int rawFrame(MeterCount charge, int totalFrames);
    int chargeFrame() const;

    void setUp() override;
    void onSpinEnd() override { show(false); }
    bool takeMessage(const Envelope& msg) override;

    void read();
    void show(bool forced);
    void lightLamps(bool forced);
    void moveGauge();
    void spend();
    void onFreeSpinsStart();
    void announce();
    void reset();

    int thresholdOf(std::size_t lamp) const;
    void setLampsLit(bool lit);
    void setHeaderShown(bool shown);

    Clip* header_ = nullptr;
    std::vector<Ref<Clip>> lamps_;
    int totalFrames_ = 1;
    MeterCount charge_;
    bool collected_ = false;
    bool increased_ = false;
    Ref<BitmapTextField> popupText_;
};

} // namespace solvenna::engine
