// The meter of a cascading game that counts the winning sets of one spin, and turns a long chain into free spins: 5
// sets give 3 spins, and 11 give 50. It keeps the big-win notice back until the chain is over, and then gives it for
// the spin's whole win.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/games/features/cascade/CascadeSets.h"
#include "engine/slot/features/FeatureContext.h"
#include "platform/movie/Clip.h"
#include "platform/movie/Frame.h"

#include <array>

namespace solvenna::engine {

class VelquistFeature final : public CModule {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "VelquistFeature";
    static constexpr std::string_view FREESPIN_WIN_PREFIX = "FreeSpinWin";
    /// The meter may lack it: then no set flashes.
    static constexpr std::string_view MC_FLASH = "mc_flash";
    static constexpr int MAX_COUNT_OF_SETS = 11;
    /// The free spins for 0 to 11 sets.
    static constexpr std::array<int, MAX_COUNT_OF_SETS + 1> FS_COUNT{0, 0, 0, 0, 0, 3, 5, 10, 20, 30, 40, 50};
    static constexpr Frames METER_TIME{24};

    explicit VelquistFeature(const FeatureContext& context) : layer_(context.layer) {}

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

    int countOfSets() const { return sets_.count(); }
    int freeSpinCount() const { return freeSpinCount_; }

private:
    void loadSounds();
    void reset();
    void onBoard();
    void countSet();
    void endChain();
    void handOverFreeSpins();

    Weak<Container> layer_;
    Ref<Clip> meter_;
    Weak<Clip> flash_;
    CascadeSets sets_{MAX_COUNT_OF_SETS};
    int freeSpinCount_ = 0;
    double spinWin_ = 0;
    bool setSoundPlayed_ = false;
};

} // namespace solvenna::engine
