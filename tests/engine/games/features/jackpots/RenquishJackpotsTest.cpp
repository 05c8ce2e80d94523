// Renquish's jackpots against the stand-in's rules: the plaques with their last winners, and the Wheel of Fortune from
// the spin that wins it to the coins in the balance and the player's name on a plaque.
#include "devserver/People.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

constexpr const char* RENQUISH = "games/renquish/config";
constexpr const char* FEATURE = "RenquishJackpotFeature";

class RenquishJackpotsTest : public BonusTest {
protected:
    std::string plaque(std::string_view panel, std::string_view field) {
        return fieldText(FEATURE, concat(panel, ".mcJackpot.", field));
    }

    void playTheWheel(bool lucky) {
        standIn().forceOutcome("wheel");
        standIn().forceLuck(lucky);
        enterBonus();
        runFor(2s);
        press("mcWheel");
        Clip& container = scene().child<Clip>("mcWheelContainer");
        waitFor([&] { return container.currentFrameLabel().ends_with("_popup_end"); }, "the prize", 40s);
        runFor(1.5s);
    }
};

TEST_F(RenquishJackpotsTest, NamesTheLastWinnersAndPaysTheWheelIntoTheBalance) {
    start(RENQUISH);
    runFor(1s);
    EXPECT_EQ(plaque("mcJackpotMini", "txtValue"), "500");
    EXPECT_EQ(plaque("mcJackpotMaxi", "txtValue"), "2,500");
    EXPECT_EQ(plaque("mcJackpotMini", "txtName"), std::string(devserver::rivals()[0].name));
    EXPECT_EQ(requests(concat("graph/", devserver::rivals()[0].id, "/picture")).size(), 1U);
    screenshot("renquish-plaques");

    // The first sector is the Maxi's, which the bet of a line below 10 steps back from.
    const double betPerLine = BonusGame::serverInterface().GetCurrentBet();
    playTheWheel(true);
    screenshot("renquish-wheel-prize");
    tap("btnCollect");
    waitForExit();
    expectSettled();
    if (betPerLine < 10) {
        EXPECT_EQ(plaque("mcJackpotMaxi", "txtName"), std::string(devserver::rivals()[1].name));
    }
}

TEST_F(RenquishJackpotsTest, AMiniJackpotOfTheWheelPutsThePlayerOnThePlaque) {
    start(RENQUISH);
    standIn().forceOutcome("wheel");
    standIn().forceLuck(false);
    // The last sector pays coins; the mini jackpot is forced by stops instead, through a scripted reply of the
    // stand-in's.
    patchReply(
        "bonus",
        R"({"data": {"position": 3, "name": "You", "pic": "http://127.0.0.1:8437/social/graph/me/picture"}})"_value);
    enterBonus();
    runFor(2s);
    press("mcWheel");
    Clip& container = scene().child<Clip>("mcWheelContainer");
    waitFor([&] { return container.currentFrameLabel() == "jackpot_popup_end"; }, "the jackpot", 40s);
    EXPECT_EQ(container.child<Clip>("mcJackpotType").currentFrame(), 1);
    screenshot("renquish-wheel-jackpot");
    tap("btnCollect");
    waitForExit();
    runFor(3s);
    EXPECT_EQ(plaque("mcJackpotMini", "txtName"), "You");
    expectSettled();
}

} // namespace
} // namespace solvenna::test
