// The free spins whose kind the game's bonus game chose: it names the kind with SET_SPECIAL_BONUS_ID before the spins
// start, and this shows it, as a wild over the third reel or as a text of the wins' multiplier. The server has counted
// both already. A game is a row of `ChosenKindRules`.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/features/FeatureContext.h"
#include "platform/movie/Clip.h"

#include <span>

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine {

class LabelWatch;

struct ChosenKindRules {
    /// The feature clip, a trigger clip too, with the wild reel "mc_ExtWild" in it.
    std::string_view className;
    /// The message that names the kind.
    const Message<int>* setSpecialBonusId;
    int bonusIdWithExtWild;
    /// The wild loops on for good once it has come; otherwise it rests on "loop_end" after its loops.
    bool loopsForGood = true;
    /// The wild's children "mc_ani_intro" and "mc_ani_loop" start again with the intro and with the loop.
    bool restartsInnerClips = true;
    /// The first win display waits for the wild's intro, and later ones leave the wild reel out.
    bool holdsWins = false;
    /// The kinds 3 and 4 show the wins' multiplier in "QuimbrelFeatureText".
    bool showsMultiplierText = false;
};

class ChosenKindFeature : public CSlotBaseController {
public:
    static constexpr int WILD_REEL = 2;
    static constexpr int RUN_FS_AFTER_LOOPS = 2;
    static constexpr std::string_view MC_EXTWILD = "mc_ExtWild";
    static constexpr std::string_view MC_ANI_INTRO = "mc_ani_intro";
    static constexpr std::string_view MC_ANI_LOOP = "mc_ani_loop";
    static constexpr std::string_view FEATURE_TEXT_CLASS_NAME = "QuimbrelFeatureText";
    static constexpr std::string_view TF_FREE_SPINS_FEATURE = "txtFreeSpinsFeature";
    static constexpr std::string_view TEXT_FOR_FEATURE = "ALL WINS X";
    static constexpr std::string_view LABEL_INTRO = "intro";
    static constexpr std::string_view LABEL_LOOP_START = "loop_start";
    static constexpr std::string_view LABEL_LOOP_END = "loop_end";
    static constexpr std::string_view LABEL_STOP = "stop";
    static constexpr std::string_view SOUND_FEATURE = "feature";
    /// The kinds of the multiplier text, and the multipliers that they reach.
    static constexpr int BONUS_ID_RISING_MULTIPLIER = 3;
    static constexpr int BONUS_ID_FIXED_MULTIPLIER = 4;
    static constexpr int MOST_MULTIPLIER = 5;
    static constexpr int FIXED_MULTIPLIER = 3;

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

protected:
    ChosenKindFeature(const ChosenKindRules& rules, const FeatureContext& context);

private:
    bool hasWildReel() const;
    bool wildIsDue() const;
    void readRestoredRun();
    void showWildReel();
    void onIntroEnd();
    void onLoopEnd();
    void hideWildReel();
    void setFeatureText();
    void setText(const std::string& text, bool shown);
    void endRun();

    const ChosenKindRules& rules_;
    Ref<Container> layer_;
    Ref<Clip> art_;
    Ref<Clip> textArt_;
    Ref<BitmapTextField> text_;
    Ref<LabelWatch> watch_;
    int variant_ = -1;
    bool shown_ = false;
    int spinsGranted_ = 0;
    int spinsLeft_ = 0;
    int multiplier_ = 0;
    int loops_ = 0;
};

} // namespace solvenna::engine
