// The fixture of the features that freeze symbols through respins under a bonus of their own. It notes the symbols
// that the reels are told to show, the reels that are held, let go and muted, and the reply's symbols as the spin
// reaches `readsWheelAt`.
#pragma once

#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {

class RespinFreezeTest : public BonusTest {
protected:
    static constexpr int RESPINS_LINES = 20;

    void startRecording(const char* config, const std::vector<std::string>& sounds, const MessageId& readsWheelAt) {
        addSounds(sounds);
        start(config);
        spy().onMessage = [this, &readsWheelAt](const Envelope& msg) {
            using namespace engine;
            if (const auto* change = msg.as(SlotReelsMessages::CHANGE_SYMBOL))
                seen.push_back(concat(change->index, "=", change->symbol));
            if (const auto* ignored = msg.as(SlotMoverMessages::IGNORE_SYMBOLS))
                seen.push_back(concat(ignored->rows.empty() ? "release " : "hold ", *ignored->reel));
            if (const auto* silent = msg.as(SlotSoundsMessages::SET_REELS_NO_SOUND))
                seen.push_back(*silent ? concat("mute ", std::get<int>(**silent)) : "sound");
            if (msg.is(readsWheelAt))
                wheels.push_back(slotServer().GetWheel());
            return 0;
        };
    }

    /// Before a start: the game opens inside respins under that bonus, with these cells on the reels.
    void openInRespins(int bonusId, const std::map<int, int>& cells) {
        const Value bonus = Value::object({{"hash", bonusId},
                                           {"guid", "restored"},
                                           {"version", 1},
                                           {"lines", RESPINS_LINES},
                                           {"restore", R"({"counter": 0})"_value}});
        patchReply("bets", Value::object({{"bonus", bonus}, {"wheels", windowOf({.cells = cells})}}));
    }

    /// What has been noted, but for the reels that were held.
    std::vector<std::string> seenButHolds() const {
        std::vector<std::string> rest;
        std::ranges::copy_if(seen, std::back_inserter(rest),
                             [](const std::string& entry) { return !entry.starts_with("hold"); });
        return rest;
    }

    long logLinesEndingWith(std::string_view end) {
        return std::ranges::count_if(logLines(), [end](const std::string& line) { return line.ends_with(end); });
    }

    std::vector<std::string> seen;
    std::vector<std::vector<int>> wheels;
};

} // namespace solvenna::test
