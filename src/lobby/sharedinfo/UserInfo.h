// The player's account as the lobby server last reported it. Changes are announced with USER_INFO_UPDATE.
#pragma once

#include "engine/shared/BalanceVersion.h"
#include "lobby/Framework.h"
#include "lobby/sharedinfo/Prices.h"
#include "platform/core/Value.h"

namespace solvenna::lobby {

class UserInfo : public Module {
public:
    static constexpr std::string_view currency = "$";
    static constexpr std::string_view currencyName = "USD";

    void init() override;

    /// Whether a result can be read into the account: an object whose numbers are numbers and whose lists are lists.
    /// Members that are left out are read as 0 or empty.
    static bool canRead(const Value& result);
    /// Takes the result of a full account reply, whose request went out when the balance version was `asked`. Its
    /// balance is taken only if it is the newest (BalanceVersion), or if there is none yet; the answer says whether it
    /// was the newest.
    bool setValues(const Value& result, int asked = balanceVersion());
    /// Takes the result of a short one, in the same way.
    bool setSecondValues(const Value& result, int asked = balanceVersion());

    double Balance() const { return balance_; }
    /// To note when a request that brings a balance goes out: BalanceVersion counts the balances of the lobby's replies
    /// and the game's.
    static int balanceVersion() { return engine::BalanceVersion::current().now(); }
    /// Whether a reply to a request that went out at `asked` brings the newest balance.
    static bool isNewestBalance(int asked) { return engine::BalanceVersion::current().isNewest(asked); }
    /// The version at which the balance held was taken from a reply; the game's shown balance leaves it.
    int balanceTakenAt() const { return balanceTakenAt_; }
    int Level() const { return level_; }
    double Exp() const { return exp_; }
    int WheelSpins() const { return wheelSpins_; }
    const std::string& firstName() const { return firstName_; }

    /// Each announces itself, even if the value stays the same. `setBalance` takes a balance that a reply of the
    /// lobby's has brought; `showBalance` the running game's shown one, which the game's own replies brought.
    void setBalance(double balance);
    void showBalance(double balance);
    void setLevel(int level);
    void setExp(double experience);
    void setWheelSpins(int spins);
    void setFirstName(std::string name);

    int Vip = 0;
    double NextLevelExp = NOT_A_NUMBER;
    double PrevLevelExp = NOT_A_NUMBER;
    double MaxBet = NOT_A_NUMBER;
    double MaxBetNext = NOT_A_NUMBER;
    double LevelUpReward = NOT_A_NUMBER;
    /// Seconds until the daily game.
    int DailyBonus = 0;
    Value Gifts;
    int GiftsCount = 0;

    /// Records of `nm`, `lv`, `exp` and `gift` (seconds until the next gift, counted down here), by social id.
    Value Friends;
    int NumOfFriends = 0;
    /// Seconds between two gifts to one friend.
    int GiftPeriod = 0;

    /// Seconds until the hourly bonus.
    double Bonustime = NOT_A_NUMBER;
    double BonusFull = NOT_A_NUMBER;
    double BonusCollected = NOT_A_NUMBER;
    /// The value of `BonusCollected` at which the mega bonus is offered.
    double Bonusmore = NOT_A_NUMBER;
    double Bonusreward = NOT_A_NUMBER;
    double Bonuscurrent = NOT_A_NUMBER;
    double Bonusperiod = NOT_A_NUMBER;
    double Bonussmall = NOT_A_NUMBER;

    bool FirstCome = false;
    Value Games;
    Value Special;
    /// The ids of games that are open whatever the level.
    std::vector<std::string> OpenGames;
    bool OpenAll = false;
    Value GamesData;
    std::string GamesSkinURL;

    std::string userDBID = "-";
    std::string versionIPhone;
    std::string versionIPad;
    std::string versionPhoneAndroid;
    std::string versionPadAndroid;

    /// The first reply that has a list fixes its prices; later ones change only what each price buys.
    std::vector<CoinsPriceVO> mainPriceList;
    std::vector<PromoVO> promoList;
    std::vector<WheelPriceVO> rotationsPriceList;

    /// Empty without a social login.
    std::string facebookID;
    std::string userFullName;

private:
    void onMessage(const Envelope& msg);
    void announce(bool partial) const;

    void readCommon(const Value& result, bool withBalance);
    void takeBalance(double balance);
    void readBonus(const Value& result);
    void readGames(const Value& result);
    void readPromotions(const Value& promotions, const Value& prices);
    void countCooldownsDown();
    void startCooldowns(const std::vector<std::string>& ids);

    double balance_ = NOT_A_NUMBER;
    int balanceTakenAt_ = -1;
    int level_ = 0;
    double exp_ = NOT_A_NUMBER;
    int wheelSpins_ = 0;
    std::string firstName_;
};

} // namespace solvenna::lobby
