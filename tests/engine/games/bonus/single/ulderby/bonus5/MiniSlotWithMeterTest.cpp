// The mini slot and the counter of its coins in one slot: the full counter starts the mini slot, which counts its
// coins down on the counter pull by pull, and the counter starts again once the bonus has ended.
#include "engine/games/MiniSlotMeterArt.h"
#include "engine/games/bonus/OptionsTest.h"
#include "engine/games/features/collect/minislot/CollectMiniSlotFeature.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"

namespace solvenna::test {
namespace {

using namespace engine;

constexpr int MINI_SLOT = 5;
constexpr int PULLS = 5;

Value feature(const char* text) {
    return Value::object({{"feature", text}});
}

class MiniSlotWithMeterTest : public OptionsTest {
protected:
    MiniSlotWithMeterTest() {
        addSounds({"bonusbg", "intro", "outro", "win", "jackpot", "slotSpin", "slotStop", "power", "horn"});
    }

    /// The options slot with the counter beside the charge gauge, and its mini slot under the id that the counter
    /// starts.
    void open() {
        for (const auto& [name, art] : {std::pair{"CollectMiniSlotFeature", COUNTER_ART},
                                        {"CollectEmptySpinsFeature", GAUGE_ART},
                                        {"popupCollect", POPUP_ART},
                                        {"popupCollectAlt", POPUP_ART}})
            addAsset(name, art);
        editGame([](const Xml& game) {
            for (const Xml& entry : game["bonus_games"].children("game"))
                if (entry.attribute("class_name").text() == "UlderbyBonus5")
                    entry.setAttribute("id", MINI_SLOT);
        });
        patchReply("bets", feature("40;50;0;50"));
        start(CONFIG);
    }

    std::string coins() {
        return findModule<CollectMiniSlotFeature>()->childAt<Clip>(0).child<TextField>("txtCount").text();
    }
};

TEST_F(MiniSlotWithMeterTest, TheFullCounterStartsTheMiniSlotWhosePullsCountItDown) {
    open();
    EXPECT_EQ(coins(), "40");
    scriptSpin({.bonusId = MINI_SLOT, .extra = feature("50;50;0;50")});
    for (int pull = 1; pull <= PULLS; ++pull) {
        const bool last = pull == PULLS;
        Value data = R"({"w": [1, 2, 3], "win": 0})"_value;
        if (last)
            data.set("summ", 0);
        answer(Value::object({{"data", data}}));
    }
    enterBonus();
    EXPECT_EQ(coins(), "50");
    runFor(1.5s);
    press("mcIntro.btnStart");
    for (int pull = 1; pull <= PULLS; ++pull) {
        SCOPED_TRACE(pull);
        press("mcLever");
        waitFor([&] { return coins() == std::to_string(50 - 10 * pull); }, "the coins left on the counter", 10s);
        runFor(1.5s);
    }
    EXPECT_THAT(choicesSent(), testing::ElementsAre("1@1", "1@2", "1@3", "1@4", "1@5"));
    press("mcOutro.btnCollect");
    waitForExit();
    EXPECT_EQ(coins(), "0") << "the bonus has spent the counter";
    scriptSpin({.extra = feature("3;50;0;50")});
    spin();
    EXPECT_EQ(coins(), "3");
    expectSettled();
}

} // namespace
} // namespace solvenna::test
