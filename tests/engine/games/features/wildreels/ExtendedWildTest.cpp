/*
 * Checks the features that stand a wild over whole reels during free spins, against a scripted
 * server. startWith switches a feature on and hooks the message spy, which gathers the muted
 * reels, the symbol and mover changes and the win positions as they first arrive. beginRun then
 * scripts and starts a run of two free spins, so it has to follow startWith. The parameterised
 * tests take the rows of MEMBERS through the same run, while the single tests send the bonus id
 * and messages by hand to reach one behaviour, such as turbo or a missing clip.
 */
#include "engine/core/CCasinoShared.h"
#include "engine/games/features/wildreels/ExtendedWildMembers.h"
#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Strings.h"
#include "probe/StageQuery.h"
#include "support/engine/FeatureTest.h"

#include <set>

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Reels = std::vector<int>;

constexpr int PAYING = 4;
constexpr const char* CONFIG = "test/wildreels/config";
constexpr const char* DESKTOP_CONFIG = "test/wildreels-desktop/config";
constexpr const char* CLIPS[] = {"ExpandingWild_loop", "WildExtended_intro", "WildExtended_loop", "WildExtended2",
                                 "WildExtended"};

class WildReelsTest : public FeatureTest {
protected:
    // The comparison is of pointers, so it holds for the default argument or CONFIG itself; with
    // another config no asset is added and that config has to bring the feature.
    void startWith(const std::string& feature, const char* config = CONFIG) {
        if (config == CONFIG)
            addAsset(feature);
        start(config);
        spy().onMessage = [this](const Envelope& msg) {
            // The payload is optional: a reel number adds that reel to the muted ones, and an
            // empty payload clears them all.
            if (const auto* reels = msg.as(SlotSoundsMessages::SET_REELS_NO_SOUND)) {
                if (*reels)
                    silent.insert(std::get<int>(**reels));
                else
                    silent.clear();
            }
            if (const auto* change = msg.as(SlotReelsMessages::CHANGE_SYMBOL))
                steps.push_back(concat(change->index, "=", change->symbol));
            if (const auto* mover = msg.as(SlotMoverMessages::FORCE_CHANGE_MOVER_TYPE))
                steps.push_back(*mover);
            // Copied when the reply is announced, because the list in the server interface is
            // changed later and the test compares the two.
            if (msg.is(MessagesVO::GOT_SPIN) && !slotServer().GetWinPosition().empty())
                reported = slotServer().GetWinPosition().front().Positions;
            return 0;
        };
    }

    /// The free spins of that id, two of them, the first with a win on the middle row's first three cells.
    void beginRun(int bonusId) {
        scriptSpin({.bonusId = bonusId, .granted = 2});
        // Cells are numbered down each reel, three to a reel, so 1, 4 and 7 are row 1 of reels 0,
        // 1 and 2.
        scriptStep({.cells = {{1, PAYING}, {4, PAYING}, {7, PAYING}}, .win = 50});
        scriptStep();
        spin();
        waitFor(MessagesVO::START_FREE_ROTAION);
        press("ButtonStart");
    }

    Reels covered() { return findModule<ExtendedWildFeature>()->covers().reels(); }
    /// The names of the covers on the stage, by reel.
    std::vector<std::string> shownCovers() {
        // The list is grouped in the order of CLIPS, with one entry for each visible instance, so
        // two covers of one clip give its name twice.
        std::vector<std::string> shown;
        for (const char* clip : CLIPS)
            for (std::size_t i = 0; i < sim::findVisible(sim().stage(), clip).size(); ++i)
                shown.emplace_back(clip);
        return shown;
    }
    bool isReelShown(int reel) { return slot().reelsView().GetAni().child(concat("Slot", reel + 1)).visible(); }
    int askReel(int reel) { return send(MessagesVO::CAN_SHOW_ANIMATION_ON_REEL, reel); }

    std::set<int> silent;
    // Symbol changes as "cell=symbol" and mover types by name, kept in one list so that a test can
    // check the order between the two kinds.
    std::vector<std::string> steps;
    /// The first win of the last reply that had one, as the server sent it.
    std::vector<int> reported;
};

struct Member {
    std::string name;
    int bonusId;
    Reels reels;
    /// What stands over each reel once any intro has played.
    std::string standing;
    /// What the reels and movers are told at the end of the run, in order.
    std::vector<std::string> endSteps;
    // Whether CAN_SHOW_ANIMATION_ON_REEL is answered with 1 for a covered reel; where false, the
    // answer is 0 for all five reels.
    bool answersReelQuery;
    /// A free-spin id of the test game for which it has no row.
    int idWithoutRow;

    // PrintToStringParamName builds the test names from this text, so each name has to be unique
    // and made of letters, digits or underscores.
    friend void PrintTo(const Member& member, std::ostream* out) { *out << member.name; }
};

// In endSteps a cell is reel * 3 + row. Reels 0, 2 and 4 give cells 0 to 2, 6 to 8 and 12 to 14,
// and the symbol goes up with the row: 14, 15, 16 in the first entry. In the fourth it is 12, 13,
// 14, and the mover change has to come first.
const Member MEMBERS[] = {
    {"MirrowellExtendedWild",
     4,
     {0, 2, 4},
     "ExpandingWild_loop",
     {"0=14", "1=15", "2=16", "6=14", "7=15", "8=16", "12=14", "13=15", "14=16"},
     false,
     11},
    {"Mirrowell2ExtendedWild", 3, {2}, "ExpandingWild_loop", {"6=14", "7=15", "8=16"}, false, 12},
    {"DasterfolkExtendedWild", 13, {0, 4}, "ExpandingWild_loop", {}, false, 3},
    {"Dundelark2ExtendedWild",
     6,
     {0, 2, 4},
     "WildExtended_loop",
     {"regular", "0=12", "1=13", "2=14", "6=12", "7=13", "8=14", "12=12", "13=13", "14=14"},
     true,
     7},
    {"OblundeExtendedWild", 5, {1, 3}, "WildExtended2", {}, true, 8},
};

class WildReels : public WildReelsTest, public testing::WithParamInterface<Member> {
protected:
    const Member& game = GetParam();
};

INSTANTIATE_TEST_SUITE_P(, WildReels, testing::ValuesIn(MEMBERS), testing::PrintToStringParamName());

TEST_P(WildReels, StandOverTheReelsOfTheirVariantForTheWholeRun) {
    startWith(game.name);
    beginRun(game.bonusId);
    EXPECT_EQ(covered(), game.reels);
    EXPECT_EQ(silent, std::set<int>(game.reels.begin(), game.reels.end())) << "turbo is off";
    runFor(1s);
    EXPECT_EQ(shownCovers(), std::vector<std::string>(game.reels.size(), game.standing));
    for (int reel = 0; reel < 5; ++reel)
        EXPECT_EQ(askReel(reel), game.answersReelQuery && std::ranges::count(game.reels, reel)) << reel;

    waitFor(MessagesVO::LAST_REEL_STOPED);
    std::vector<int> positions = reported;
    ASSERT_THAT(positions, testing::SizeIs(5)) << testing::PrintToString(positions);
    // A covered reel's entry is expected to be 0. With reels 0, 2 and 4 covered, only entries 1
    // and 3 keep their reported values.
    for (const int reel : game.reels)
        positions[reel] = 0;
    EXPECT_THAT(slotServer().GetWinPosition().at(0).Positions, ElementsAreArray(positions));
    EXPECT_EQ(slotServer().GetWinPosition().at(0).Win, 50) << "the amounts stay as reported";
    waitFor(MessagesVO::START_SLOTS);
    EXPECT_EQ(shownCovers().size(), game.reels.size()) << "nothing is redone for a spin";

    finishFreeSpins();
    EXPECT_EQ(steps, game.endSteps);
    EXPECT_THAT(silent, IsEmpty());
    EXPECT_THAT(shownCovers(), IsEmpty());
    EXPECT_EQ(askReel(game.reels.front()), 0);
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2));
    expectSettled();
}

TEST_P(WildReels, ComeBackWithAResumedRun) {
    // Three spins in all with one played leaves two, which is why two steps are scripted below.
    scriptRestore(game.bonusId, 2, R"({"all": 3, "counter": 1, "summ": 0})"_value);
    startWith(game.name);
    runFor(1s);
    EXPECT_EQ(covered(), game.reels);
    scriptStep();
    scriptStep();
    press("btnContinue");
    finishFreeSpins();
    EXPECT_THAT(shownCovers(), IsEmpty());
    expectSettled();
}

TEST_P(WildReels, ShowNothingInGiftSpinsOrForAnIdWithoutWildReels) {
    startWith(game.name);
    // Both ids run in one slot, so the second round also shows that the first left nothing behind.
    for (const int bonusId : {10, game.idWithoutRow}) {
        beginRun(bonusId);
        EXPECT_THAT(shownCovers(), IsEmpty()) << bonusId;
        EXPECT_THAT(silent, IsEmpty()) << bonusId;
        finishFreeSpins();
        EXPECT_THAT(steps, IsEmpty()) << bonusId;
    }
}

TEST_F(WildReelsTest, ATurboSwitchLeavesTheMiddleReelItsStopSound) {
    startWith("MirrowellExtendedWild");
    beginRun(4);
    EXPECT_EQ(silent, std::set({0, 2, 4}));
    // Only reel 2 changes with the switch: it leaves the muted set when turbo goes on and returns
    // when it goes off, in the middle of the run.
    send(MessagesVO::TURBO, {.on = true});
    EXPECT_EQ(silent, std::set({0, 4}));
    send(MessagesVO::TURBO, {.on = false});
    EXPECT_EQ(silent, std::set({0, 2, 4}));
}

TEST_F(WildReelsTest, Mirrowell2HidesTheReelsThatItMutes) {
    startWith("Mirrowell2ExtendedWild");
    send(MessagesVO::TURBO, {.on = true});
    shared().isTurbo = true; // The free-spin HUD turns turbo off on entering; this run starts in it.
    slotServer().SetBonusId("4");
    send(Mirrowell2ExtendedWildMessages::MSG_SET_WILDS);
    EXPECT_EQ(silent, std::set({0, 4}));
    EXPECT_THAT((std::vector{isReelShown(0), isReelShown(2), isReelShown(4)}), ElementsAre(false, true, false));
    send(MessagesVO::TURBO, {.on = false});
    shared().isTurbo = false;
    EXPECT_FALSE(isReelShown(0)) << "a later switch changes only the sounds";
    send(MessagesVO::END_FREE_ROTATION, {});
    for (int reel = 0; reel < 5; ++reel)
        EXPECT_TRUE(isReelShown(reel)) << reel;
}

TEST_F(WildReelsTest, DasterfolkMutesEveryWildReelWhateverTheTurbo) {
    startWith("DasterfolkExtendedWild");
    shared().isTurbo = true;
    slotServer().SetBonusId("12");
    send(MessagesVO::START_FREE_ROTAION, "12");
    EXPECT_EQ(silent, std::set({0, 2, 4}));
    send(MessagesVO::TURBO, {.on = false});
    shared().isTurbo = false;
    EXPECT_EQ(silent, std::set({0, 2, 4})) << "the switch is not heard";
}

TEST_F(WildReelsTest, TheWheelsWildsComeBeforeTheFreeSpinsAndOnlyOnce) {
    startWith("MirrowellExtendedWild");
    slotServer().SetBonusId("5");
    // The answer 1 and the two covers come before START_FREE_ROTAION; that message with the same
    // id has to leave the count at two instead of covering the reels again.
    EXPECT_EQ(send(MirrowellExtendedWildMessages::MSG_SET_WILDS), 1);
    EXPECT_EQ(shownCovers().size(), 2);
    send(MessagesVO::START_FREE_ROTAION, "5");
    EXPECT_EQ(shownCovers().size(), 2);
    EXPECT_EQ(covered(), Reels({0, 4}));
}

TEST_F(WildReelsTest, OblundeStandsItsWebClipOnTheDesktop) {
    // On this config the standing clip is WildExtended, while the same feature stands
    // WildExtended2 in MEMBERS.
    startWith("OblundeExtendedWild", DESKTOP_CONFIG);
    slotServer().SetBonusId("4");
    send(MessagesVO::START_FREE_ROTAION, "4");
    runFor(1s);
    EXPECT_THAT(shownCovers(), ElementsAre("WildExtended"));
}

TEST_F(WildReelsTest, AMissingClipLeavesItsReelUncoveredWithALogLine) {
    // The intro stays available, so the reel is covered until the intro ends and the standing clip
    // cannot be found.
    removeAsset("WildExtended2");
    startWith("OblundeExtendedWild");
    slotServer().SetBonusId("4");
    send(MessagesVO::START_FREE_ROTAION, "4");
    EXPECT_THAT(shownCovers(), ElementsAre("WildExtended_intro"));
    runFor(1s);
    EXPECT_THAT(shownCovers(), IsEmpty());
    EXPECT_EQ(
        std::ranges::count_if(
            logLines(), [](const std::string& line) { return line.ends_with("can not find resource: WildExtended2"); }),
        1);
    EXPECT_EQ(silent, std::set({2})) << "the intro was there";
}

TEST_F(WildReelsTest, DasterfolkMutesAReelWhoseIntroIsMissing) {
    removeAsset("WildExtended_intro");
    startWith("DasterfolkExtendedWild");
    slotServer().SetBonusId("11");
    send(MessagesVO::START_FREE_ROTAION, "11");
    // Without an intro no cover appears at this point, yet reel 2 has to be muted all the same.
    EXPECT_THAT(shownCovers(), IsEmpty());
    EXPECT_EQ(silent, std::set({2}));
}

} // namespace
} // namespace solvenna::test
