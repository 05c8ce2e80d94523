// A bonus game in levels. The player spins a wheel of eight sectors, and the sector that the server chooses leads to a
// pick of free spins, a pick of mystery coins, the jackpot, or (in the larger form) a pop-up on the wheel itself. The
// game owns the flow between the levels, the requests, the pop-ups and the exits; each playable level is a container
// of LevelContainers.h. A game is a row of `LevelWheelRules`.
#pragma once

#include "engine/games/bonus/levelwheel/LevelContainers.h"
#include "engine/slot/bonus/BonusGame.h"

#include <span>

namespace solvenna::engine {

class IWinText;

struct LevelWheelRules {
    LevelContainerRules containers;
    /// The level of a continuation that names none: the pop-up, or an exit with the coins.
    int defaultLevel;
    /// The larger form: the HUD view hides while the game runs, the scene's first child plays at the start, the pop-up
    /// follows the level rather than the frame, a wheel reply's "sum" of 0 gives way to its "win", and the coins of
    /// the reply become the slot's win before the free spins.
    bool tenLevels;
    std::span<const std::string_view> sounds;
};

class LevelWheelGame : public BonusGame {
public:
    static constexpr int LEVEL_WHEEL = 0;
    static constexpr int LEVEL_FREESPINS = 1;
    static constexpr int LEVEL_BONUS = 2;
    static constexpr int LEVEL_JACKPOT = 3;
    static constexpr int LEVEL_POPUP = 4;
    static constexpr int LEVEL_POPUP_AFTER_BONUS = 4;
    static constexpr int LEVEL_POPUP_AFTER_FREESPINS = 5;
    static constexpr int LEVEL_WIN_POPUP = 6;
    static constexpr int LEVEL_FS_WITH_WILD_REEL = 7;
    static constexpr int LEVEL_FS = 8;
    static constexpr int LEVEL_UNKNOWN = 9;

    /// The bonus ids of a pick under way, which a resumed game enters again.
    static constexpr int BONUS_ID_FREESPINS = 3;
    static constexpr int BONUS_ID_COINS = 5;
    /// The bonus ids that the larger form chooses for its free spins.
    static constexpr int BONUS_ID_FS = 6;
    static constexpr int BONUS_ID_FS_WITH_WILD_REEL = 7;

    /// The frame label of a level.
    static std::string_view labelOf(int level);

protected:
    static constexpr int COUNT_FRAMES = 30;
    static constexpr int FS_WITH_WILD_REEL_COUNT = 10;
    static constexpr int FS_COUNT = 15;

    LevelWheelGame(Clip& scene, const LevelWheelRules& rules);
    ~LevelWheelGame() override;

    std::vector<std::string> bonusSounds() const override { return {rules_.sounds.begin(), rules_.sounds.end()}; }
    void onInit() override;
    void Restore(const Value& document) override;
    void update() override;

private:
    void startAmbient();
    void startLevelIntro();
    void makeContainer();
    void sendRequest(int index);
    void onReply(const Value& reply);
    void proceedNextStep(std::optional<int> next);
    void takeWin(bool zeroSumGivesWin);
    void showPopup();
    void showCoinsPopup(Clip& popup);
    void showFreeSpinsPopup(Clip& popup);
    void showChosenFreeSpinsPopup(Clip& popup, int count, int bonusId);
    void showWinPopup(Clip& popup);
    void startJackpot();
    void onJackpotInit();
    void coinExit();
    void freeSpinExit();
    void onPress(DisplayObject& button, Callback onPress);
    /// The level of a resumed game, from its bonus id or the wheel's position.
    int restoredLevel(const Value& data) const;

    const LevelWheelRules& rules_;
    int level_ = LEVEL_WHEEL;
    Ref<LevelContainer> container_;
    Ref<LevelContainer> previous_;
    Value lastReply_;
    LevelBonusParams params_;
    Ref<IWinText> counter_;
    Connection pendingIntro_;
};

} // namespace solvenna::engine
