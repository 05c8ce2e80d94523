// Keeps the screen awake while the application is in front, and owns the device's back key.
#pragma once

#include "lobby/Framework.h"

namespace solvenna {
struct Event;
}

namespace solvenna::lobby {

class WakeLock : public Module {
public:
    void init() override;

private:
    static constexpr double FIRST_FRAME_RATE = 30;

    void activate();
    void deactivate();
    void onKeyDown(const Event& event);
    void goBack();
    void askToExit();
    void exit();

    double currentFrameRate_ = FIRST_FRAME_RATE;
    bool alertShowed_ = false;
};

} // namespace solvenna::lobby
