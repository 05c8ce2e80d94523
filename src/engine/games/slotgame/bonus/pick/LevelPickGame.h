// The base of the games that open one target after another until the server says finish. It keeps the board, sends one
// request at a time, numbers the requests, and reads the answers; a game says how each of them looks.
#pragma once

#include "engine/games/slotgame/bonus/base/BonusGame.h"
#include "engine/games/slotgame/bonus/pick/BonusOutro.h"
#include "engine/games/slotgame/bonus/pick/LevelReply.h"
#include "engine/games/slotgame/bonus/pick/PickTarget.h"

namespace solvenna::engine {

/// What does not depend on the class of the targets.
class LevelPickBase : public BonusGame {
public:
    using BonusGame::BonusGame;

protected:
    static constexpr const char* BACKGROUND = "bonusbg";
    static constexpr const char* INTRO = "intro";
    static constexpr const char* OUTRO = "outro";

    /// `picked` is null when the answer does not list the target: there is nothing to show, but `finish` still counts.
    /// The scene takes no pointer until the game says `proceed` or `unlockBoard`.
    virtual void onAnswer(const LevelItem* picked) = 0;
    /// Leads from the last answer to the outro.
    virtual void finish() = 0;

    virtual void sendRequest(int number);
    /// The answer has been shown: on to the next pick, or to `finish`.
    void proceed();
    void unlockBoard() { scene().setInputEnabled(true); }
    /// Takes over the saved board, its step and its total.
    void resume(const Value& document);
    /// The last answer, or the saved board.
    const LevelReply& level() const { return level_; }
    /// Keeps the level's sum and balance for the exit.
    void takeWin();

    void playIntroThenBackground() const { playMusicThenLoop(INTRO, BACKGROUND); }
    void playBackground() const { playMusic(BACKGROUND, true); }

    /// What the board shows as won so far. The exit pays the server's sum.
    double total_ = 0;

private:
    LevelReply level_;
};

template <std::derived_from<PickTarget> Target>
class LevelPickGame : public LevelPickBase {
public:
    using LevelPickBase::LevelPickBase;

protected:
    /// Makes targets 1 to `count` from the children named by the prefix and a number, which starts at `firstInName`.
    template <class... Args>
    void addTargets(const Container& board, std::string_view prefix, int firstInName, int count, Args&... args) {
        for (int index = 0; index < count; ++index) {
            Clip& clip = board.child<Clip>(std::string(prefix) + std::to_string(firstInName + index));
            targets_.emplace_back(addPart<Target>(clip, index + 1, args...));
        }
    }

    void allowPicks() {
        for (const Ref<Target>& target : targets_)
            target->addListeners([this](int number) { sendRequest(number); });
    }

    Target& target(int number) const { return *at(targets_, number - 1, "the targets"); }

    /// Those of the items that are on the board.
    std::vector<LevelItem> onBoard(std::vector<LevelItem> items) const {
        std::erase_if(items,
                      [this](const LevelItem& item) { return item.number < 1 || item.number > countOf(targets_); });
        return items;
    }

    /// Ends the picking, keeps the win, and gives the items that are left to reveal.
    std::vector<LevelItem> closeBoard() {
        for (const Ref<Target>& target : targets_)
            target->removeListeners();
        takeWin();
        return onBoard(level().unpicked());
    }

private:
    std::vector<Ref<Target>> targets_;
};

} // namespace solvenna::engine
