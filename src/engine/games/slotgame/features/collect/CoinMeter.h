// The base of meters that are worth coins. The server has added those to its balance already, so the meter keeps the
// HUD's balance back, and play with it, until the player has collected them from its pop-up.
#pragma once

#include "engine/games/slotgame/features/collect/CollectMeter.h"

namespace solvenna::engine {

class CoinMeter : public CollectMeter {
public:
    int ProcessMessage(const Envelope& msg) override;

protected:
    using CollectMeter::CollectMeter;

    /// Reads the string at each reply outside free spins: the HUD ends a spin before a meter hears of its end.
    virtual void read() = 0;
    /// From the reading that found the meter full until it is emptied.
    virtual bool holdsWin() const = 0;
    /// Writes the amount into the pop-up that has just appeared.
    virtual void fillPopup(Clip& popup) = 0;
    /// The player has collected: plays what goes with that, and empties the meter and its string.
    virtual void empty() = 0;

private:
    int holdPlay();
    void payOut();
};

} // namespace solvenna::engine
