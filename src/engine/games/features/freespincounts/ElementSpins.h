// Free spins in which the server makes some of four symbols active, named by a bit mask in the bonus options. Before
// the run the active symbols go onto the strips in their feature form (id + 12), the run gets 10 spins when two or more
// are active and 5 otherwise, and a pop-up shows them. In the base game a reel that stops full of wilds is framed.
// The two games differ in their queries, in whether the bonus options are cleared once read, and in how the pop-up
// hands over.
#pragma once

#include "engine/games/blocks/CCollectFeaturePopupHandler.h"
#include "engine/games/blocks/StripSwap.h"
#include "engine/slot/features/FeatureContext.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "platform/display/Container.h"
#include "platform/movie/Clip.h"

#include <string_view>
#include <vector>

namespace solvenna::engine {

struct ElementRules {
    /// The queries of the win sound and of the free-spin mode that the game answers.
    const Message<>& isNotPlayWin;
    const Message<>& isLive;
    /// The bonus options are emptied once read, so that nobody takes them for a count of spins.
    bool clearsBonusOptions;
    /// The pop-up's own start button, which the player presses when the pop-up has played; without it the pop-up
    /// gives the HUD back by itself.
    std::string_view startButton;
    /// The pop-up ignores the pointer.
    bool popupIgnoresPointer;
};

class ElementSpins : public CCollectFeaturePopupHandler {
public:
    static constexpr std::string_view BONUS_ID = "2";
    /// The symbol of each bit of the mask.
    static constexpr int FEATURE_SYMBOL[] = {2, 3, 4, 5};
    static constexpr int FEATURE_SYMBOLS_DIV = 12;
    static constexpr int SYMBOL_WILD = 1;
    /// By scatter count, with two or more symbols active and otherwise.
    static constexpr int BONUS_FREE_SPINS_COUNT = 10;
    static constexpr int FREE_SPINS_COUNT = 5;
    static constexpr std::string_view WILD_FRAME_CLASS_NAME = "FeatureWildFrame";
    static constexpr std::string_view SYMBOL_FRAME_CLASS_NAME = "FeatureSymbolFrame";
    static constexpr std::string_view FRAME_LOOP = "loop";
    static constexpr std::string_view MC_POPUP = "popup";
    static constexpr std::string_view MC_POPUP_SYMBOL = "symbol";
    static constexpr std::string_view SOUND_WILD_FRAME = "WildFrame";
    static constexpr Seconds TIME_BEFORE_POPUP = 3s;

    ElementSpins(const FeatureContext& context, const ElementRules& rules);

    int ProcessMessage(const Envelope& msg) override;

    const std::vector<int>& activeSymbols() const { return active_; }

private:
    std::optional<int> answer(const Envelope& msg) const;
    static bool isFreshOwnRun();

    void frameWildReel(int reel);
    void frameEveryWildReel();
    void addFrame(std::string_view name, Point position);
    void readActiveSymbols();
    void setFreeSpinCounts(int spins);
    void presentRun();
    void showElementsPopup();
    void handOver();
    void removeFrames();
    void showFrames(bool shown);

    const ElementRules& rules_;
    CSlots& reels_;
    std::vector<Point> cellPositions_;
    Weak<Container> layer_;
    StripSwap strips_{*this};
    std::vector<Ref<Clip>> frames_;
    /// In the order of the mask's bits, and the cells that hold them, grouped by symbol.
    std::vector<int> active_;
    std::vector<int> activeCells_;
    bool wildFramesAdded_ = false;
};

struct LumbriskFeatureMessages {
    static constexpr Message<> IS_NOT_PLAY_WIN{"IS_NOT_PLAY_WIN"};
    static constexpr Message<> IS_LIVE{"IS_LIVE"};
};

inline constexpr ElementRules TARROWMELD_ELEMENTS{
    .isNotPlayWin = FeatureQuestions::SILENCES_WIN_SOUND,
    .isLive = FeatureQuestions::HOLDS_FREE_SPIN_COUNT,
    .clearsBonusOptions = false,
    .startButton = "",
    .popupIgnoresPointer = true,
};
inline constexpr ElementRules LUMBRISK_ELEMENTS{
    .isNotPlayWin = LumbriskFeatureMessages::IS_NOT_PLAY_WIN,
    .isLive = LumbriskFeatureMessages::IS_LIVE,
    .clearsBonusOptions = true,
    .startButton = "btnStart",
    .popupIgnoresPointer = false,
};

class TarrowmeldFeature final : public ElementSpins {
public:
    explicit TarrowmeldFeature(const FeatureContext& context) : ElementSpins(context, TARROWMELD_ELEMENTS) {}
};

class LumbriskFeature final : public ElementSpins {
public:
    explicit LumbriskFeature(const FeatureContext& context) : ElementSpins(context, LUMBRISK_ELEMENTS) {}
};

} // namespace solvenna::engine
