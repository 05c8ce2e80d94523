// The playable levels of a level wheel bonus: the eight-sector wheel, the pick of free spins with its status bar, and
// the pick of mystery coins. Each works on a part of the bonus clip, talks to its game through the hooks of
// BaseContainer, and hands back the level that comes next. The two games differ in a row of `LevelContainerRules`.
#pragma once

#include "engine/games/blocks/BaseContainer.h"
#include "engine/games/blocks/BoardTarget.h"

#include <array>
#include <optional>

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine {

/// The running totals of a level bonus, filled from the "data" of every reply.
struct LevelBonusParams {
    int spins = 0;
    int spinsMultiplier = 0;
    int coinsMultiplier = 0;
    double coins = 0;
    int countStep = 0;
    int finished = 0;

    /// Takes the members that it knows; the others keep their values.
    void parseParams(const Value& data);
};

struct LevelContainerRules {
    /// The level that each wheel position leads to.
    std::array<int, 8> levelOfPosition;
    /// The positions whose sector plays "bonus_win"; the others play "bonus_win_freespins".
    std::array<bool, 8> bigWinSound;
    /// The level after the free-spin pick, and after the coins pick; none leaves it to the game.
    std::optional<int> afterFreeSpinPick;
    std::optional<int> afterCoinsPick;
    /// At the end of the free-spin pick every target turned over carries the continuation, and the first whose run
    /// ends takes it; or else only the first one turned over carries it.
    bool everyRevealContinues;

    /// A position off the wheel leads to the free-spin pick, with the smaller fanfare.
    int levelAt(int position) const { return onWheel(position) ? levelOfPosition[position] : FREE_SPIN_PICK; }
    bool bigWinAt(int position) const { return onWheel(position) && bigWinSound[position]; }

private:
    static constexpr int FREE_SPIN_PICK = 1;
    static bool onWheel(int position) { return position >= 0 && position < 8; }
};

/// What every level has: a continuation that says which level follows, and the game's pop-up over it.
class LevelContainer : public BaseContainer {
public:
    /// The level is done; none lets the game choose.
    OwnedCallback<std::optional<int>> proceedTo;

    /// The game shows its pop-up over the level.
    virtual void onShowPopup() {}
    void dispose() override;

protected:
    LevelContainer(Clip& scene, const LevelContainerRules& rules) : BaseContainer(scene), rules_(rules) {}

    const LevelContainerRules& rules() const { return rules_; }

private:
    const LevelContainerRules& rules_;
};

/// A target of the picks. A coin value shows on it at the first frame labelled "txt", and its child "mcItem", if any,
/// takes a random picture there.
class LevelTarget final : public BoardTarget {
public:
    static constexpr int WIN_TYPE_EMPTY = 0;
    static constexpr int WIN_TYPE_MULTIPLIER = 2;
    static constexpr int WIN_TYPE_FREESPINS = 4;
    static constexpr int WIN_TYPE_COLLECT = 8;

    LevelTarget(Clip& clip, int index);

    void showResult(double value, int winType, Callback callback, bool isOther) override;

private:
    static constexpr std::string_view VALUE_LABEL = "txt";

    std::string getWinTypeString(int winType) const override;
};

class WheelContainer final : public LevelContainer {
public:
    static constexpr int SECTORS_COUNT = 8;
    static constexpr double SECTOR_ANGLE = 45;
    static constexpr double SECTOR_RANDOM = 10;
    static constexpr Seconds ROTATION_TIME = 10s;
    static constexpr int ROTATION_TIMES = 4;
    static constexpr double BACK_ROTATION = 2;
    static constexpr int JACKPOT_POSITION = 4;
    static constexpr int BONUS_POSITION = 0;
    static constexpr int WIN_X25_POSITION = 1;
    static constexpr int FS_WITH_WILD_REEL_POSITION = 3;
    static constexpr int WIN_X10_POSITION = 5;
    static constexpr int FS_WITH_RETRIGGER_POSITION = 7;
    static constexpr int JACKPOT_THRESHOLD = 10;

    /// The bet per line decides whether the jackpot can be won.
    WheelContainer(Clip& scene, double betPerLine, const LevelContainerRules& rules);

    static bool isJackpotAvailable(double betPerLine) {
        return static_cast<long long>(betPerLine) >= JACKPOT_THRESHOLD;
    }
    /// The level that a resting position leads to.
    int getNextLevelId(int position) const;

    void init() override;
    void showed() override;
    void gotResponse(const Value& reply) override;
    void launch(int position);

private:
    void onClick();
    void onTurnEnd();
    void showSector();
    void clickOnSectorChange();

    Clip* wheel_ = nullptr;
    bool jackpotAvailable_;
    int stopPosition_ = 0;
    int lastSector_ = -1;
};

/// The free spins and multiplier won so far, over the free-spin pick.
class StatusBar final : public Object {
public:
    static constexpr int DEFAULT_FREESPINS_COUNT = 5;
    static constexpr int DEFAULT_MULTIPLIER = 1;

    explicit StatusBar(Clip& clip);

    void setValues(int freespins = DEFAULT_FREESPINS_COUNT, int multiplier = DEFAULT_MULTIPLIER);
    /// Shows or hides the bar.
    void visible(bool shown) { clip_->setVisible(shown); }
    /// The bar has nothing to do on a frame.
    void update() {}

private:
    Ref<Clip> clip_;
    Ref<BitmapTextField> freespins_;
    Ref<BitmapTextField> multiplier_;
};

/// The targets of a pick level: the children "mcTarget0", "mcTarget1" and so on of the scene's child of that name.
class LevelPick : public LevelContainer {
public:
    void init() override;
    void showed() override;

protected:
    LevelPick(Clip& scene, std::string_view clipName, const LevelContainerRules& rules);

    Clip& clip() const { return *clip_; }
    int targetCount() const { return countOf(targets_); }
    /// False, with a log line, for a number that names no target.
    bool show(int index, double value, int winType, Callback onShown, bool isOther);
    void removeListeners();

private:
    Ref<Clip> clip_;
    std::vector<Ref<LevelTarget>> targets_;
};

class FreespinsContainer final : public LevelPick {
public:
    FreespinsContainer(Clip& scene, const LevelBonusParams& params, const LevelContainerRules& rules);

    void init() override;
    void gotResponse(const Value& reply) override;
    void showOther() override;
    void restore(const Value& record) override;

private:
    void updateStatusBar();

    const LevelBonusParams& params_;
    Ref<StatusBar> statusBar_;
    int lastWinType_ = -1;
    bool continued_ = false;
};

/// One pick, whose coins show on the target.
class CoinsContainer final : public LevelPick {
public:
    CoinsContainer(Clip& scene, const LevelContainerRules& rules);

    void init() override;
    void gotResponse(const Value& reply) override;
    void onShowPopup() override;
};

} // namespace solvenna::engine
