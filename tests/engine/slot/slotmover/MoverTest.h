// The fixture for reel movers without a game around them. The spy stands in for the reels controller.
#pragma once

#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/vo/GameVO.h"
#include "support/engine/ModuleTest.h"

namespace solvenna::test {

class MoverTest : public ModuleTest, protected engine::SlotMoverMessages {
protected:
    using Symbols = std::vector<int>;

    static constexpr int ROWS = 3;
    static constexpr int PITCH = 100;
    static constexpr int SYMBOL_COUNT = 20;

    explicit MoverTest(std::string_view kind);

    static engine::GameVO& game() { return *engine::shared().Game; }
    static engine::GameParams& params() { return game().Params; }

    /// Makes the reels, drawn at y = 0, and their movers. Configure the game first.
    void build(int reels = 1);

    int send(const Envelope& msg) { return spy().updater().SendUpdaterMessage(msg); }
    template <class Payload>
    int send(const Message<Payload>& message, PayloadOf<Payload> payload) {
        return send({message, payload});
    }
    /// Ticks are counted, and reports noted, from here.
    void restartClock();
    void start();
    void stopOn(const Symbols& wheel);
    /// Runs until every reel has reported its stop, and gives the symbols that entered the first reel meanwhile.
    Symbols runToRest();
    Symbols spinTo(const Symbols& wheel);
    /// The symbols that enter the first reel during that many ticks.
    Symbols entering(int ticks);
    /// The reel clip's y after each of that many ticks.
    std::vector<double> track(int ticks, int reel = 0);

    Clip& reelClip(int reel = 0);
    Clip& cell(int number, int reel = 0);
    /// What stands exactly on the rows, judged by where the cells are; 0 where nothing does.
    Symbols shown();
    /// What the movers say stands there.
    Symbols listed();

    /// As "tick MESSAGE payload".
    std::vector<std::string> reports;

private:
    Ref<engine::ICasinoConnection> connection_;
    Ref<Clip> reels_;
    std::int64_t firstFrame_ = 0;
};

} // namespace solvenna::test
