// One win on show: its cells' animations, which it shares with other lines, and its own frames around them.
#pragma once

#include "engine/slot/win/winani/CWinAniGroupStat.h"
#include "engine/slot/win/winlines/CWinLineStats.h"

namespace solvenna {
class Clip;
}

namespace solvenna::engine {

class CWinLine final : public Object, public IWinAniListener {
public:
    using Anis = std::vector<Ref<CWinAniGroupItem>>;

    CWinLine(Weak<IWinLineSwitcher> switcher, CWinLineStat stat);

    /// Notes a cell; `baseSymbol` when it shows the symbol that pays.
    void Push(CWinAniGroupStat& cell, std::string id, bool baseSymbol);
    /// Takes the noted cells' animations, once these have been built.
    void Complete();
    void CreateHilights(IWinAniCreator& creator);

    const CWinLineStat& GetWinLineStat() const { return stat_; }
    const Anis& getWinAnis() const { return winAnis_; }
    const std::vector<Ref<Clip>>& getHilights() const { return hilights_; }

    void ShowAnis();
    void ShowHilights() { setHilightsVisible(true); }
    void HideHilights() { setHilightsVisible(false); }
    /// The animations play on, under the pay lines.
    void Hide();
    void Reset();
    /// From now on the animations of the paying symbol report to this line.
    void SetWinAniListener();
    void setFastShow(bool fast);
    void setIntroShow(bool intro);
    /// One of its animations will come to ask for the next line.
    bool willSignal() const;

    std::vector<std::string> GetSoundsNames() const;
    /// Appends what is to be cut out of the pay lines.
    void FillRects(std::vector<Rect>& rects) const;
    void Remove();

    void OnNextLine() override;
    void OnRemoveWinAni() override {}
    void OnNextAni() override;

private:
    struct PendingCell {
        Ref<CWinAniGroupStat> cell;
        std::string id;
        bool baseSymbol;
    };

    void setHilightsVisible(bool visible);

    Weak<IWinLineSwitcher> switcher_;
    CWinLineStat stat_;
    std::vector<PendingCell> pending_;
    /// Keeps the cells' groups alive: their items know them only weakly.
    std::vector<Ref<CWinAniGroup>> groups_;
    Anis winAnis_;
    Anis baseSymbols_;
    Anis specSymbols_;
    std::vector<Ref<Clip>> hilights_;
    bool firstTime_ = true;
};

} // namespace solvenna::engine
