// Free spins in which feature symbols fill a panel of twelve places, and at 3, 7 and 12 places the next of the figures
// 3, 4 and 5 turns wild for the rest of the run: the reels carry its wild form from then on, and the cells that already
// show it turn under a clip. The server counts in the spin's feature data; the panel catches up with it one symbol at
// a time. A game's class gives only its row.
#pragma once

#include "engine/games/blocks/RunPause.h"
#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/features/FeatureContext.h"
#include "platform/display/Container.h"
#include "platform/movie/Clip.h"

#include <deque>
#include <map>
#include <string_view>
#include <vector>

namespace solvenna::engine {

class SlotHudController;

class CollectToWildFeature : public CSlotBaseController {
public:
    static constexpr std::string_view BONUS_ID = "2";
    static constexpr std::string_view BONUS_GIFT_SPINS_ID = "10";
    static constexpr int FEATURE_SYMBOL = 17;
    static constexpr int FEATURE_SYMBOL_EMPTY = 18;
    static constexpr int FEATURE_SYMBOLS_OFFSET = 11;
    static constexpr int MAX_COUNT_OF_COOKIES = 12;
    static constexpr int SYMBOLS_TO_CHANGE[] = {3, 4, 5};
    static constexpr int FEATURE_KEY_STEPS[] = {3, 7, 12};
    static constexpr std::string_view SOUND_FEATURE_PLUS_ONE = "featurePlusOne";
    static constexpr std::string_view LABEL_INTRO = "intro";
    static constexpr std::string_view LABEL_LOOP_START = "loop_start";
    static constexpr std::string_view LABEL_LOOP_END = "loop_end";

    struct Rules {
        /// The panel, of the feature's own name, and the prefix of its labels, one for each count from 0.
        std::string_view panel;
        std::string_view panelLabelPrefix;
        std::string_view collectClip;
        /// Whether each row has a collect clip of its own, named by the row after `collectClip`.
        bool collectsByRow;
        /// Followed by the figure, "_" and the row.
        std::string_view toWildPrefix;
        std::string_view toWildSoundLabel;
        std::string_view collectSound;
        std::string_view toWildSound;
        std::string_view keyStepSound;
        /// Gostrelle's ways: its layer in the reel view, its panel on top of the module and the feature panel told
        /// of it; else the layer in the module, with the panel behind the HUD.
        bool inFeaturePanel;
    };

    /// How many figures are wild at that count.
    static int levelOf(int collected);

    int ProcessMessage(const Envelope& msg) override;
    void init() override;

protected:
    CollectToWildFeature(const FeatureContext& context, Rules rules);

private:
    void startRun();
    void restore();
    void showPanel();
    void hidePanel();
    void readSpin();
    void step();
    void collectNext();
    void collectOrStep();
    void fillPlace();
    void transform();
    void resolveNext();
    void removeAll();
    void clearSpin();
    int featureCount() const;
    int figure() const;
    bool isGiftSpins() const;
    std::vector<int> cellsShowing(int symbol) const;

    Rules rules_;
    std::vector<Point> positions_;
    Weak<SlotHudController> hud_;
    Ref<Container> layer_;
    Ref<Clip> panel_;
    int collected_ = 0;
    int level_ = 0;
    bool changes_ = false;
    std::deque<int> pending_;
    std::deque<int> toTransform_;
    std::map<int, Ref<Clip>> transforms_;
    RunPause pause_{*this};
};

} // namespace solvenna::engine
