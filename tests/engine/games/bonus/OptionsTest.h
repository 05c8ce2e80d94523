// What the tests of the games in test/options/config share: the configuration, and the symbols that a game asks the
// spinning reels to leave out.
#pragma once

#include "engine/slot/messages/SlotReelsMessages.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {

class OptionsTest : public BonusTest {
protected:
    static constexpr const char* CONFIG = "test/options/config";

    /// Once the slot has started: keeps each list of symbols to skip.
    void listenForSkips() {
        spy().onMessage = [this](const Envelope& msg) {
            if (const auto* skipped = msg.as(engine::SlotReelsMessages::ADD_SKIP_SYMBOLS))
                skips.push_back(*skipped);
            return 0;
        };
    }

    std::vector<std::vector<int>> skips;
};

} // namespace solvenna::test
