// Ulderby's shooting gallery: four bears stand at four of seven spots, five more targets travel along their paths,
// and each shot at one is a request whose reply says what the hit won and whether the shooting ends. The pointer is an
// aim while the game runs, and the outro counts the server's sum up before its button pays it.
#pragma once

#include "engine/slot/bonus/BonusGame.h"
#include "platform/core/Undo.h"

namespace solvenna {
class Stage;
}

namespace solvenna::engine {

class BonusOutro;

namespace ulderby {
class Target;
}

class UlderbyBonus2 final : public BonusGame {
public:
    static constexpr int BEAR_TARGETS_COUNT = 4;
    static constexpr int BEAR_TARGETS_RANGE = 7;
    static constexpr int MOVING_TARGETS_COUNT = 5;
    static constexpr int INITIAL_BULLETS_COUNT = 6;
    static constexpr int AIM_SIZE = 32;

    using BonusGame::BonusGame;

    /// Four different spots of the seven, in the order drawn.
    static std::vector<int> drawBearSpots();

    // For the targets

    /// True while a shot's reply is awaited, and after the last shot.
    bool blockClick = false;
    /// Shows the shot at the pointer.
    void perfomShot();
    /// Counts an answered shot.
    void updateData(double value);
    /// Ends the shooting with the last reply.
    void finish(const Value& answer);
    /// Once the last target has hidden.
    void showPopup();

    int ProcessMessage(const Envelope& msg) override;

private:
    std::vector<std::string> bonusSounds() const override;
    void onInit() override;
    void Restore(const Value& document) override;

    void setUp();
    void addTargets();
    void startShooting();
    void showBullets();
    void showTotal();

    void installAimCursor();
    void showAim(bool shown);
    void restoreDefaultCursor();

    std::vector<Ref<ulderby::Target>> targets_;
    BonusOutro* outro_ = nullptr;
    double totalWin_ = 0;
    int bullets_ = INITIAL_BULLETS_COUNT;
    bool restored_ = false;
    Ref<DisplayObject> aimCursor_;
    Weak<Stage> cursorStage_;
    Connection rollOver_;
    Connection rollOut_;
    /// Gives the stage its own cursor back when the game ends.
    Undo defaultCursor_;
    Connection explosionRun_;
};

} // namespace solvenna::engine
