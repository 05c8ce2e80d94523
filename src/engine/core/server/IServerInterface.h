// What game code asks of the session with the game server. Amounts are in currency units; NaN is "not told yet".
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Time.h"

#include <string>
#include <vector>

namespace solvenna::engine {

/// A paytable row that the last spin paid.
struct TableWinEntry {
    int Card = 0;
    int Count = 0;
    int Wild = 0;
};

class IServerInterface : public Object {
public:
    /// Both log in and fetch the balance. `onComplete` may be empty, and belongs to whoever disposes of the session.
    virtual void InitByLogin(const std::string& login, const std::string& password, Callback onComplete) = 0;
    virtual void InitByKey(const std::string& key, Callback onComplete) = 0;

    virtual const std::vector<TableWinEntry>& GetTableWin() const = 0;
    virtual void SetTableWin(std::vector<TableWinEntry> table) = 0;

    /// The bets for one line that the server offers, lowest first.
    virtual const std::vector<double>& GetBets() const = 0;
    /// What one spin costs.
    virtual double GetFullBet() const = 0;
    virtual double GetCurrentBet() const = 0;
    virtual void SetCurrentBet(double bet) = 0;
    virtual void SetAllLines() = 0;

    virtual int GetLastMul() const = 0;
    virtual const std::vector<double>& GetMultiply() const = 0;
    virtual double GetCurrentMultiply() const = 0;
    virtual void SetMultiply(double value) = 0;

    virtual double GetBalance() const = 0;
    virtual void SetBalance(double value) = 0;
    virtual double GetBalanceWithoutBets() const = 0;
    virtual double GetWin() const = 0;
    virtual void SetWin(double value) = 0;
    virtual double GetJackpotWin() const = 0;
    virtual double GetJackpot() const = 0;
    virtual void SetJackpot(double value) = 0;

    /// "" while there is no session key.
    virtual const std::string& GetKey() const = 0;
    virtual void ResetKey() = 0;

    /// Cancels the requests and the callbacks that are pending.
    virtual void dispose() = 0;

    /// The step that a restored bonus had reached.
    int lastStep = 0;
};

} // namespace solvenna::engine
