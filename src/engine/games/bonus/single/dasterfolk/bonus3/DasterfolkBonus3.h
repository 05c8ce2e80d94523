// Dasterfolk's pumpkin patch: a board of hidden prizes and three characters that count the picks left, the coins and
// the coin multiplier. Each pick opens a target, whose icon flies to the character that counts it; when a reply says
// that the bonus is over, the rest opens too, and 3 s later a pop-up pays the server's win.
#pragma once

#include "engine/games/bonus/single/dasterfolk/bonus3/CharacterAnimation.h"
#include "engine/games/bonus/single/dasterfolk/bonus3/Target.h"
#include "engine/slot/bonus/BonusGame.h"

#include <array>

namespace solvenna::engine {

class BonusOutro;
class SimpleWinText;

class DasterfolkBonus3 final : public BonusGame {
public:
    static constexpr Seconds DELAY_SHOW_POPUP = 3s;
    static constexpr int MAX_CHARACTERS = 4;
    /// Where each kind's icon flies, in the board's coordinates, by the kind's place.
    static const std::array<Point, 3> TARGET_COORDINATES;

    using BonusGame::BonusGame;
    ~DasterfolkBonus3() override;

    void update() override;

private:
    using Target = dasterfolk::bonus3::Target;
    using WinType = dasterfolk::bonus3::WinType;

    std::vector<std::string> bonusSounds() const override;
    void onInit() override;
    void Restore(const Value& document) override;

    void sendRequest(int options);
    void onOpeningReply(const Value& reply);
    void makeBoard(const Value& reply);
    void pick(int index);
    void gotResponse(const Value& reply);
    void flyIcon(const WinType& type);
    void onFlyComplete(const WinType* type, const Ref<Clip>& icon);
    void showOther();
    void proceed();
    void showPopup();

    double valueOf(const Value& entry, const WinType& type) const;
    std::string coinsText(const Value& data) const;

    Ref<Clip> board_;
    Ref<Container> flightLayer_;
    Ref<BonusOutro> outro_;
    Ref<SimpleWinText> totalWin_;
    std::vector<Ref<Target>> targets_;
    std::vector<Ref<dasterfolk::bonus3::CharacterAnimation>> characters_;
    int selected_ = -1;
    int lines_ = 1;
    Value reply_;
};

} // namespace solvenna::engine
