// The pick boards that pay no coins, but decide the number and the multiplier of the free spins that follow. The game
// stays in its host, hidden, until the first of them.
#pragma once

#include "engine/games/blocks/PickBoardGame.h"
#include "engine/games/bonus/spinboard/StatusBar.h"

namespace solvenna::engine {

namespace spinboard {

/// The last known figures: a reply need not repeat one that has not changed.
struct BonusParams {
    void parseParams(const Value& data);

    int spins = 0;
    int spinsMultiplier = 0;
};

} // namespace spinboard

class FreeSpinBoardGame : public PickBoardGame {
protected:
    static constexpr Seconds DELAY_START_FREESPINS = 2s;
    static constexpr const char* SOUND_BUTTON_CLICK = "bonus_buttonclick";
    static constexpr const char* SOUND_WIN_COLLECT = "bonus_win_collect";
    /// A resumed board passes over a recorded pick that is not on it without a word.
    static constexpr PickBoardRules BOARD_RULES{.logsWrongRestoredIds = false};

    /// The sounds are those of a pick that raises the multiplier and of one that adds spins.
    FreeSpinBoardGame(Clip& scene, std::string multiplierSound, std::string freespinsSound);

    /// The scene is hidden and silent by now.
    virtual void startFreeSpins() = 0;

    /// Asks for the board, with the scene hidden until `onOpened` shows it.
    void onInit() override;
    void setStatusBar(Container& bar, std::string_view freespinsPath, std::string_view multiplierPath);
    const spinboard::BonusParams& params() const { return params_; }

private:
    void Restore(const Value& document) override;
    void parseParams(const Value& data) override { params_.parseParams(data); }
    void winTypeReaction(std::optional<int> winType) override;
    void onFinished() override;

    std::string multiplierSound_;
    std::string freespinsSound_;
    spinboard::BonusParams params_;
    Ref<spinboard::StatusBar> statusBar_;
};

} // namespace solvenna::engine
