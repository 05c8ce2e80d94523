// A berry of HextralyBonus2. Its runs are tweens of its frame, so they last the same time at any frame rate.
#pragma once

#include "platform/movie/Clip.h"

namespace solvenna::engine::hextraly {

class Berry final : public Object {
public:
    static constexpr Seconds TIME_GOOD = 1.5s;
    static constexpr Seconds TIME_BAD = 3s;
    static constexpr Seconds TIME_GREY = 0.5s;
    static constexpr double GREY_SATURATION = 0.1;
    static constexpr Seconds TIME_GLOW = 0.1s;

    /// Closed, on "start".
    Berry(Clip& clip, int number);

    int getNum() const { return number_; }
    Clip& clip() const { return *clip_; }

    /// Opens on its amount, and then goes, leaving the amount in its place.
    void setGood(Callback onEnd);
    /// Opens on its losing face, and stays.
    void setBad(Callback onEnd);
    /// What was passed over: the amount's face at once, or the losing run in grey.
    void setGoodUnchoosen();
    void setBadUnchoosen();
    /// At the end of its losing run at once.
    void showBad();

    void onOver();
    void onOut();
    void setActive();
    void setDisabled();
    void hide();

private:
    void jumpTo(const std::string& label);
    void playRun(const std::string& from, const std::string& to, Seconds time, Callback onEnd);

    Ref<Clip> clip_;
    int number_;
};

} // namespace solvenna::engine::hextraly
