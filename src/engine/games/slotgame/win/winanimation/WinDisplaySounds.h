// The sounds of the default win display: one for all wins together, one for each line, and a tick for later passes.
#pragma once

#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace solvenna::engine {

struct BonusGameVO;

/// The sound that announces this bonus, or "" when the game has none.
std::string bonusWinSound(const BonusGameVO& bonus);

class WinDisplaySounds final : public Object {
public:
    void chooseWinSound(bool hasScatterWin);
    void playWinSound() const;
    /// For a line of the first pass. Says whether anything plays.
    bool playLineSound(const std::vector<std::string>& names);
    static void playLineTick();
    static void playExpansionSounds();
    static void raiseWinVolume();

private:
    bool playSymbolSound(const std::string& name);
    static bool playPlainLineSound();

    std::string winSound_;
};

} // namespace solvenna::engine
