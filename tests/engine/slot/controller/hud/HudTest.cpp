/*
 * Drives a whole game for the HUD's tests, from the start through presses to the final comparison
 * of balances. Presses run as events of the simulated loop, and waiting moves its time on. Spins
 * must be queued before the press that sends them.
 */
#include "engine/slot/controller/hud/HudTest.h"

#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/text/MoneyFormatter.h"

namespace solvenna::test {

void HudTest::play(const std::string& config) {
    start(config);
    runUntilIdle();
}

void HudTest::expectSpins(std::string_view outcome, int count, const Value& patch) {
    for (int spin = 0; spin < count; ++spin) {
        // Queues one outcome and one patch per spin, so the two stay paired.
        standIn().forceOutcome(outcome);
        silenceNextSpin(patch);
    }
}

void HudTest::silenceNextSpin(Value patch) {
    // Null overrides these fields in the reply, even those the caller's patch has set. The patch
    // is a copy, so the caller's own stays as it was.
    for (const char* notice : {"badges", "coupon", "wt"})
        patch.set(notice, nullptr);
    patchReply("spin", patch, 200ms);
}

Value HudTest::addBonus(std::string_view type) {
    editGame([entry = concat(R"(<game id="77" is_skip_all="true" type=")", type, "\"/>")](const Xml& game) {
        game["bonus_games"].append(Xml::parse(entry));
    });
    return R"({"bonus": {"guid": "k", "hash": "77"}})"_value;
}

void HudTest::input(const std::function<void(Stage&)>& action) {
    sim().loop().runEvent([&] { action(sim().stage()); });
}

void HudTest::tapReels() {
    input([](Stage& stage) { stage.tap(REELS_CENTER); });
}

void HudTest::pressSpace() {
    input([](Stage& stage) {
        stage.pressKey(keys::SPACE);
        stage.releaseKey(keys::SPACE);
    });
}

void HudTest::openTable(std::string_view button) {
    tap(button);
    runFor(1.1s);
}

void HudTest::waitForState(std::string_view name) {
    waitFor([&] { return state() == name; }, name);
}

void HudTest::expectServersBalance() {
    runFor(8s);
    EXPECT_THAT(text("TxtBalance"), testing::EndsWith(MoneyFormatter::getFull(standIn().balance())));
    EXPECT_EQ(eventsOf("BALANCE_UPDATE").back(), toFixed(standIn().balance(), 2));
}

} // namespace solvenna::test
