// The base of the games that open one target after another until the server says finish. It keeps the board, sends one
// request at a time as the pick family does, and reads the answers; a game says how each of them looks.
#pragma once

#include "engine/games/blocks/BonusOutro.h"
#include "engine/games/blocks/LevelReply.h"
#include "engine/games/blocks/PickTarget.h"
#include "engine/games/bonus/pick/PickGame.h"

namespace solvenna::engine {

template <std::derived_from<PickTarget> Target>
class LevelPickGame : public PickGame {
public:
    using PickGame::PickGame;

protected:
    static constexpr const char* BACKGROUND = "bonusbg";
    static constexpr const char* INTRO = "intro";
    static constexpr const char* OUTRO = "outro";

    /// `picked` is null when the answer does not list the target: there is nothing to show, but `finish` still counts.
    /// The scene takes no pointer until the game says `proceed` or `unlockBoard`.
    virtual void onAnswer(const LevelItem* picked) = 0;
    /// Leads from the last answer to the outro.
    virtual void finish() = 0;

    virtual void sendRequest(int number) {
        scene().setInputEnabled(false);
        requestPick(number, [this, number](const Value& answer) {
            level_ = LevelReply::from(answer);
            onAnswer(findPicked(level_.items, number));
        });
    }

    /// The answer has been shown: on to the next pick, or to `finish`.
    void proceed() {
        if (level_.finish)
            finish();
        else
            unlockBoard();
    }

    void unlockBoard() { scene().setInputEnabled(true); }

    /// Takes over the saved board, its step and its total.
    void resume(const Value& document) {
        level_ = LevelReply::restoredFrom(document);
        step = level_.next;
        total_ = level_.sum;
    }

    /// The last answer, or the saved board.
    const LevelReply& level() const { return level_; }

    /// Keeps the level's sum and balance for the exit.
    void takeWin() {
        win = level_.sum;
        balance = level_.balanceOrAccount();
    }

    void playIntroThenBackground() const { playMusicThenLoop(INTRO, BACKGROUND); }
    void playBackground() const { playMusic(BACKGROUND, true); }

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

    /// Ends the picking, and has `reveal(target, item, then)` open each target that is left; the game's targets call
    /// `then` at the end of the first of those reveals. A target that is open already has none to play, so with none
    /// left `then` comes at once.
    template <class Reveal>
    void revealUnpickedThen(Reveal reveal, const Callback& then) {
        std::vector<LevelItem> unpicked = closeBoard();
        std::erase_if(unpicked, [this](const LevelItem& item) {
            const std::string& state = target(item.number).state();
            return state == PickTarget::GOOD || state == PickTarget::BAD;
        });
        for (const LevelItem& item : unpicked)
            reveal(target(item.number), item, then);
        if (unpicked.empty())
            then();
    }

    /// What the board shows as won so far. The exit pays the server's sum.
    double total_ = 0;

private:
    LevelReply level_;
    std::vector<Ref<Target>> targets_;
};

} // namespace solvenna::engine
