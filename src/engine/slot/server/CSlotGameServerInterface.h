// The slot's client of the game server: it sends the requests and reads the replies into the slot's data. It decides
// nothing but to refuse a spin that the balance does not cover.
//
// Each request takes the owner of its callback. A reply is applied even when that owner has gone.
#pragma once

#include "engine/slot/server/CSlotGameServerData.h"
#include "engine/slot/server/CSlotServerResponseDefine.h"

namespace solvenna::engine {

class GameVO;

class CSlotGameServerInterface : public CSlotGameServerData, public CSlotServerResponseDefine {
public:
    using CSlotGameServerData::CSlotGameServerData;

    /// Takes the bet off the balance and sends the spin; false, with nothing done, if the balance is too low.
    bool sendSpinRequest(Owner owner, Callback onLoaded);
    /// Fetches the feature string again. `onRefused` runs instead of `onEnd` when the server refuses it for want of
    /// money.
    void sendInitRequest(Owner owner, Callback onEnd, Callback onRefused);
    /// The same, for clearing the features.
    void sendClearFeatureRequest(Owner owner, Callback onEnd, Callback onRefused);
    /// Hands the reply to the caller unread, unless the spin in it does not fill the reels. Sends nothing for an owner
    /// that has closed.
    /// `onRefused` runs instead of `onLoaded` when the server refuses the step for want of money.
    void sendBonusRequest(const std::string& bonusKey, int step, int options, Owner owner, ReplyHandler onLoaded,
                          Callback onRefused);
    /// A spin or step that the server refused: it won nothing, and brought no board of its own.
    void endRefusedSpin();
    /// Goes over a connection of its own, so that it cannot displace a spin. The reply is only checked for errors.
    void selectRow(int row);
    void LoadLevelBets(Owner owner, Callback onEnd);

    /// The address and the variables of a bonus step, also for those who send it over their own connection.
    std::string bonusAddress() const;
    UrlVariables bonusParams(const std::string& bonusKey, int step, const Value& options) const;
    /// Keeps the step for the text of a later error report, which names the request that the server refused.
    void recordBonusStep(const UrlVariables& params) const;

    /// Applies a spin reply, or the spin nested in a free-spin, respin or restore reply.
    void ParseSpinNode(Value node);

    /// Takes the feature data of the unfinished bonus, if it has any.
    bool SetRestoredFeatureData();

    /// The highest symbol on the strips. Anything above it is a special symbol.
    int findMaxReelSymbol() const;

    /// By jackpot level, the lowest first.
    const std::vector<double>& jackpotsValue() const { return jackpotsValue_; }
    /// For a bonus game that pays a jackpot. An index beyond the list changes nothing.
    void setJackpotValue(std::size_t index, double value) {
        if (index < jackpotsValue_.size())
            jackpotsValue_[index] = value;
    }
    /// 1 for each level that the last reply reported as won; empty if it did not say.
    std::vector<int>& isWinJackpots() { return isWinJackpots_; }

    /// The reel view tells how many cells it has, so that a spin reply with fewer is refused.
    void setWindowSize(int cells) { windowSize_ = cells; }

protected:
    void LoadAfterBalance() override;

private:
    const GameVO& game() const;
    void onSpinRefused();

    void onBetsReply(const Value& reply);
    void parseBets(const Value& reply);
    void parseUnfinishedBonus(Value reply);
    bool restoresClickMeWindow(const Value& bonus) const;
    void chooseFirstBet();
    double startBet() const;
    void sendGameParams() const;

    /// False, after telling the lobby, if the spin or a step of its cascade lacks symbols.
    bool checkWindows(const Value& node) const;
    void onSpinReply(const Value& reply);
    bool isNewerThanSpin(const Value& reply, double lobbyBalance) const;
    void requestLevelBets();
    void onLevelBetsReply(const Value& reply);

    void resetSpinData();
    void parseWin(const Value& node);
    void parseWinLists(const Value& node);
    void parseBonus(const Value& node);
    void parseJackpots(const Value& node);
    void parseBigWin(const Value& node);
    void parseSelectedRow(const Value& reply);
    void parseFeature(const Value& node);
    WinEntries readWins(const Value& node) const;
    std::vector<CascadeStep> readCascade(const Value& steps) const;

    std::vector<double> jackpotsValue_;
    std::vector<int> isWinJackpots_;
    Ref<ICasinoConnection> selectConnection_;
    int windowSize_ = 0;
    double spinStake_ = 0;
};

/// The running slot game's session. Throws before the login.
CSlotGameServerInterface& slotServer();

} // namespace solvenna::engine
