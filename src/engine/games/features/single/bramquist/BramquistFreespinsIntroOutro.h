// Bramquist's own start and end of free spins, in the place of the mode's pop-ups. After free spins that are followed
// by respins, those go on from the window that the paid spin had left.
#pragma once

#include "engine/games/blocks/FeaturePopupHandler.h"
#include "engine/games/features/single/bramquist/BramquistReplies.h"
#include "engine/games/features/single/bramquist/FeatureBackground.h"
#include "engine/slot/features/FeatureContext.h"

namespace solvenna::engine {

struct FreespinsEndParamsVO;

class BramquistFreespinsIntroOutro final : public FeaturePopupHandler, private BramquistReplies {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "BramquistFreespinsIntroOutro";

    explicit BramquistFreespinsIntroOutro(const FeatureContext& context) : background_(this, context.reelsView) {}

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    enum class Intro { None, Pending, Showing };

    static bool areFreeSpins(int bonusId);
    static bool areFollowedByRespins(int bonusId);
    void loadSounds();
    void onSpinReply();

    void showIntro();
    void endIntro();

    void showOutro(const FreespinsEndParamsVO& run);
    void playOutroSound();
    void showBaseGame();
    void collect();
    void endOutro();

    FeatureBackground background_;
    Intro intro_ = Intro::None;
    Connection introSoundEnd_;
};

} // namespace solvenna::engine
