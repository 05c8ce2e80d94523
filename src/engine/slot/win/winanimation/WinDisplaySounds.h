// The sounds of the default win display: one for all wins together, one for each line, and a tick for later passes.
#pragma once

#include "platform/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace solvenna::engine {

struct BonusGameVO;

/// The sound that announces this bonus, or "" when the game has none.
std::string bonusWinSound(const BonusGameVO& bonus);

/// The win sound and the ticks are the display's: a display that has ended starts neither.
class WinDisplaySounds final : public Object {
public:
    explicit WinDisplaySounds(Owner display) : display_(display) {}

    void chooseWinSound(bool hasScatterWin);
    void playWinSound() const;
    /// For a line of the first pass. Says whether anything plays.
    bool playLineSound(const std::vector<std::string>& names);
    void playLineTick() const;
    static void playExpansionSounds();
    static void raiseWinVolume();
    /// From now on a line sound that ends leaves the win group's volume alone.
    void onSpinStart() { *spinStarted_ = true; }

private:
    bool playSymbolSound(const std::string& name);
    static bool playPlainLineSound();

    Owner display_;
    std::string winSound_;
    /// Shared with the line sounds, whose ends may come after the display is gone.
    std::shared_ptr<bool> spinStarted_ = std::make_shared<bool>(false);
};

} // namespace solvenna::engine
