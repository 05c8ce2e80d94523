// The overlay that explains the wheel in four steps. The first waits for a spin; the player clicks through the others.
#pragma once

#include "platform/movie/Clip.h"

namespace solvenna::lobby::wheel {

class WheelTutorial final : public Object {
public:
    static constexpr int SPIN_STEP = 1;
    static constexpr int WIN_STEP = 2;
    static constexpr int CHOICE_STEP = 3;
    static constexpr int LAST_STEP = 4;

    /// Opens on top of the holder, at the first step.
    explicit WheelTutorial(Container& holder);

    /// Any number that is not a step ends the tutorial. The play state is told either way.
    void setStep(int step);
    void show() { clip_->setVisible(true); }
    void hide() { clip_->setVisible(false); }
    void destroy();

private:
    void showFrame(int frame);

    Ref<Clip> clip_;
    int step_ = 0;
};

} // namespace solvenna::lobby::wheel
