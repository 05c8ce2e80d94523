// Skedwyn's crystal climb: four rows of six jewels climbed one row at a time, and a crystal jackpot above the top row.
// A win, a win of the whole row or a multiplier opens the next row; a collect ends the climb. When the rows are done
// the game asks for the crystal by itself, and a results pop-up pays the server's win.
#pragma once

#include "engine/games/bonus/rowclimb/RowClimbBoard.h"
#include "engine/games/bonus/rowclimb/skedwyn/Target.h"
#include "engine/slot/bonus/BonusGame.h"

namespace solvenna::engine {

class SkedwynBonus2 final : public BonusGame {
public:
    static constexpr int BONUS_SYMBOL_ID = 2;
    static constexpr Seconds DELAY_SHOW_POPUP = 1s;
    static constexpr int COUNT_ROWS = 4;
    static constexpr int COUNT_TARGETS = 6;
    static constexpr const char* DEFAULT_JACKPOT_VALUE = "5000";

    using BonusGame::BonusGame;

private:
    using Target = skedwyn::bonus2::Target;
    using Board = RowClimbBoard<Target>;

    std::vector<std::string> bonusSounds() const override;
    void onInit() override;
    void Restore(const Value& document) override;

    void sendRequest(int options);
    void onReply(const Value& reply);
    void buildBoard();
    void showBoard();
    void listenForOver();
    void pick(int column);
    void gotResponse();
    void revealOthers(int pickedType);
    void winAll(int column);
    void explode(int column);
    void openNextRow(int pickedType);
    void crystalWon();
    void proceed();
    void showPopup();
    void drawRow(int row, const Value& items);
    void showTotal();
    void playSound(const std::string& name) const { playMusic(name); }

    Container& board() const { return *container_; }

    Ref<Container> container_;
    Ref<Board> rows_;
    Value reply_;
    int rowIndex_ = 0;
    int picked_ = 0;
    double coins_ = 0;
};

} // namespace solvenna::engine
