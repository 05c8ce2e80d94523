// Havelund's free spins: an intro before the first spin, a feature clip that loops while the reels spin, a fire that
// lands on the reel whose top cell shows the feature symbol, a fire outro once the spin's wins have been seen, and an
// outro when the run ends. Each free spin waits until its fire has gone out. It comes with
// `HavelundFreezeSymbolFeature`, whose art makes the slot add both.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/slot/features/FeatureContext.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "platform/core/Connection.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

class HavelundFreespinFeature final : public CModule {
public:
    /// Also the name of the feature clip.
    static constexpr std::string_view FEATURE_CLASS_NAME = "HavelundFreespinFeature";
    static constexpr std::string_view LABEL_LOOP_START = "loop_spin_start";
    static constexpr std::string_view LABEL_LOOP_END = "loop_spin_end";
    /// With a reel's number, the label of the frame that shows that reel's fire and the name of the fire.
    static constexpr std::string_view LABEL_MC_REEL = "mcReel";
    static constexpr std::string_view ANIMATION_INTRO = "HavelundFeatureIntro";
    static constexpr std::string_view ANIMATION_OUTRO = "HavelundFeatureOutro";
    static constexpr std::string_view REEL_FIRE_OUTRO = "ReelFireOutro";
    static constexpr std::string_view SOUND_SPIN = "addFlash";
    static constexpr std::string_view SOUND_FIRE = "featureAnim";
    static constexpr int FEATURE_SYMBOL = 15;
    static constexpr std::string_view BONUS_ID = "3";

    explicit HavelundFreespinFeature(const FeatureContext& context);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

    bool isActive() const { return _isActive; }
    /// The reel of this spin's fire.
    int featureReel() const { return _featureReel; }
    /// The fire that burns on it, or null.
    const Clip* reelFire() const { return _mcReelAnimation.get(); }

private:
    int handleSpin(const Envelope& msg);
    void playIntro();
    void onIntroEnd();
    void startLoop();
    void watchLoopEnd();
    void checkReels();
    void playFireAnimation();
    void stopFireAnimation();
    void resumeFreeSpins();
    void playOutro();
    void removeAnimation();
    void watchReels();
    void onReelFrame(const std::string& label);
    /// Plays that clip of the art once on top of the reels, and takes it away again. Without it the end comes on the
    /// next frame.
    void playOnTop(std::string_view name, Point at, Callback onEnd = {});

    CSlots& _reelsView;
    Ref<Clip> _mcFeatureAnimation;
    Ref<Clip> _mcFeatureIntro;
    Ref<Clip> _mcReelAnimation;
    Connection loopWatch_;
    int _featureReel = 0;
    bool _isActive = false;
    /// From the start of a spin's fire, which holds the free spins, until it goes out.
    bool fireBurning_ = false;
};

} // namespace solvenna::engine
