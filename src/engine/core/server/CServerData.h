// The account as the game server last reported it.
#pragma once

#include "engine/core/components/ScoreInfo.h"
#include "engine/core/server/IServerInterface.h"
#include "platform/core/Value.h"

#include <optional>

namespace solvenna::engine {

// Holds the account's figures in public fields and serves them through the getters and setters of
// IServerInterface. The setters store what they are given, without checks or notice to others.
// CServerInterface derives from this class and writes the balance and level fields directly as
// replies come in. A figure that starts as NOT_A_NUMBER is unknown until something sets it, so
// test for that before comparing or showing it.
class CServerData : public IServerInterface {
public:
    const std::vector<TableWinEntry>& GetTableWin() const override { return TableWin; }
    void SetTableWin(std::vector<TableWinEntry> table) override { TableWin = std::move(table); }
    const std::vector<double>& GetBets() const override { return Bets; }
    double GetCurrentBet() const override { return CurrentBet; }
    void SetCurrentBet(double bet) override { CurrentBet = bet; }
    int GetLastMul() const override { return LastMul; }
    const std::vector<double>& GetMultiply() const override { return Multiply; }
    double GetCurrentMultiply() const override { return CurrentMultiply; }
    // Sets the multiplier in use, not the Multiply list of choices.
    void SetMultiply(double value) override { CurrentMultiply = value; }
    double GetBalance() const override { return Balance; }
    void SetBalance(double value) override { Balance = value; }
    // With a balance of 100 and bets of 15 this gives 85; Balance itself is left as it was. While
    // the balance is unknown, so is the result.
    double GetBalanceWithoutBets() const override { return Balance - AllGamesBet; }
    double GetWin() const override { return Win; }
    void SetWin(double value) override { Win = value; }
    double GetJackpotWin() const override { return JackpotWin; }
    double GetJackpot() const override { return Jackpot; }
    void SetJackpot(double value) override { Jackpot = value; }

    double getFirstWin() const { return FirstWin; }
    /// Normally a text: see FeatureStrings.h.
    Value GetFeatureData() const { return Feature; }
    void SetFeatureData(Value data) { Feature = std::move(data); }
    int GetFreeSpinCounter() const { return FreeSpinsCounter; }

    // Starts at 0, not as unknown, so that the subtraction above yields the full balance until a
    // bet is recorded.
    double AllGamesBet = 0;
    double Balance = NOT_A_NUMBER;
    double Win = NOT_A_NUMBER;
    /// The win of a cascading spin's first step.
    double FirstWin = NOT_A_NUMBER;
    Value Feature;
    int FreeSpinsCounter = 0;

    std::vector<double> Bets;
    double DefaultBet = NOT_A_NUMBER;
    double CurrentBet = NOT_A_NUMBER;
    double LastBet = NOT_A_NUMBER;
    std::vector<double> Multiply;
    double CurrentMultiply = NOT_A_NUMBER;
    int LastMul = 0;

    double Jackpot = 0;
    double JackpotWin = NOT_A_NUMBER;
    std::vector<TableWinEntry> TableWin;
    double ActionWin = 0;
    int ActionType = 0;

    // Empty until a reply brings "score_info"; checkScoreInfo then copies its values into the
    // fields below, so both change together.
    std::optional<ScoreInfo> scoreInfo;
    // 0 means not known yet: going from 0 to 5 does not count as a level gained, going from 5 to 6
    // does.
    int Level = 0;
    double Experience = 0;
    double NextLevel = 0;
    double PrevLevel = 0;
    double LevelReward = 0;
    double NextLevelReward = 0;
    int SpecialBonus = 0;
    double SpecialBonusReward = 0;

    /// The names of the badges that the last spin earned, joined by commas.
    std::string Badges;
    std::string WinType;
};

} // namespace solvenna::engine
