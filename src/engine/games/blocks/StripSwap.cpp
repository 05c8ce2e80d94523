#include "engine/games/blocks/StripSwap.h"

#include "engine/basecore/CModule.h"
#include "engine/slot/bonus/IBaseGame.h"
#include "engine/slot/messages/SlotReelsMessages.h"

namespace solvenna::engine {

StripSwap::StripSwap(CModule& feature)
    : send_([&feature](const Envelope& msg) { return feature.SendMessageExclude(msg); }) {}

StripSwap::StripSwap(IBaseGame& host) : send_([&host](const Envelope& msg) { return host.sendMessageExclude(msg); }) {}

void StripSwap::swap(int from, int to) {
    swaps_.push_back({from, to});
    send_(Envelope{SlotMoverMessages::CHANGE_REEL_SYMBOLS, SymbolSwap{from, to}});
}

bool StripSwap::keepAcross(const Envelope& msg) {
    if (!msg.is(SlotMoverMessages::CHANGE_MOVER_TYPE))
        return false;
    // A swap sent from here may make a mover report again; walk by index, as the list may grow meanwhile.
    for (std::size_t i = 0; i < swaps_.size(); ++i)
        send_(Envelope{SlotMoverMessages::CHANGE_REEL_SYMBOLS, SymbolSwap{swaps_[i]}});
    return true;
}

bool StripSwap::skip(const std::vector<int>& symbols) const {
    return send_(Envelope{SlotReelsMessages::ADD_SKIP_SYMBOLS, symbols}) != 0;
}

} // namespace solvenna::engine
