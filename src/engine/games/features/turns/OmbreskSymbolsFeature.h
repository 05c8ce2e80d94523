// Ombresk's sign wheel. A super wild on the third reel spins a wheel of the twelve signs after the reels stop; it stops
// on a sign of the element that the server marked, that element's signs light up, and every marked cell turns wild.
// The server decides which cells are marked; the wheel only shows it.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/games/blocks/RunPause.h"
#include "engine/games/features/turns/CellTurns.h"
#include "engine/slot/features/FeatureContext.h"
#include "platform/display/Container.h"
#include "platform/movie/Clip.h"

#include <array>
#include <string_view>
#include <vector>

namespace solvenna::engine {

class OmbreskSymbolsFeature final : public CModule {
public:
    static constexpr int ID_SUPER_WILD = 3;
    /// Marked ids lie above this; a marked id m stands for the sign m - 12.
    static constexpr int IDS_TO_CHANGE = 15;
    static constexpr int ID_WILD = 2;
    static constexpr int SUPER_WILD_REEL = 2;
    static constexpr int MARK_OFFSET = 12;
    /// Sign n, from 1 to 12, is the symbol n + 3.
    static constexpr int SIGN_OFFSET = 3;
    static constexpr int SIGN_COUNT = 12;
    static constexpr std::array<std::array<int, 3>, 4> ITEMS_OF_ELEMENTS_ARRAY{
        {{4, 8, 12}, {5, 9, 13}, {6, 10, 14}, {7, 11, 15}}};
    static constexpr Seconds DELAY_END_FEATURE = 2s;
    static constexpr std::string_view FEATURE_CLASS_NAME = "OmbreskSymbolsFeature";
    static constexpr std::string_view MC_INTRO_PREFIX = "mcIntro_";
    static constexpr std::string_view MC_WHEEL = "mc_wheel";
    static constexpr std::string_view LABEL_PREPARE_WHEEL = "prepare_wheel";
    static constexpr std::string_view LABEL_STOP = "stop";
    static constexpr std::string_view MC_SIGN_PREFIX = "mcSign_";
    static constexpr std::string_view LABEL_SIGN_PREFIX = "sign_";
    static constexpr std::string_view LABEL_SIGN_SHOW = "show";
    static constexpr std::string_view LABEL_SIGN_HIDE = "hide";
    static constexpr std::string_view LABEL_SIGN_END_POSTFIX = "_end";
    static constexpr std::string_view MC_SIGN = "mcSign";
    static constexpr std::string_view MC_SYMBOL_TO_WILD = "SymbolToWild";

    /// Leaves the shared layer empty when it ends, whoever put the art there, as the start of a spin does.
    explicit OmbreskSymbolsFeature(const FeatureContext& context);

    int ProcessMessage(const Envelope& msg) override;

    /// The element of a sign, or -1.
    static int elementOf(int sign);
    /// The sign that the wheel stops on: one of the winning element's, or else one of an element that the wheel of
    /// the spin lacks, or else any.
    static int chooseSign(int element, const std::vector<int>& wheel);

private:
    void startFeature();
    void prepareWheel();
    void spinWheel();
    void revealSigns();
    void endFeature();
    void turnCells();
    void finish();
    void reset();
    /// Lets the spin go on: to its end, or, when the stop was the first of a cascade that goes on falling, to the
    /// win display of that board alone, since the falls end the spin.
    void release();
    void releaseFalls();

    Point cellPosition(int cell) const;

    CellTurns turns_;
    std::vector<Point> cellPositions_;
    Weak<Container> layer_;
    Ref<Clip> feature_;
    Clip* wheel_ = nullptr;
    std::vector<Clip*> signs_;
    int winningElement_ = -1;
    int winningSign_ = -1;
    bool hasStopped_ = false;
    bool stopEndsSpin_ = true;
    RunPause pause_{*this};
};

} // namespace solvenna::engine
