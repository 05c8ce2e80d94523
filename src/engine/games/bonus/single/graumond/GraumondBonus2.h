// Graumond's heroes: the server sends a coefficient for each of five weapons, the player drags every weapon onto a
// hero, and the server then names the winning weapon. A highlight runs round the heroes, slowing down, and stops on
// the hero that holds it; an end pop-up counts the win up.
#pragma once

#include "engine/slot/bonus/BonusGame.h"
#include "platform/core/Undo.h"

#include <map>

namespace solvenna::engine {

class GraumondBonus2 final : public BonusGame {
public:
    static constexpr int HEROES_NUM = 5;
    /// The highlight goes round this many times, and then on to the winner.
    static constexpr int HIGHLIGHT_CALLS_BEFORE_WINNER = 20;

    using BonusGame::BonusGame;

    /// When call `call` of a run of `calls` comes, counted from the reply: quickly first, then slowing down.
    static Seconds highlightTime(int call, int calls);
    /// The weapon on each hero, in the order of the heroes: "3,1,5,2,4".
    static std::string choiceOf(const std::map<int, int>& weaponOnHero);

private:
    std::vector<std::string> bonusSounds() const override;
    void onInit() override;
    void Restore(const Value& document) override;

    void setUp();
    void addWeapon(Clip& weapon, int number);
    void startPressed();
    void onTick();
    void grab(int weapon);
    void drop();
    int freeHeroUnder(const DisplayObject& weapon) const;
    void place(int weapon, int hero);
    void putBack(int weapon);
    void letFreeWeaponsTakeThePointer();
    void checkEnd();
    void onChoice(const Value& answer);
    void highlightStep();
    void showWinner();
    void openEnd();
    void collect();

    void glow(DisplayObject& object, Seconds time, Seconds delay = {});
    void unglow(DisplayObject& object, Seconds time);
    /// At once, with any glow still growing.
    void clearGlow(DisplayObject& object);

    Clip& art(std::string_view name) const { return scene().child<Clip>(name); }
    Clip& weapon(int number) const;

    std::vector<double> coefs_{1, 2, 3, 4, 5};
    std::map<int, Point> startOf_;
    std::map<int, double> weaponValue_;
    std::map<int, double> heroValue_;
    std::map<int, int> heroOfWeapon_;
    std::map<int, int> weaponOnHero_;
    std::vector<std::pair<int, int>> placements_;
    std::map<int, Point> labelOffset_;
    int dragged_ = 0;
    /// The stage holds a drag until it is told to end it: this ends it with the game.
    Undo drag_;
    int glowingHero_ = 0;
    int winner_ = 0;
    int counter_ = 0;
    int cursor_ = 1;
    Connection release_;
    Connection tick_;
    Connection startClick_;
    Connection nextClick_;
};

} // namespace solvenna::engine
