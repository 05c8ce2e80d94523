// A target of Ulderby's shooting gallery. Its clip's frames draw its path, along which it travels to a stop frame; a
// shot at it sends the request of the hit, shows what the hit won on the target's own animation, and hands the reply
// to the game. The game lets one shot be in flight at a time.
#pragma once

#include "platform/core/Connection.h"
#include "platform/core/Time.h"
#include "platform/core/Value.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {
class UlderbyBonus2;
}

namespace solvenna::engine::ulderby {

class Target final : public Object {
public:
    /// The shortest random travel, in frames.
    static constexpr int FRAME_IDENT = 15;
    static constexpr int BASE_FRAME_COUNT = 100;
    /// Of travel for every BASE_FRAME_COUNT frames.
    static constexpr Seconds BASE_TRAVEL_TIME = 4s;
    /// From the end of the hit's animation to the target's hiding.
    static constexpr Seconds WIN_TXT_TIME = 1.5s;
    static constexpr const char* LOSE_CAPTION = "You lose!";

    /// Frames of travel for a clip of `total` frames; `random` is drawn from [0, 1).
    static int travelFrames(int total, bool randomize, double random);
    static Seconds travelTime(int frames);

    /// Standing at the start of its path, taking no shot yet.
    Target(UlderbyBonus2& game, Clip& clip, bool randomize, bool moveForward);

    /// Takes shots, and travels to its stop frame.
    void move();
    /// Halts where it is and takes no more shots.
    void disable();

    Clip& clip() const { return *clip_; }
    int destination() const { return destination_; }

private:
    void shoot();
    void onReply(const Value& answer);
    void showCaption(const std::string& caption);
    void waitForAnimationEnd();
    void hide();

    Weak<UlderbyBonus2> game_;
    Ref<Clip> clip_;
    int destination_ = 1;
    Seconds travel_{};
    bool last_ = false;
    Connection travelTween_;
    Connection click_;
    Connection rollOver_;
    Connection rollOut_;
    Connection animationWatch_;
};

} // namespace solvenna::engine::ulderby
