// The wins of one kind, lines or scatters, in the order of their showing.
#pragma once

#include "engine/slot/win/winlines/CWinLine.h"

namespace solvenna::engine {

class CWinLinesContainer {
public:
    void Push(CWinLine& line, bool showFirst = false);
    int GetCount() const { return static_cast<int>(lines_.size()); }
    const std::vector<Ref<CWinLine>>& getLines() const { return lines_; }
    /// Throws for an index that is out of range, as does everything below that takes one.
    CWinLine& line(int index) const;
    const CWinLineStat& GetWinLineStat(int index) const { return line(index).GetWinLineStat(); }
    std::vector<std::string> GetSoundsNames(int index) const { return line(index).GetSoundsNames(); }

    void ShowLine(int index);
    void ShowHilights(int index) { line(index).ShowHilights(); }
    /// Plays one animation in each winning cell.
    void ShowAllAnis();
    void FillRects(int index, std::vector<Rect>& rects) const { line(index).FillRects(rects); }

    // On every line.
    void Complete() { forEach(&CWinLine::Complete); }
    void CreateHilights(IWinAniCreator& creator) { forEach(&CWinLine::CreateHilights, creator); }
    void ShowAllHilights() { forEach(&CWinLine::ShowHilights); }
    void HideAllHilights() { forEach(&CWinLine::HideHilights); }
    void Hide() { forEach(&CWinLine::Hide); }
    void Reset() { forEach(&CWinLine::Reset); }
    void setFastShow(bool fast) { forEach(&CWinLine::setFastShow, fast); }
    void setIntroShow(bool intro) { forEach(&CWinLine::setIntroShow, intro); }
    void FillAllRects(std::vector<Rect>& rects) const { forEach(&CWinLine::FillRects, rects); }
    bool willSignal() const;
    void Remove();

private:
    template <class Method, class... Args>
    void forEach(Method method, Args&... args) const {
        for (const Ref<CWinLine>& each : lines_)
            ((*each).*method)(args...);
    }

    std::vector<Ref<CWinLine>> lines_;
};

} // namespace solvenna::engine
