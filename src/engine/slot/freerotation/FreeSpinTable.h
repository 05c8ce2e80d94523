// The bar that stands in for the HUD during free spins: the spins left, the run's total and the win of the current
// spin. A game may lack the table or any part of it; what is missing is not shown.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Time.h"

#include <string_view>

namespace solvenna {
class BitmapTextField;
class Clip;
class Container;
class TextField;
} // namespace solvenna

namespace solvenna::engine {

class CModule;
class UpdatableWinText;

class FreeSpinTable final : public Object {
public:
    explicit FreeSpinTable(CModule& mode);

    /// Puts the table, and the layer above it, into the mode.
    void build(int bonusId);
    /// The total goes into the HUD's own text if the game asks for that.
    void addWinTexts(Container& hud);
    void dispose();

    void setVisible(bool visible);
    TextField* findTextField(std::string_view name) const;

    void setFreeSpinCount(int spins);
    void playBlast();

    /// At once, and by counting.
    void setTotal(double total);
    void countTotal(double total);
    void setCountTime(Seconds time);

    void onFirstSpin();
    void onSpinStart();
    void onStepReply();
    /// Counts to the run's total and to the spin's win.
    void showWins();
    /// In a cascade the spin's win grows with each fall, and the total waits for the last.
    void showCascadeWin();
    /// `falls` is the length of the spin's cascade, 0 without one.
    void onSpinEnd(int falls);
    void onRunEnd();

private:
    Ref<BitmapTextField> makeCounter(std::string_view name) const;
    Ref<UpdatableWinText> makeWinText(Container* art, std::string_view name) const;

    Weak<CModule> mode_;
    Ref<Clip> art_;
    Ref<BitmapTextField> counter_;
    Ref<BitmapTextField> secondCounter_;
    Ref<UpdatableWinText> total_;
    Ref<UpdatableWinText> spinWin_;
    double cascadeWin_ = 0;
    int cascadeSteps_ = 0;
    bool borrowsHudText_ = false;
};

} // namespace solvenna::engine
