// Slot fire: when the reels that have stopped promise a feature, the next one burns and spins on for a while. This
// decides where a fire is due, and shows and sounds it; the reels controller moves the reels.
#pragma once

#include "engine/slot/vo/GameVO.h"

namespace solvenna {
class Clip;
}

namespace solvenna::engine {

class CModule;
class CSlots;

/// Which reels of one spin qualify for each of the rules in force.
class FireTable {
public:
    FireTable() = default;
    /// It refers to the game's rules.
    FireTable(const GameVO& game, const std::vector<int>& wheel, bool freeSpins);

    /// The first rule by which the reels before this one set it on fire, or null.
    const FireRuleVO* ruleFor(int reel) const;
    bool promisesFire() const;

private:
    struct Row {
        const FireRuleVO* rule;
        std::vector<bool> qualifies;

        bool counts(int reel) const;
    };

    std::vector<Row> rows_;
};

class SlotFires final : public Object {
public:
    /// The clips are shown and played in `controller`.
    SlotFires(CModule& controller, CSlots& view);

    bool burnsOn(int reel) const;
    /// False, and no fire, when the game has no art for it.
    bool light(int reel, const FireRuleVO& rule);
    /// Fades the reel's fire, if it has one, to the sound of success or failure.
    void putOut(int reel);
    void stopSound();
    /// Takes every fire away at once.
    void clear();

    FireTable table;

private:
    void show(Clip& fire, int reel);
    void playSound();
    void remove(Clip& fire);

    Weak<CModule> controller_;
    Weak<CSlots> view_;
    /// That of the first reel.
    Point needScale_{1, 1};
};

} // namespace solvenna::engine
