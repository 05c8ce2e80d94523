// The progress art of a loading game: a clip of 100 frames, one for each per cent, with the field "tfPercentage".
#pragma once

#include "platform/movie/Clip.h"

namespace solvenna::lobby {

class GamePreloader : public Container {
public:
    explicit GamePreloader(std::string_view artClass);

    /// From 0 to 1.
    void setValue(double fraction);
    double getValue() const;

private:
    Ref<Clip> art_;
};

class GamePreloaderUsual final : public GamePreloader {
public:
    GamePreloaderUsual() : GamePreloader("GamePreloaderUsualGraphic") {}
};

} // namespace solvenna::lobby
