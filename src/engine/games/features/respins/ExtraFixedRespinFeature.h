// Fixed respins with a header of their own and a clip that counts what the respins, without their trigger, have won.
#pragma once

#include "engine/games/features/respins/StagedRespinFeature.h"

namespace solvenna::engine {

class ExtraFixedRespinFeature final : public StagedRespinFeature {
public:
    /// Also the name of the win clip.
    static constexpr std::string_view FEATURE_CLASS_NAME = "ExtraRespinAnimation";

    using StagedRespinFeature::StagedRespinFeature;

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

    void initAnimations() override;
    void removeAnimations() override;

private:
    void showResults() override;
    void collect() override;

    void showIntro();
    void recomputeWin();
    void showWin();
    void removeWinClip();

    Ref<Clip> header_;
    Ref<Clip> winClip_;
    Ref<IWinText> winText_;
    /// The win of the spin that started the run.
    double _gameWin = 0;
    bool startingPopupWasShown = false;
};

} // namespace solvenna::engine
