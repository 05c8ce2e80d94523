#include "engine/core/CCasinoSounds.h"
#include "engine/games/slotgame/controller/CSlotSoundsController.h"
#include "engine/games/slotgame/slotmover/SlotMoverMessages.h"
#include "platform/core/Strings.h"
#include "support/engine/SlotTest.h"

#include <gmock/gmock.h>

namespace solvenna::test {

using namespace engine;
using namespace testing;

namespace {

using Sounds = CSlotSoundsController;

class SlotResult : public SlotTest {
protected:
    /// The types of the events that open a window of the lobby.
    std::vector<std::string> notices() const {
        // Types come in this fixed order, each repeated as often as it was sent, so a comparison
        // shows which events came and how many, but not their order in time.
        std::vector<std::string> types;
        for (const char* type : {"BIG_WIN", "MEGA_WIN", "EXTRA_WIN", "COUPONS", "BADGES"})
            types.insert(types.end(), eventsOf(type).size(), type);
        return types;
    }
};

TEST_F(SlotResult, TheWinIsHeldExactlyWhenTheLobbyHasBeenGivenAWindowToShow) {
    const std::string coupon = R"("coupon": {"id": "7", "type": "CREDITS", "limit": 1, "value": 50})";
    // A big or mega win needs a coupon to open its window, and an unknown win type opens none even
    // with one. "WonAPlayLine" is a badge without a window, so beside it the coupon shows by
    // itself.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"("wt": "big", )" + coupon, {"BIG_WIN"}},
        {R"("wt": "mega", )" + coupon, {"MEGA_WIN"}},
        {R"("wt": "colossal", )" + coupon, {}},
        {R"("wt": "big")", {}},
        {R"("badges": "FiveInARow")", {"BADGES"}},
        {R"("badges": "WonAPlayLine")", {}},
        {R"("badges": "WonAPlayLine", )" + coupon, {"COUPONS"}},
        {R"("badges": "WonAPlayLine,FiveInARow", )" + coupon, {"COUPONS", "BADGES"}},
    };
    for (const auto& [fields, expected] : cases) {
        start(OSTRIVAL);
        lobbyEvents.clear();
        // A losing spin brings no window of its own, so whatever appears comes from the patched
        // fields.
        standIn().forceOutcome("loss");
        patchReply("spin", Value::parse("{" + fields + "}"));
        spin();
        EXPECT_EQ(notices(), expected) << fields;
        EXPECT_EQ(send(MessagesVO::IS_WIN_PAUSED), !expected.empty()) << fields;
        EXPECT_FALSE(Sounds::processBigWins(false)) << fields;
        // Sent in every case: it ends a pause and must leave an unpaused game unpaused.
        send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE);
        EXPECT_EQ(send(MessagesVO::IS_WIN_PAUSED), 0) << fields;
    }
}

TEST_F(SlotResult, ANewLevelsCouponTakesThePlaceOfBigWinAndBadges) {
    // Has to be set before the start, so that the one spin below lifts the account to a new level.
    standIn().setAccountField("experience", 2999);
    start(OSTRIVAL);
    standIn().forceOutcome("bigwin");
    patchReply("spin", R"({"badges": "FiveInARow"})"_value);
    spin();
    EXPECT_THAT(notices(), ElementsAre("COUPONS"));
    EXPECT_THAT(eventsOf("COUPONS"), ElementsAre(EndsWith(";new_level")));
    EXPECT_THAT(eventsOf("TOTAL_INFO"), Contains(HasSubstr(";2;")));
    // Reporting the coupon uses it up, so it cannot be shown a second time.
    EXPECT_FALSE(slotServer().coupon.IsCoupon());
}

TEST_F(SlotResult, TheLobbyMayCloseTheGameFromInsideAnyEventOfASpinsEnd) {
    for (const char* type : {"BIG_WIN", "TOTAL_INFO"}) {
        start(OSTRIVAL);
        standIn().forceOutcome("bigwin");
        startSpin();
        bool closed = false;
        // Unloads the game while the engine is still in the middle of sending the event, so code
        // after the send must not rely on the game being there.
        theEngine().on(type, this, [&] {
            closed = true;
            unload();
        });
        waitFor([&] { return closed; }, type);
        // Gives delayed work time to run against the closed game; the test passes if nothing
        // breaks.
        runFor(2s);
    }
}

TEST_F(SlotResult, TheMostImportantWinSoundPlaysAndEmptiesTheQueue) {
    start(OSTRIVAL);
    playedSounds.clear();
    Sounds::addWinSound(Sounds::SMALL_WIN_PRIORITY, CSoundsList::GROUP_WIN, "SmallWin");
    // Two sounds share the higher priority, and the one added first wins. The others are dropped,
    // which is why the second call returns null.
    Sounds::addWinSound(Sounds::REGULAR_SYMBOL_PRIORITY, CSoundsList::GROUP_WIN, "Symbol4");
    Sounds::addWinSound(Sounds::REGULAR_SYMBOL_PRIORITY, CSoundsList::GROUP_WIN, "Symbol5");
    EXPECT_NE(Sounds::playWinSoundWithCallBack(), nullptr);
    EXPECT_EQ(Sounds::playWinSoundWithCallBack(), nullptr);
    EXPECT_THAT(playedSounds, ElementsAre("Symbol4"));

    unload();
    // The functions are static and can still be called without a game; the sound is then not
    // played.
    Sounds::addWinSound(1, CSoundsList::GROUP_WIN, "Symbol4");
    EXPECT_EQ(Sounds::playWinSoundWithCallBack(), nullptr);
}

TEST_F(SlotResult, AlternativeFreeSpinsHaveTheirOwnMusicAndPlainReelStops) {
    setParam("freespin_alternative_ids", "5");
    editGame([](const Xml& game) {
        game["bonus_games"].append(Xml::parse(R"(<game id="5" type="freeSpin" reels_no_sounds="1"/>)"));
    });
    start(OSTRIVAL);
    for (const char* name : {"FreeSpinIntroAlt", "FreeSpinAmbientAlt"})
        sounds().PushSound(Sound::fromMp3(silentMp3(1s), name), name);
    slotServer().SetBonusId("5");
    slotServer().SetWheel(std::vector(15, 1));
    Sounds& controller = *findModule<Sounds>();
    const auto stopReels = [&] {
        // Goes straight to the controller, so no other module takes the reels for stopping.
        for (const int reel : {0, 1})
            controller.ProcessMessage({SlotMoverMessages::START_STOPPING, reel});
    };
    playedSounds.clear();

    controller.ProcessMessage({MessagesVO::START_FREE_ROTAION, "5"});
    controller.ProcessMessage(Sounds::START_FREE_ROTAION_SOUND);
    stopReels();
    // The intro lasts one second, so its end and the start of the ambient music both fall within
    // this time.
    runFor(1.5s);
    controller.ProcessMessage({MessagesVO::END_FREE_ROTATION, {}});
    stopReels();
    // Two stops during the free spins leave a single plain "ReelStop", while the same two stops
    // afterwards give the scatter sounds 0 and 1. The wheel is full of symbol 1 both times, so the
    // difference comes from the mode.
    EXPECT_THAT(playedSounds, ElementsAre("FreeSpinIntroAlt", "ReelStop", "FreeSpinAmbientAlt", "MainAmbient",
                                          "ScatterStop0", "ScatterStop1"));
}

} // namespace

} // namespace solvenna::test
