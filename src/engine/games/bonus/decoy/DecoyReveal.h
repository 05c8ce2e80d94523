// A bonus game of one pick that leads into free spins, after which every item that was not picked shows what it might
// have held: a value of the game's list of prizes, never the won one and never one twice. A member gives its rules
// and how its items look when they are shown:
//
//     class SockBonus final : public DecoyReveal {
//         void setUp() override { ... offer each sock, whose click calls pick(index) ... }
//         void showWon(int index, int count) override { ... }
//         void showDecoy(int index, int value) override { ... }
//     };
#pragma once

#include "engine/slot/bonus/BonusGame.h"

#include <span>

namespace solvenna::engine {

/// What a pick sends as its "options".
enum class PickOptions : std::uint8_t {
    /// The item's index, from 0.
    Index,
    /// The item's index, from 1.
    Number,
    /// Always 1.
    One,
};

struct DecoyRevealRules {
    /// As many as the game has items.
    std::span<const int> prizes = {};
    PickOptions options = PickOptions::Index;
    /// Of the request.
    int version = 0;
    /// From the reply to the decoys, and from them to the hand-over.
    Seconds revealDelay = 2s;
    Seconds exitDelay = 3s;
    /// What the hand-over passes on as its delay, which does not postpone it.
    Seconds handOverDelay = 0s;
    /// The variant that the free spins run under; empty to leave the spin's.
    std::string_view bonusId = {};
    /// The music loops after the intro only while nothing has been picked.
    bool loopsOnlyBeforePick = false;
    std::span<const std::string_view> sounds = {};
};

class DecoyReveal : public BonusGame {
public:
    /// Values for `count` items, in random order: distinct values of the list, none of them `won`. There are fewer when
    /// the list has too few.
    static std::vector<int> drawDecoys(std::span<const int> prizes, int won, int count);

protected:
    DecoyReveal(Clip& scene, const DecoyRevealRules& rules) : BonusGame(scene), rules_(rules) {}

    std::vector<std::string> bonusSounds() const override { return {rules_.sounds.begin(), rules_.sounds.end()}; }
    void onInit() final;
    /// A resumed game starts afresh: the pick was not sent, or its reply was not shown.
    void Restore(const Value& /*document*/) final { onInit(); }

    /// Builds the board, whose items call `pick`. Answers the number of items.
    virtual int setUp() = 0;
    /// The sound of the pick, or of its reply.
    virtual void onPicked(int /*index*/) {}
    /// The count is the reply's; 0 leaves it to the free spins.
    virtual int spinsOf(const Value& data) const { return data["freespin"].integer(); }
    virtual void showWon(int index, int count) = 0;
    virtual void showDecoy(int index, int value) = 0;
    /// After the last decoy.
    virtual void onRevealed() {}
    virtual void beforeHandOver() {}
    /// The usual music: the intro at half volume, and then the loop.
    virtual void startMusic();
    /// Shows every decoy at once, and hands over after the rules' delay. A game that reveals them otherwise ends
    /// with `handOver`.
    virtual void revealOthers();
    /// Starts the free spins with the won count.
    void handOver();

    /// The first pick counts; the rest do nothing.
    void pick(int index);
    bool hasPicked() const { return picked_ >= 0; }
    int picked() const { return picked_; }
    int won() const { return won_; }

private:
    static constexpr double MUSIC_VOLUME = 0.5;

    void onReply(const Value& reply);
    int optionsOf(int index) const;

    DecoyRevealRules rules_;
    int items_ = 0;
    int picked_ = -1;
    int won_ = 0;
};

} // namespace solvenna::engine
