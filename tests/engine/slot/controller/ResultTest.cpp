/*
 * Checks what follows a spin's result: the lobby windows it opens, the start of a bonus, the
 * growing multiplier and the sounds. Account and game data are changed before the start, outcomes
 * and replies before the spin that uses them. Some tests let a spin run through to its end. Others
 * put a result into the slot server's object and send the messages of a spin's end by hand, which
 * leaves out the timing of the reels. The outcome is read from the lobby's events, the spy, the
 * log and the list of played sounds.
 */
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/mobile/AssetLoader.h"
#include "engine/slot/controller/CSlotSoundsController.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotControllerMessages.h"
#include "engine/slot/messages/SlotMoverMessages.h"
#include "platform/core/Strings.h"
#include "platform/movie/Movie.h"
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
        // Groups the types in the order of this list, not of their arrival: a BADGES event
        // followed by a COUPONS event still gives COUPONS, BADGES. A type that came twice is
        // listed twice, so a repeated window fails the comparison as well.
        std::vector<std::string> types;
        for (const char* type : {"BIG_WIN", "MEGA_WIN", "EXTRA_WIN", "COUPONS", "BADGES"})
            types.insert(types.end(), eventsOf(type).size(), type);
        return types;
    }
};

TEST_F(SlotResult, TheWinIsHeldExactlyWhenTheLobbyHasBeenGivenAWindowToShow) {
    const std::string coupon = R"("coupon": {"id": "7", "type": "CREDITS", "limit": 1, "value": 50})";
    // A win type needs a coupon to open its window: "big" with one gives BIG_WIN, without one
    // nothing. "colossal" opens nothing at all, not even COUPONS for the coupon it came with. Of
    // the two badges, FiveInARow opens a window and WonAPlayLine does not.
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
        // Drops what the start and earlier cases have sent, so that notices() counts this spin's
        // events alone.
        lobbyEvents.clear();
        // A loss brings no win of its own, so the patched fields decide what opens.
        standIn().forceOutcome("loss");
        patchReply("spin", Value::parse("{" + fields + "}"));
        spin();
        EXPECT_EQ(notices(), expected) << fields;
        EXPECT_EQ(send(MessagesVO::IS_WIN_PAUSED), !expected.empty()) << fields;
        EXPECT_FALSE(Sounds::processBigWins(false)) << fields;
        // Sent in the cases without a window too: letting go of a win that is not held must leave
        // it not held.
        send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE);
        EXPECT_EQ(send(MessagesVO::IS_WIN_PAUSED), 0) << fields;
    }
}

TEST_F(SlotResult, ANewLevelsCouponTakesThePlaceOfBigWinAndBadges) {
    // Close enough below the limit that this one spin reaches level 2, which TOTAL_INFO has to
    // show.
    standIn().setAccountField("experience", 2999);
    start(OSTRIVAL);
    standIn().forceOutcome("bigwin");
    patchReply("spin", R"({"badges": "FiveInARow"})"_value);
    // A lobby that has no window to show lets go at once.
    theEngine().on("COUPONS", this, [this] { slot().SendMessageToAll(MessagesVO::FROM_CLIENT_UNLOCK_SPACE); });
    spin();
    EXPECT_EQ(send(MessagesVO::IS_WIN_PAUSED), 0);
    EXPECT_THAT(notices(), ElementsAre("COUPONS"));
    EXPECT_THAT(eventsOf("COUPONS"), ElementsAre(EndsWith(";new_level")));
    EXPECT_THAT(eventsOf("TOTAL_INFO"), Contains(HasSubstr(";2;")));
    // The coupon is used up once it has been announced, so it cannot be shown a second time.
    EXPECT_FALSE(slotServer().coupon.IsCoupon());
}

TEST_F(SlotResult, TheLobbyMayCloseTheGameFromInsideAnyEventOfASpinsEnd) {
    for (const char* type : {"BIG_WIN", "TOTAL_INFO"}) {
        start(OSTRIVAL);
        standIn().forceOutcome("bigwin");
        // The spin is only started here, since the handler below unloads the game before the spin
        // is through.
        startSpin();
        bool closed = false;
        theEngine().on(type, this, [&] {
            closed = true;
            unload();
        });
        waitFor([&] { return closed; }, type);
        // Gives timers and callbacks left over from the unloaded game the time to fire, should
        // there be any.
        runFor(2s);
    }
}

TEST_F(SlotResult, ABonusWaitsWhileItIsPausedOrAnotherRuns) {
    editGame([](const Xml& game) {
        game["bonus_games"].append(Xml::parse(R"(<game id="77" type="normal" src="x" class_name="X"/>)"));
    });
    start(OSTRIVAL);
    slotServer().SetBonusId("77");
    // The spy's answer stands for the module that would say yes. A pause holds the bonus silently,
    // while each of the two IS_LIVE answers also logs a warning, which makes the two counted
    // below.
    for (const Message<>* hold : {&SlotControllerMessages::PAUSE_BONUS, &BonusGameHolderMessages::IS_LIVE,
                                  &CExtraFreeRotationMessages::IS_LIVE}) {
        spy().onMessage = [hold](const Envelope& msg) { return msg.is(*hold); };
        send(SlotControllerMessages::START_BONUS);
    }
    spy().onMessage = nullptr;
    // No bonus has this id, so nothing starts although nothing holds it, and no warning is added
    // either.
    slotServer().SetBonusId("78");
    send(SlotControllerMessages::START_BONUS);
    EXPECT_THAT(eventsOf("BONUS_START"), IsEmpty());
    const auto warnings = [this] {
        return std::ranges::count_if(
            logLines(), [](const std::string& line) { return line.find("while another runs") != std::string::npos; });
    };
    EXPECT_EQ(warnings(), 2);

    // Whether another runs is asked, and warned of, before the bonus is looked up.
    spy().onMessage = [](const Envelope& msg) { return msg.is(CExtraFreeRotationMessages::IS_LIVE); };
    send(SlotControllerMessages::START_BONUS);
    EXPECT_EQ(warnings(), 3);
    spy().onMessage = nullptr;

    slotServer().SetBonusId("77");
    // Leaves the game from inside the event, so that nothing of the bonus itself has to run after
    // its start.
    theEngine().on("BONUS_START", this, [this] { unload(); });
    send(SlotControllerMessages::START_BONUS);
    EXPECT_THAT(eventsOf("BONUS_START"), SizeIs(1));
}

TEST_F(SlotResult, TheMultiplierGrowsWithEachStopOfASpinUpToFive) {
    start(OSTRIVAL);
    // Art that comes after the start brings no indicator, which would only get in the way here.
    make<AssetLoader>()->adopt({.url = "multipleFeature"}, *Movie::parse("{}"));
    std::vector<int> counts;
    spy().onMessage = [&](const Envelope& msg) {
        if (const int* count = msg.as(MultiplyFeatureMessages::UPDATE_FEATURE))
            counts.push_back(*count);
        return 0;
    };
    slotServer().SetWheel(std::vector(15, 5));
    slotServer().SetWinPosition({{.Line = 1, .Win = 5, .Positions = {2, 2, 2, 0, 0}}});
    for (int step = 0; step < 5; ++step)
        send(MessagesVO::LAST_REEL_STOPED, false);
    send(MessagesVO::UPDATE_MAIN_BALANCE);
    // The count starts from 1, so five stops tell 2, 3, 4, 5 and, at the limit, 5 again. The
    // balance update then puts it back to 1.
    EXPECT_THAT(counts, ElementsAre(2, 3, 4, 5, 5, 1));
    EXPECT_EQ(spy().count(MessagesVO::END_SLOTS), 0);
}

TEST_F(SlotResult, TheMostImportantWinSoundPlaysAndEmptiesTheQueue) {
    start(OSTRIVAL);
    playedSounds.clear();
    // The least important sound is queued first, so order alone cannot explain the result. Between
    // the two of equal priority the earlier one, Symbol4, wins. The second call returns null
    // because the first has also dropped the sounds it did not play.
    Sounds::addWinSound(Sounds::SMALL_WIN_PRIORITY, CSoundsList::GROUP_WIN, "SmallWin");
    Sounds::addWinSound(Sounds::REGULAR_SYMBOL_PRIORITY, CSoundsList::GROUP_WIN, "Symbol4");
    Sounds::addWinSound(Sounds::REGULAR_SYMBOL_PRIORITY, CSoundsList::GROUP_WIN, "Symbol5");
    EXPECT_NE(Sounds::playWinSoundWithCallBack(), nullptr);
    EXPECT_EQ(Sounds::playWinSoundWithCallBack(), nullptr);
    EXPECT_THAT(playedSounds, ElementsAre("Symbol4"));

    unload();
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
    // The same symbol everywhere, so both reels stop on what gives ScatterStop0 and ScatterStop1
    // outside these free spins.
    slotServer().SetWheel(std::vector(15, 1));
    Sounds& controller = *findModule<Sounds>();
    const auto stopReels = [&] {
        for (const int reel : {0, 1})
            controller.ProcessMessage({SlotMoverMessages::START_STOPPING, reel});
    };
    playedSounds.clear();

    controller.ProcessMessage({MessagesVO::START_FREE_ROTAION, "5"});
    controller.ProcessMessage(Sounds::START_FREE_ROTAION_SOUND);
    stopReels();
    // Outlasts the intro of one second, after which the ambient music takes over.
    runFor(1.5s);
    controller.ProcessMessage({MessagesVO::END_FREE_ROTATION, {}});
    stopReels();
    // During the free spins the two stops leave a single ReelStop. After their end the main music
    // returns, and each reel has its own scatter sound again.
    EXPECT_THAT(playedSounds, ElementsAre("FreeSpinIntroAlt", "ReelStop", "FreeSpinAmbientAlt", "MainAmbient",
                                          "ScatterStop0", "ScatterStop1"));
}

} // namespace

} // namespace solvenna::test
