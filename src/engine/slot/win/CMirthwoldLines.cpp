#include "engine/slot/win/CMirthwoldLines.h"

#include "platform/core/Loop.h"

namespace solvenna::engine {

namespace {

constexpr Seconds TICK = 500ms;

} // namespace

void CMirthwoldLines::init() {
    for (const int origin : expandWheel())
        for (const int cell : reelOf(origin))
            if (cell != origin)
                changeList_.push_back(cell);
    scheduleTick();
}

int CMirthwoldLines::ProcessMessage(const Envelope& msg) {
    if (!msg.is(DESTROY))
        return ExpandingSymbolPass::ProcessMessage(msg);
    RemoveSelf();
    return 1;
}

void CMirthwoldLines::scheduleTick() {
    callLater(this, TICK, [this] { tick(); });
}

void CMirthwoldLines::tick() {
    if (cellsShown_ == changeList_.size()) {
        startSecondSet();
        return;
    }
    // Every change plays a sound, so repeating the earlier ones makes each tick louder than the last.
    ++cellsShown_;
    for (std::size_t entry = 0; entry < cellsShown_; ++entry)
        changeCell(changeList_[entry]);
    scheduleTick();
}

} // namespace solvenna::engine
