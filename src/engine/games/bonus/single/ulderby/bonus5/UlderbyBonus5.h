// Ulderby's mini slot: three reels and a lever. The player has 50 coins and each pull costs 10, so the game has five
// pulls; the server names each pull's stop symbols and its win, and the slot's meter shows the coins left. After the
// fifth pull an outro counts the total up, and its button pays it.
#pragma once

#include "engine/slot/bonus/BonusGame.h"

namespace solvenna::engine {

class BonusOutro;
class MiniSlotReels;

class UlderbyBonus5 final : public BonusGame {
public:
    static constexpr int COUNT_REELS = 3;
    static constexpr int COUNT_INITIAL_SPINS = 5;
    static constexpr int COINS_PER_PULL = 10;

    using BonusGame::BonusGame;

    /// The coins left before the pull of that version.
    static int coinsBefore(int version) { return (COUNT_INITIAL_SPINS - version + 1) * COINS_PER_PULL; }

private:
    std::vector<std::string> bonusSounds() const override;
    void onInit() override;
    void Restore(const Value& document) override;

    void setUp();
    void closeIntro();
    void armLever(bool armed);
    void pull();
    void spinReels();
    void onReply(const Value& answer);
    void stopReels();
    void updateData();
    void showTable();
    void showPullWin();
    void switchDisplay(int frame, bool winShown, const std::string& winText);
    void finish();
    void showOutro();

    void setCoins(int coins);
    void showTotal();
    bool isJackpot() const;

    Clip& lever() const;
    Clip& display() const;

    MiniSlotReels* reels_ = nullptr;
    BonusOutro* outro_ = nullptr;
    int coins_ = 0;
    double totalWin_ = 0;
    double pullWin_ = 0;
    std::vector<int> symbols_;
    Value reply_;
};

} // namespace solvenna::engine
