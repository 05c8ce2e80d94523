// The pick games that never wait for a reveal: the next pick is possible as soon as the answer is in, the total counts
// up meanwhile, and the outro follows the last answer after a pause.
#pragma once

#include "engine/Tweens.h"
#include "engine/core/components/WinTexts.h"
#include "engine/games/bonus/pick/LevelPickGame.h"

namespace solvenna::engine {

template <class Target>
class CountingPickGame : public LevelPickGame<Target> {
public:
    using LevelPickGame<Target>::LevelPickGame;

    void update() override {
        for (const Ref<SimpleWinText>& counter : {totalCounter_, outroCounter_})
            if (counter)
                counter->Update();
    }

protected:
    static constexpr Seconds DELAY_SHOW_POPUP = 3s;

    virtual void reveal(const LevelItem& item, bool grey) = 0;
    /// Adds the amount to `total_` as the game's rules say, and sounds it.
    virtual void count(double value) = 0;

    /// The board holds "txtTotalWin" and "popupOutro".
    void setUpTotals(Container& board) {
        outro_ = this->template addPart<BonusOutro>(*this, board.child<Container>("popupOutro"));
        totalCounter_ = addCounter(board);
    }

    /// After `resume` and the board's set-up.
    void showSavedPicks() {
        for (const LevelItem& item : this->onBoard(this->level().items))
            reveal(item, false);
        totalCounter_->set(this->total_);
    }

private:
    void onAnswer(const LevelItem* picked) final {
        this->unlockBoard();
        if (picked != nullptr) {
            reveal(*picked, false);
            count(picked->value);
            totalCounter_->update(this->total_);
        }
        this->proceed();
    }

    void finish() final {
        for (const LevelItem& item : this->closeBoard())
            reveal(item, true);
        delayedCall(this, DELAY_SHOW_POPUP, [this] {
            outro_->show();
            outroCounter_ = addCounter(outro_->popup());
            outroCounter_->update(this->win);
        });
    }

    SimpleWinText& addCounter(const Container& holder) {
        return this->template addPart<SimpleWinText>(this->bitmapText(holder, "txtTotalWin"), IWinText::FULL_TYPE);
    }

    Ref<BonusOutro> outro_;
    Ref<SimpleWinText> totalCounter_;
    Ref<SimpleWinText> outroCounter_;
};

} // namespace solvenna::engine
