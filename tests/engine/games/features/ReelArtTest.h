// What the tests of this folder look at: the clips that features lay over the reels, and the sounds they play.
#pragma once

#include "engine/slot/messages/CWinAnimationMessages.h"
#include "probe/StageQuery.h"
#include "support/engine/BonusTest.h"

#include <algorithm>

namespace solvenna::test {

class ReelArtTest : public BonusTest {
protected:
    int shown(std::string_view clip) { return static_cast<int>(sim::findVisible(sim().stage(), clip).size()); }
    /// Of the shown ones, from the bottom.
    double xOfShown(std::string_view clip, int index = 0) {
        return sim::findVisible(sim().stage(), clip).at(index)->x();
    }
    int timesPlayed(std::string_view sound) { return static_cast<int>(std::ranges::count(playedSounds, sound)); }

    /// Notes in `steps` that a held win display is let go, and what `note` adds for a message.
    void followSteps(std::function<void(const Envelope&)> note) {
        spy().onMessage = [this, note = std::move(note)](const Envelope& msg) {
            if (msg.is(engine::CWinAnimationMessages::START_INIT))
                steps.emplace_back("start init");
            note(msg);
            return 0;
        };
    }

    /// The messages that a test follows, in order.
    std::vector<std::string> steps;
};

} // namespace solvenna::test
