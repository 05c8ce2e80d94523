// Fraskolt's mushrooms: twelve closed items, three picks a round. After the third pick of a round the player collects
// the bonus win or plays another round on the items still closed, up to four rounds; the fourth collects by itself.
// Every pick is a request whose reply names the value under the item and the win so far.
#pragma once

#include "engine/slot/bonus/BonusGame.h"

#include <map>

namespace solvenna::engine {

class NumberAnimation;

class FraskoltBonus2 final : public BonusGame {
public:
    static constexpr int COUNT_ITEMS = 12;
    static constexpr int PICKS_PER_ROUND = 3;
    /// The first round and the three further ones.
    static constexpr int allNumberOfGame = 4;
    static constexpr int PARAM_COLLECT = 1;
    static constexpr int PARAM_PICK_ANOTHER = 2;
    static constexpr int STEP_COLLECT_OR_PICK_ANOTHER = 4;

    using BonusGame::BonusGame;

    /// From 1 the whole part with "," between thousands, below it two decimals: "1,234", "5", "0.50".
    static std::string itemValueText(double value);
    /// How many of a resumed board's picks lie in rounds that are over, and so are grey.
    static int greyedOnRestore(int step, int picks);

private:
    std::vector<std::string> bonusSounds() const override;
    void onInit() override;
    void Restore(const Value& document) override;

    void setUpBoard(bool fresh);
    void setUpItem(int number);
    void watchTable();
    void playIntro();
    void onIntroEnd();
    void onItemsShown();

    void pick(int number);
    void onPicked(const Value& answer);
    void offerDecision(const std::string& winText);
    void collect();
    void pickAnother();
    void onAnotherRound();
    void sendCollect();
    void onCollected(const Value& answer);
    void exit();

    void fadeButtons(bool in);
    void hideDecision();
    void setBlocked(bool blocked);
    void showValue(int number, const std::string& text);
    void greyValue(int number);
    void showBonusWin(double sum);
    void hideMarker();
    void openAccount();
    void keepAccount(const Value& answer);

    Clip& board() const;
    Clip& item(int number) const;
    DisplayObject& button(int number) const;
    Clip& table() const;

    int picksInRound_ = 0;
    int furtherRounds_ = 0;
    int lastPicked_ = 0;
    bool watchingTable_ = true;
    bool introStarted_ = false;
    std::vector<int> opened_;
    std::map<int, Ref<BitmapTextField>> valueTexts_;
    std::vector<Ref<Clip>> highlights_;
    int frameCounter_ = 0;
    NumberAnimation* countUp_ = nullptr;
};

} // namespace solvenna::engine
