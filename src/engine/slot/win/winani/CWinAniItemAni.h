// A clip that plays over a reel cell, in the sections that its labels mark: "intro", "main", and the calm "static" that
// later showings of a line play alone. A label "snd_NAME" plays that sound. It is looked at once a step.
#pragma once

#include "engine/slot/win/winani/IWinAniItem.h"
#include "platform/core/Time.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

class CWinAniItemAni final : public IWinAniItem {
public:
    /// The clip waits in the bottom layer, and is lifted to the top one while its line shows.
    struct Layers {
        Ref<Container> top;
        Ref<Container> bottom;
    };

    CWinAniItemAni(Clip& cell, Layers layers, Clip& clip, std::string artName, double fps, bool extended = false);

    void setVisible(bool visible) override;
    void Update() override;
    void Remove() override;
    void ToTopLayer(bool top) override;
    void setFastShow(bool fast) override { fastShow_ = fast; }
    void setIntroShow(bool intro) override { introShow_ = intro && hasIntro(); }
    bool willEnd() const override { return !fastShow_ && !hasStaticSection(); }
    bool willAskForNextLine() const override;

    /// The nominal length up to the static section. It has no effect on playback.
    Seconds getAniTime() const { return Seconds(mainEnd_ / fps_); }
    int getCurrentFrame() const { return clip_->currentFrame(); }
    /// The reel's cell under the clip.
    Clip& getItem() const { return *cell_; }
    const std::string& className() const { return artName_; }
    /// Turns the cell into that symbol, and the clip into that symbol's clip, stopped on the same frame.
    void changeAnimation(int symbol);

private:
    bool hasIntro() const { return introEnd_ > 0 && clip_->hasLabel("intro"); }
    bool hasStaticSection() const { return mainEnd_ != clip_->totalFrames(); }
    void start();
    void watchSections();
    void followReel();
    void playSoundCue() const;

    Ref<Clip> cell_;
    Layers layers_;
    Ref<Clip> clip_;
    std::string artName_;
    double fps_;
    bool extended_;
    /// The frames before "main" and before "static": 0 and the last frame without these labels.
    int introEnd_;
    int mainEnd_;
    /// The reel with which the clip moves away at the next spin.
    std::optional<int> followedReel_;
    bool fastShow_ = false;
    bool introShow_ = false;
    bool removed_ = false;
};

} // namespace solvenna::engine
