// Hextraly's berries. An intro table slides in; after the start ten berries wait on the main table. A winning berry
// opens, goes and leaves its amount counting up in its place; a losing one (exactly -1) stays on its losing face. When
// an answer says finish, the berries left open in turn and a result table pays the answer's win. A pick game that
// numbers its requests itself, one up for each, and reads its answer's items on its own terms.
#pragma once

#include "engine/games/bonus/pick/PickGame.h"
#include "engine/games/bonus/pick/hextraly/Berry.h"
#include "engine/slot/bonus/NumberAnimation.h"

#include <map>

namespace solvenna::engine {

class HextralyBonus2 final : public PickGame {
public:
    static constexpr double LOSING_VALUE = -1;
    static constexpr double POPUP_H_OFFSET = 500;
    static constexpr Seconds TIME_POPUP = 0.5s;
    static constexpr Seconds TIME_WIN_TICKING = 2s;
    static constexpr Seconds DELAY_SHOW_OTHERS = 1s;
    static constexpr Seconds DELAY_SHOW_RESULT = 4s;
    static constexpr double AMOUNT_DROP = 40;
    static constexpr Seconds TIME_AMOUNT_DROP = 0.3s;
    static constexpr Seconds TIME_AMOUNT_COUNT = 1s;
    static constexpr double BACKGROUND_VOLUME = 0.5;

    using PickGame::PickGame;

private:
    struct Item {
        double value = 0;
        bool selected = false;
    };

    std::vector<std::string> bonusSounds() const override;
    void onInit() override;
    void Restore(const Value& document) override;
    int nextStep(const Value& /*answer*/) const override { return step + 1; }

    void initChilds();
    void showPopUpTable();
    void showMainBonus();
    void addListeners();
    void removeList();
    void mouseClick(hextraly::Berry& berry);
    void onReceiveData(const Value& answer);
    void showWinItem(bool restoring);
    void showAllElements();
    void toFinishPopUp();
    void slideIn(Container& table, Callback then = {});

    static std::map<int, Item> itemsOf(const Value& result);
    Clip& amountOf(int number) const;
    BitmapTextField& amountText(int number);
    hextraly::Berry* berry(int number) const;
    std::string clickSound() const;

    Ref<Container> introTable_;
    Ref<Container> mainTable_;
    Ref<Container> outroTable_;
    Ref<Container> container_;
    std::vector<Ref<hextraly::Berry>> berries_;
    int selectedItem_ = 0;
    int finishL_ = 0;
    std::map<int, Item> allItems_;
    double curBalance_ = NOT_A_NUMBER;
    double allWin_ = 0;
};

} // namespace solvenna::engine
