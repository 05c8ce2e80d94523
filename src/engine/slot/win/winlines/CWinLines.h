// All the wins of one spin, ready for showing. It is built in two goes: the constructor decides what each cell is to
// play, and `onAnimationLoaded` builds that once the art is there.
#pragma once

#include "engine/basecore/utils/CMatrix.h"
#include "engine/slot/win/winanimation/CWheelsAccessor.h"
#include "engine/slot/win/winlines/CWinLinesContainer.h"

namespace solvenna::engine {

class IWinAniDefiner;

class CWinLines final : public Object {
public:
    /// By row and reel; empty where no line passes.
    using CellMatrix = CMatrix<Ref<CWinAniGroupStat>>;

    CWinLines(Weak<IWinLineSwitcher> switcher, CWinLineStats stats, const IWheelsAccessor& wheels,
              IWinAniDefiner& definer, IWinAniCreator& creator);

    void onAnimationLoaded();

    CWinLinesContainer& GetLines() { return lines_; }
    CWinLinesContainer& GetScatter() { return scatter_; }
    const IWheelsAccessor& WheelsAccessor() const { return *wheels_; }
    /// Empty after `onAnimationLoaded`.
    const CellMatrix& mtx() const { return mtx_; }

    void HideAll();
    void ResetAll();
    void Remove();

private:
    void pushLine(const CWinLineStat& stat, IWinAniDefiner& definer);
    std::vector<CWinAniDef> defineCell(const CWinLineStat& stat, int reel, IWinAniDefiner& definer) const;
    void pushCell(CWinLine& line, const CWinAniDef& def, bool baseSymbol);

    Weak<IWinLineSwitcher> switcher_;
    Ref<const IWheelsAccessor> wheels_;
    Ref<IWinAniCreator> creator_;
    CellMatrix mtx_;
    CWinLinesContainer lines_;
    CWinLinesContainer scatter_;
};

} // namespace solvenna::engine
