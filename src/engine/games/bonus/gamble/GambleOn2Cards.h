// The red-or-black gamble: the right colour doubles the stake, the wrong one loses it, and the player may collect
// between cards. `win` is the stake. The rounds themselves are in GambleOn2CardsStates.h.
#pragma once

#include "engine/games/bonus/gamble/GambleOn2CardsCard.h"
#include "engine/slot/bonus/BonusGame.h"

namespace solvenna::engine {

class GambleOn2CardsAccessor;
class StateManager;

class GambleOn2Cards final : public BonusGame {
public:
    enum ButtonId { BUTTON_RED, BUTTON_BLACK, BUTTON_GET };

    using BonusGame::BonusGame;

    // For its states

    GambleOn2CardsAccessor& accessor() const { return *accessor_; }
    void setButtonsEnabled(bool enabled);
    /// The stake is known, so the game can be seen.
    void onDataInited();
    /// Each win in a row has a higher sound.
    void playWin();
    void playGet();
    void playLose();
    void playTurn();
    void stopShuffling();
    void exit();

    /// The card drawn last comes first.
    std::vector<GambleOn2CardsCard> cards;

private:
    std::vector<std::string> bonusSounds() const override;
    void onInit() override;
    void Restore(const Value& document) override;
    void setUp();

    Ref<GambleOn2CardsAccessor> accessor_;
    Ref<StateManager> states_;
    int winSoundIndex_ = 0;
};

} // namespace solvenna::engine
