// The bonus fixture of this folder's games, which count how often a sound was played.
#pragma once

#include "support/engine/BonusTest.h"

#include <algorithm>

namespace solvenna::test {

class CountedSoundsTest : public BonusTest {
protected:
    int timesPlayed(const std::string& sound) const {
        return static_cast<int>(std::count(playedSounds.begin(), playedSounds.end(), sound));
    }
};

} // namespace solvenna::test
