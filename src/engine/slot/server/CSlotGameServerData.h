// The slot's side of the session: the active lines, and the last spin's window, wins and bonus.
//
// Features edit these lists in place and each reply replaces them: keep copies, not references, across events.
// A list that the reply lacked is empty, and so is the text of an id or a key.
#pragma once

#include "engine/core/server/CServerInterface.h"
#include "engine/slot/vo/CWinAniDef.h"
#include "engine/slot/vo/WinEntry.h"

namespace solvenna::engine {

class CSlotGameServerData : public CServerInterface {
public:
    CSlotGameServerData(CCasinoShared& shared, ICasinoConnection& connection, ErrorHandler onInternalError,
                        int lines = 0);

    /// Makes lines 1 to `line` active. Without `force`, choosing the highest active line switches it off.
    void SwitchLine(int line, bool force);
    void NextLine(bool isCycle);
    void PrevLine();
    void SetAllLines() override { LinesCount = MaxLines; }
    /// For each line, whether it is active.
    std::vector<bool> GetLines() const;
    int GetLinesCount() const { return LinesCount; }
    int GetMaxLines() const { return MaxLines; }
    double GetFullBet() const override { return LinesCount * CurrentBet; }

    /// The symbols in the window, at reel * rows + row.
    std::vector<int>& GetWheel() { return Wheel; }
    void SetWheel(std::vector<int> wheel) { Wheel = std::move(wheel); }
    WinEntries& GetWinPosition() { return WinPosition; }
    void SetWinPosition(WinEntries entries) { WinPosition = std::move(entries); }
    WinEntries& GetBonusPosition() { return BonusPosition; }
    void SetBonusPosition(WinEntries entries) { BonusPosition = std::move(entries); }
    /// The second set of wins, which follows an expanding symbol.
    WinEntries& GetPseudo() { return Pseudo; }
    void ResetPseudo() { Pseudo.clear(); }
    /// Makes the second set, if there is one, the wins to show: one entry for each line.
    void SwitchWinPosition();
    std::vector<CascadeStep>& GetRecursionWin() { return RecursionWin; }
    /// The reply brought a cascade list, even an empty one.
    bool HasRecursionWin() const { return HasRecursion; }
    int GetExtraWild() const { return ExtraWild; }
    int GetExtraScatter() const { return ExtraScatter; }

    bool HasBigWin() const { return BigWin; }
    const std::string& GetBigWinType() const { return BigWinType; }
    bool GetBigWinDouble() const { return BigWinDouble; }
    int GetSelectedRow() const { return SelectedRow; }

    std::string GetBonusId() const { return BonusId; }
    void SetBonusId(std::string id) { BonusId = std::move(id); }
    std::string GetBonusKey() const { return BonusKey; }
    void SetBonusKey(std::string key) { BonusKey = std::move(key); }
    std::string GetBonusOptions() const { return BonusOptions; }
    void SetBonusOptions(std::string options) { BonusOptions = std::move(options); }
    void ResetBonus();

    int GetAutoStart() const { return AutoStart; }
    void SetAutoStart(int spins) { AutoStart = spins; }
    void SetFreeSpinCounter(int spins) { FreeSpinsCounter = spins; }
    double GetFreeSpinsTotalWin() const { return FreeSpinsTotalWin; }
    void SetFreeSpinsTotalWin(double total) { FreeSpinsTotalWin = total; }

    /// The animations that a feature adds to the wins: an entry for each of `GetWinPosition`, or none at all.
    std::vector<FeatureAnis> FeatureWinPosition;

protected:
    int MaxLines;
    int LinesCount;
    int AutoStart = 0;
    std::vector<int> Wheel;
    std::string BonusId;
    std::string BonusKey;
    std::string BonusOptions;
    int ExtraWild = 0;
    int ExtraScatter = 0;
    WinEntries WinPosition;
    WinEntries BonusPosition;
    WinEntries Pseudo;
    std::vector<CascadeStep> RecursionWin;
    bool HasRecursion = false;
    double FreeSpinsTotalWin = 0;
    bool BigWin = false;
    std::string BigWinType;
    bool BigWinDouble = false;
    int SelectedRow = 1;
};

} // namespace solvenna::engine
