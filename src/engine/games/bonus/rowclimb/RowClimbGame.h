// Solvenna's two row-climbing games: four rows of six targets, played from the first row up. The server's reply to a
// pick gives the whole row; a won pick adds to the total and opens the next row, and a lost one, or the fourth row,
// ends the game: the rest of the row is revealed, the outro sound plays, and 3 s later a pop-up pays the reply's win.
// The games differ in the reply that they read and in how they write their totals, which is their row of rules.
#pragma once

#include "engine/core/components/WinTexts.h"
#include "engine/games/blocks/BonusOutro.h"
#include "engine/games/bonus/rowclimb/RowClimbBoard.h"
#include "engine/games/bonus/rowclimb/RowTarget.h"
#include "engine/slot/bonus/BonusGame.h"

namespace solvenna::engine {

/// A row as a reply or a saved board gives it.
struct RowItem {
    int column = 0;
    double value = 0;
    int type = 0;
    bool selected = false;
};

/// What the game reads of a reply or of a saved board.
struct RowReply {
    int next = 0;
    std::vector<RowItem> items;
    /// "level1", "level2" and so on.
    Value history;
    /// The total so far, in a saved board.
    double total = 0;
};

struct RowClimbRules {
    RowTargetText text;
    /// The step of a fresh game, which the live row's index trails by as much.
    int firstStep = 0;
};

class RowClimbGame : public BonusGame {
public:
    static constexpr Seconds DELAY_SHOW_POPUP = 3s;
    static constexpr Seconds DELAY_PLAY_LOSE_SOUND = 0.5s;
    static constexpr double BACKGROUND_VOLUME = 0.5;
    static constexpr int COUNT_ROWS = 4;
    static constexpr int COUNT_TARGETS = 6;

    RowClimbGame(Clip& scene, const RowClimbRules& rules);

protected:
    static constexpr const char* TOTAL = "txtTotalWin";

    // The steps that a game does in its own way.

    /// The level reply: the row in `data.level`, its items in its result, the saved total in money.
    virtual RowReply read(const Value& data) const;
    /// An item wins by its value.
    virtual bool won(const RowItem& item) const { return item.value > 0; }
    /// The board's total counts up in money.
    virtual void setUpTotal(Container& container);
    /// What the pop-up shows beside the win: nothing.
    virtual void showCoins(Container& /*popup*/) {}

    /// The items "id1", "id2" and so on, up to the first that is missing.
    static std::vector<RowItem> itemsOf(const Value& entries);

private:
    using Board = RowClimbBoard<RowTarget>;

    std::vector<std::string> bonusSounds() const override { return {"bonusbg", "intro", "outro", "win", "lose"}; }
    void onInit() override;
    void Restore(const Value& document) override;
    void update() override;

    void initBase();
    void onInitContainer();
    /// The row that the step makes live, and the number from 1 of the row that the last reply played.
    int liveRow() const { return step - rules_.firstStep; }
    int playedRowNumber() const { return step - rules_.firstStep; }
    void drawRow(int row, const std::vector<RowItem>& items, int rowNumber);
    void sendRequest(int column);
    void responseRecieved(const Value& answer);
    void showOther();
    void finish();
    void showPopup();
    void showTotal(bool counted);

    const RowClimbRules& rules_;
    Ref<Board> board_;
    Ref<BonusOutro> outro_;
    Ref<SimpleWinText> totalWinCounter_;
    Ref<SimpleWinText> popupWinCounter_;
    int selectedId_ = 0;
    double totalWin_ = 0;
    Value response_;
    RowReply reply_;
};

} // namespace solvenna::engine
