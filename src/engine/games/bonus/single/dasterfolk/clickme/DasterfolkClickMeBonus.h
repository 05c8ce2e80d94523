// Dasterfolk's first bonus: every scatter of the window becomes a click-me symbol. One click asks the server, which
// gives the free-spin wheel (bonus 4), the pumpkin patch (bonus 3) or coins; the symbols reveal what was won and what
// was not, and 4 s later the won bonus starts, or the coins are paid.
#pragma once

#include "engine/games/bonus/single/dasterfolk/clickme/Symbol.h"
#include "engine/slot/bonus/BonusGame.h"

#include <array>

namespace solvenna::engine {

class DasterfolkClickMeBonus final : public BonusGame {
public:
    static constexpr int SCATTER_SYMBOL_ID = 2;
    static constexpr const char* MC_SYMBOL_CLICK_ME = "ClickMeSymbol_mc";
    /// By `data.selected` from 1: the wheel, the pumpkin patch, coins.
    static constexpr std::array<int, 3> BONUSES_IDS{4, 3, 0};
    static constexpr Seconds DELAY_BEFORE_NEXT_BONUS = 3s;
    static constexpr Seconds DELAY_FOR_FADE_OUT = 1s;
    static constexpr Seconds TIME_HAND_OVER = 2s;
    static constexpr int MAX_OPTION = 3;

    using BonusGame::BonusGame;

private:
    using Symbol = dasterfolk::clickme::Symbol;

    std::vector<std::string> bonusSounds() const override {
        return {"bonus_intro", "bonus_loop", "bonus_win_3", "bonus_win_4", "bonus_win_coins"};
    }
    void onInit() override;
    /// There is nothing to resume: the chooser starts afresh.
    void Restore(const Value& /*document*/) override { onInit(); }

    void playSound(const std::string& name, bool looped) const;
    Symbol::SoundHook soundHook();
    void onClick(int index);
    void onReply(const Value& reply);
    void showResults(int won, double prize);
    void proceed();

    std::vector<Ref<Symbol>> symbols_;
    int clicked_ = 0;
    int won_ = 0;
};

} // namespace solvenna::engine
