#include "engine/slot/server/CSlotGameServerData.h"

#include <algorithm>

namespace solvenna::engine {

CSlotGameServerData::CSlotGameServerData(CCasinoShared& shared, ICasinoConnection& connection,
                                         ErrorHandler onInternalError, int lines)
    : CServerInterface(shared, connection, std::move(onInternalError)),
      MaxLines(std::max(lines, 0)),
      LinesCount(MaxLines) {}

void CSlotGameServerData::SwitchLine(int line, bool force) {
    if (line < 1 || line > MaxLines)
        return;
    const bool switchesOff = !force && line == LinesCount && line > 1;
    LinesCount = switchesOff ? line - 1 : line;
}

void CSlotGameServerData::NextLine(bool isCycle) {
    SwitchLine(isCycle && LinesCount >= MaxLines ? 1 : LinesCount + 1, true);
}

void CSlotGameServerData::PrevLine() {
    SwitchLine(LinesCount - 1, true);
}

std::vector<bool> CSlotGameServerData::GetLines() const {
    std::vector<bool> lines(LinesCount, true);
    lines.resize(MaxLines, false);
    return lines;
}

void CSlotGameServerData::SwitchWinPosition() {
    if (Pseudo.empty())
        return;
    WinPosition.clear();
    for (const WinEntry& entry : Pseudo)
        if (std::ranges::find(WinPosition, entry.Line, &WinEntry::Line) == WinPosition.end())
            WinPosition.push_back(entry);
}

void CSlotGameServerData::ResetBonus() {
    BonusId.clear();
    BonusKey.clear();
}

} // namespace solvenna::engine
