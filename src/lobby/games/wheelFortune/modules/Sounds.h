// The wheel's own sounds, with one volume for effects and one for music. Each run of the wheel has its own layer; the
// operations act on the running one, and do nothing while there is none.
#pragma once

#include "platform/core/Object.h"

#include <string_view>
#include <vector>

namespace solvenna {
class Movie;
class SoundChannel;
} // namespace solvenna

namespace solvenna::lobby::wheel {

class Sounds final : public Object {
public:
    static constexpr std::string_view CLICK = "sndClick";
    static constexpr std::string_view INTRO = "sndIntro";
    static constexpr std::string_view INTRO_END = "sndIntroEnd";
    static constexpr std::string_view LOSE = "sndLose";
    static constexpr std::string_view WHEEL = "sndWheel";
    static constexpr std::string_view WIN = "sndWin";

    /// Plays the sounds of that movie.
    explicit Sounds(Ref<Movie> movie) : movie_(std::move(movie)) {}

    /// Both give an empty handle when nothing plays.
    static Ref<SoundChannel> play(std::string_view name, bool looped = false);
    static Ref<SoundChannel> playBg(std::string_view name, bool looped = false);

    static void mute() { setVolume(&Sounds::effects_, 0); }
    static void unMute() { setVolume(&Sounds::effects_, 1); }
    static void muteBg() { setVolume(&Sounds::background_, 0); }
    static void unMuteBg() { setVolume(&Sounds::background_, 1); }
    static void removeAll();
    static void clear() { removeAll(); }

private:
    struct Group {
        double volume;
        std::vector<Ref<SoundChannel>> channels = {};
    };

    static Ref<SoundChannel> playIn(Group Sounds::*group, std::string_view name, bool looped);
    static void setVolume(Group Sounds::*group, double volume);

    Ref<Movie> movie_;
    Group effects_{.volume = 0.5};
    Group background_{.volume = 1};
};

} // namespace solvenna::lobby::wheel
