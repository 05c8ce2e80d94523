/*
 * Keeps winning lines in showing order and passes work on to one of them by index or to the whole
 * list.
 */
#include "engine/slot/win/winlines/CWinLinesContainer.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <set>

namespace solvenna::engine {

void CWinLinesContainer::Push(CWinLine& line, bool showFirst) {
    // Repeated pushes with showFirst come out reversed: A, then B, gives B, A.
    lines_.emplace(showFirst ? lines_.begin() : lines_.end(), line);
}

CWinLine& CWinLinesContainer::line(int index) const {
    return *at(lines_, index, "the winning lines");
}

void CWinLinesContainer::ShowLine(int index) {
    line(index).ShowAnis();
    line(index).ShowHilights();
}

void CWinLinesContainer::ShowAllAnis() {
    forEach(&CWinLine::SetWinAniListener);
    std::set<std::pair<int, int>> cellsTaken;
    for (const Ref<CWinLine>& each : lines_) {
        for (const auto& ani : each->getWinAnis()) {
            // Lines that cross share a cell. The pair of slot and position is taken once, so the
            // earliest line's animation plays there and later ones are skipped.
            if (!cellsTaken.emplace(ani->slotId(), ani->GetPos()).second)
                continue;
            ani->Play(true);
            ani->ToTopLayer(true);
        }
    }
}

bool CWinLinesContainer::willSignal() const {
    // False when there are no lines.
    return std::ranges::any_of(lines_, [](const Ref<CWinLine>& each) { return each->willSignal(); });
}

void CWinLinesContainer::Remove() {
    forEach(&CWinLine::Remove);
    lines_.clear();
}

} // namespace solvenna::engine
