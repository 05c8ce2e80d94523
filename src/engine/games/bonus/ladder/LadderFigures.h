// The figures that react to the picks of two ladder games: Trevalde's DJ, who dances between picks, and Tuvessle's
// creature, one on each stage.
#pragma once

#include "platform/movie/Clip.h"

namespace solvenna::engine {

class DJ final : public Object {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* GOOD = "good";
    static constexpr const char* BAD = "bad";

    /// Starts idling.
    explicit DJ(Clip& clip);

    /// IDLE plays over and over; GOOD and BAD play once, to their label with "_end", and stop there.
    void play(const std::string& label);

private:
    Ref<Clip> clip_;
};

class Bacterium final : public Object {
public:
    /// Takes the creature of the stage, "mcBacterium", and stops it.
    explicit Bacterium(const Container& stage);

    /// Plays from "good" or "bad" and stops at the first label from there on that begins with "end".
    void play(bool isWin);

private:
    Ref<Clip> clip_;
};

} // namespace solvenna::engine
