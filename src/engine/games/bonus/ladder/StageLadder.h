// The base of the games that climb a ladder of stages. Each stage shows a row of closed items; the player picks one,
// the server answers with what lay under every item of the stage, and the pick is revealed, then the others in grey.
// A pick that wins leads to the next stage; one that does not, or the last stage, ends with an outro that counts the
// win up and pays it. The game decides from the picked amount and the step whether to go on: the server's `finish`
// and `sum` are not read, and the exit pays the answer's own `win`.
//
// A game is a row of `LadderRules` and the few steps that it adds or does in its own way: its sounds and figures at
// each answer, what it does when a stage is won, how a resumed game starts and what the collect does.
#pragma once

#include "engine/games/blocks/BonusOutro.h"
#include "engine/games/bonus/ladder/LadderTarget.h"
#include "engine/slot/bonus/BonusGame.h"
#include "engine/slot/bonus/NumberAnimation.h"

#include <optional>

namespace solvenna::engine {

/// How a board shows its stages.
enum class StageFrames {
    /// Stage N on frame N; it jumps there.
    Numbered,
    /// Stage N on the label "stage" + N. It plays from one stage to the next, and the new items exist from the label
    /// "reset" + N on.
    Labelled,
};

/// When the reveals follow each other.
struct RevealPace {
    /// Set, the reveals keep time by themselves: the others come this long after the answer, without callbacks.
    std::optional<Seconds> othersAfterAnswer;
    /// After the picked item's reveal has ended.
    Seconds othersAfterPicked{};
    /// After the first of the others' reveals has ended; with `othersAfterAnswer`, after they have begun.
    Seconds nextAfterOthers{};
};

/// A clip that plays before the board shows, and the label at which the board appears.
struct LadderIntro {
    std::string clip = "mcIntro";
    std::string showBoard;
};

/// How the total is written.
using LadderTotalText = std::string (*)(double total);
/// Two decimals below 10 and none from there on.
std::string plainLadderTotal(double total);
/// As `MoneyFormatter::getFull` writes it.
std::string moneyLadderTotal(double total);

struct LadderRules {
    int stages = 4;
    int itemsPerStage = 4;
    /// A child of the scene that shows the stages and holds their items.
    std::string board;
    StageFrames stageFrames = StageFrames::Numbered;
    /// The items are the prefix, the stage when `stageInName`, and their number from 1.
    std::string itemPrefix;
    bool stageInName = false;
    LadderTargetLook look;
    RevealPace pace;
    std::optional<LadderIntro> intro;

    /// The outro pop-up and the total, in the scene or, with `inBoard`, in the board.
    std::string outro = "popupOutro";
    bool outroInBoard = false;
    bool totalInBoard = false;
    LadderTotalText totalText = plainLadderTotal;

    std::vector<std::string> sounds;
    std::string introSound = "intro";
    std::string background = "bonusbg";
    std::string outroSound = "outro";
};

class StageLadder : public BonusGame {
public:
    static constexpr Seconds TIME_POPUP_FADEIN = 2s;
    static constexpr Seconds TIME_WIN_TICKING = 2s;
    /// From the start of the outro's fade to the start of its count.
    static constexpr Seconds DELAY_WIN_TICKING = 1s;

    StageLadder(Clip& scene, const LadderRules& rules);

protected:
    // What a game adds. Each has nothing to do by default.

    /// The first thing of the start, before the scene shows.
    virtual void onStart() {}
    /// The scene is on the stage and the board about to be set up.
    virtual void onSetUp() {}
    /// The answer has come and the total holds it; the picked item is about to be revealed.
    virtual void onAnswer(double /*value*/) {}
    /// Shows the picked item. A game may play something first.
    virtual void revealPicked(LadderTarget& item, double value, Callback then);
    /// A new stage's items have been made.
    virtual void onStageMade() {}
    /// The stage was won and the next one is on its way.
    virtual void onStageWon() {}

    // What a game may do in its own way.

    /// A resumed game goes straight to the background loop, and skips the intro.
    virtual void resumeIntro();
    /// The outro's button: the coin exit.
    virtual void collect() { outro_->submitWin(); }

    /// The intro of a game that starts afresh: the intro sound into the background loop, and the intro clip.
    void playNewIntro();

    const LadderRules& rules() const { return rules_; }
    Clip& board() const { return *board_; }
    /// From 1.
    int stage() const { return stage_; }
    /// The items of the stage by their numbers, from 1, and what the last answer holds for each.
    const std::vector<Ref<LadderTarget>>& items() const { return items_; }
    std::optional<double> valueOf(int number) const;
    void playInGroup(int group, std::string_view name, bool looped = false) const;

private:
    std::vector<std::string> bonusSounds() const override { return rules_.sounds; }
    void onInit() override;
    void Restore(const Value& document) override;

    void setUp(bool resumed);
    void showBoard();
    void showStage();
    void makeItems();
    void pick(int number);
    void onReply(const Value& answer, int number);
    void revealOthers(const Callback& then);
    void after(Seconds delay, const Callback& then);
    void decide(double value);
    void climb();
    void showTotal();
    void showOutro();

    const LadderRules& rules_;
    Ref<Clip> board_;
    int stage_ = 1;
    int picked_ = 0;
    double total_ = 0;
    Value result_;
    StopCallbackSlot stopSlot_;
    std::vector<Ref<LadderTarget>> items_;
    Ref<BonusOutro> outro_;
    Ref<NumberAnimation> count_;
};

} // namespace solvenna::engine
