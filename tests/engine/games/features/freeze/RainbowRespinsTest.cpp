/*
 * Plays respins on six reels of three rows, where wilds and unicorns freeze and a rainbow runs
 * over a reel before it is let go. The reels take their turns in a chain, and one that has nothing
 * to spin is muted and passed over. The fixture adds the starts of the respins to the recorded
 * `seen` list and samples the frames at the end message, since they are gone soon after. Frozen
 * symbols stay until the next paid spin, so some tests play one more spin or a second run to see
 * them cleared.
 */
#include "engine/games/features/freeze/RespinFreezeTest.h"
#include "engine/games/features/freeze/TrundlemereFreezeSymbolsFeature.h"
#include "probe/StageQuery.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Cells = std::map<int, int>;
using Frames = std::vector<std::pair<int, int>>;

constexpr const char* CONFIG = "test/trundlemere/config";
constexpr int W = TrundlemereFreezeSymbolsFeature::ID_WILD_SYMBOL;
constexpr int U = TrundlemereFreezeSymbolsFeature::ID_UNICORN_SYMBOL;
constexpr int RAINBOW_RESPINS = 3;

/// Six reels of three rows, with nothing that freezes.
Value wheelsOf(const Cells& cells) {
    // Numbered down the reels: cell 4 is the middle of reel 1, and cells 15 to 17 are the last
    // reel.
    std::vector<int> window{5, 6, 7, 8, 9, 10, 7, 5, 6, 10, 8, 9, 6, 7, 5, 9, 10, 8};
    for (const auto& [cell, symbol] : cells)
        at(window, cell, "the window") = symbol;
    return Value::object({{"wheels", Value(window)}});
}

/// A stack of unicorns on the first reel and a wild on reel 1.
const Cells TRIGGER{{0, U}, {1, U}, {2, U}, {4, W}};
/// Reels 2 and 3 freeze whole, and reel 4 at its top and bottom.
const Cells FIRST_RESPIN{{0, U}, {1, U}, {2, U},  {4, W},  {6, W},  {7, U},
                         {8, W}, {9, U}, {10, U}, {11, U}, {12, W}, {14, U}};

class RainbowRespinsTest : public RespinFreezeTest {
protected:
    // The default opens the game on plain reels, and a restored run passes a reply of its own. The
    // patch has to come before the start to have an effect on the opening.
    void startWith(const Value& bets = wheelsOf({})) {
        patchReply("bets", bets);
        startRecording(CONFIG, {"FeatureSymbolStop", "SlotFire"}, RespinFeatureMessages::END);
        // The recorder from `startRecording` is kept and called last. Replacing it outright would
        // lose the mutes and symbol changes that the tests read.
        const auto recordTheRest = spy().onMessage;
        spy().onMessage = [this, recordTheRest](const Envelope& msg) {
            if (msg.is(RespinFeatureMessages::END)) {
                framesAtEnd.push_back(feature().frames());
                singleFramesShownAtEnd = shown("FeatureFrame1");
            }
            if (msg.is(RespinFeatureMessages::START))
                seen.emplace_back("respin");
            return recordTheRest(msg);
        };
    }

    /// The next paid spin, or the next respin of the run, with these cells on six reels.
    void scriptRespins(const Cells& trigger, const std::vector<Cells>& respins, std::vector<int> bonusRows = {}) {
        scriptSpin({.bonusId = RAINBOW_RESPINS, .bonusRows = std::move(bonusRows), .extra = wheelsOf(trigger)});
        for (std::size_t i = 0; i < respins.size(); ++i) {
            // The bonus id of 0 ends the run: two respins get 3 and then 0. An empty list scripts
            // the trigger alone, and `i + 1` avoids the wrap of an unsigned `size() - 1`.
            const bool isLast = i + 1 == respins.size();
            scriptStep({.bonusId = isLast ? 0 : RAINBOW_RESPINS, .bonusRows = {}, .extra = wheelsOf(respins[i])});
        }
    }

    void playRespins() {
        startSpin();
        waitFor(RespinFeatureMessages::END, 180s);
        runUntilIdle();
    }

    TrundlemereFreezeSymbolsFeature& feature() { return *findModule<TrundlemereFreezeSymbolsFeature>(); }
    // Keeps the starts of the respins among the mutes, so that a mute can be placed in the respin
    // it belongs to.
    std::vector<std::string> mutesAndRespins() {
        std::vector<std::string> picked;
        std::ranges::copy_if(seen, std::back_inserter(picked), [](const std::string& entry) {
            return entry.starts_with("mute") || entry == "sound" || entry == "respin";
        });
        return picked;
    }
    std::vector<std::string> changes() {
        std::vector<std::string> changed;
        std::ranges::copy_if(seen, std::back_inserter(changed),
                             [](const std::string& entry) { return entry.find('=') != std::string::npos; });
        return changed;
    }
    long shown(std::string_view clip) { return static_cast<long>(sim::findVisible(sim().stage(), clip).size()); }

    // Gets one entry for each end of respins, so its size tells how many runs have ended. The
    // count below keeps the latest end alone.
    std::vector<Frames> framesAtEnd;
    long singleFramesShownAtEnd = 0;
};

TEST_F(RainbowRespinsTest, FreezeUnderRainbowsPassOverFrozenReelsAndWriteTheSymbolsBackAtTheNextSpin) {
    startWith();
    // The same window comes twice: the first respin freezes its cells, and the second finds them
    // frozen and adds none.
    scriptRespins(TRIGGER, {FIRST_RESPIN, FIRST_RESPIN});
    playRespins();

    // The second respin found reels 2 and 3 frozen whole: reel 2 passed the chain on to reel 3, and reel 3 to the
    // rainbow of reel 4, before either was let go.
    EXPECT_THAT(mutesAndRespins(), ElementsAre("respin", "respin", "mute 3", "mute 2"));
    // Both respins go out as step 1, not as 1 and 2. The first respin's reply brings the bonus
    // anew.
    EXPECT_THAT(choicesSent(), ElementsAre("1@1", "1@1"));
    ASSERT_EQ(framesAtEnd.size(), 1U);
    // A pair is the first cell and the length of a run of frozen neighbours on one reel, so (6, 3)
    // covers cells 6 to 8. Cell 13 is not frozen, which splits reel 4 into two runs of one. The
    // stack on the first reel has no frame.
    EXPECT_THAT(framesAtEnd[0],
                ElementsAre(std::pair(4, 1), std::pair(6, 3), std::pair(9, 3), std::pair(12, 1), std::pair(14, 1)))
        << "a frame for each run";
    EXPECT_EQ(singleFramesShownAtEnd, 3) << "the two runs of reel 4 have a frame each";
    EXPECT_TRUE(feature().hasStack());
    EXPECT_EQ(send(TrundlemereFreezeSymbolsFeature::IS_ACTIVE), 1) << "until the next spin clears";
    EXPECT_EQ(shown("FeatureFrame3"), 0) << "the frames go with the respins";
    // The first reel gets no rainbow. Reels 1 to 5 have one each in the first respin, and reels 1,
    // 4 and 5 in the second, which makes 5 + 3 = 8.
    EXPECT_EQ(std::ranges::count(playedSounds, "SlotFire"), 8)
        << "five rainbows in the first respin, three in the second";
    expectSettled();
    EXPECT_EQ(shown("ReelAnimation"), 0) << "the last one has run to its end";

    seen.clear();
    scriptSpin({.extra = wheelsOf({})});
    spin();
    // Wilds go back as symbol 1 and unicorns as symbol 3, in the order of the cells.
    EXPECT_THAT(changes(), ElementsAre("4=1", "6=1", "7=3", "8=1", "9=3", "10=3", "11=3", "12=1", "14=3"))
        << "nothing for the stack of the first reel";
    EXPECT_THAT(mutesAndRespins(), ElementsAre("sound")) << "the passed-over reels sound their stops again";
    EXPECT_THAT(feature().heldCells().cells(), IsEmpty());
    EXPECT_EQ(send(TrundlemereFreezeSymbolsFeature::IS_ACTIVE), 0);
    EXPECT_EQ(shown("SymbolStack3"), 0);
    expectSettled();
}

TEST_F(RainbowRespinsTest, PlayASecondRunAfterTheFirstHasBeenCleared) {
    startWith();
    scriptRespins({{4, W}}, {{{4, W}}});
    playRespins();
    const Cells landed{{13, U}, {17, W}};
    scriptRespins({{13, U}}, {landed, landed});
    playRespins();
    // `seen` was not cleared, so it spans both runs. The second paid spin writes cell 4 back and
    // brings the "sound" between the respins, while cells 13 and 17 are still frozen.
    EXPECT_THAT(changes(), ElementsAre("4=1"));
    EXPECT_THAT(mutesAndRespins(), ElementsAre("respin", "sound", "respin", "respin"));
    EXPECT_THAT(feature().heldCells().cells(), ElementsAre(13, 17));
    EXPECT_THAT(stepsSent(), ElementsAre(1, 1, 1));
    expectSettled();
}

// The first frozen clip of each kind is its asset's first instance, and the later ones are unnamed pictures of it.
TEST_F(RainbowRespinsTest, ShowTheLaterFrozenSymbolsOfAKindAsPicturesOfItsFirst) {
    startWith();
    scriptRespins(TRIGGER, {FIRST_RESPIN, FIRST_RESPIN});
    playRespins();
    EXPECT_THAT(feature().heldCells().cells(), ElementsAre(4, 6, 7, 8, 9, 10, 11, 12, 14));
    // Nine cells are held, but a search by name finds the first clip of each kind alone.
    EXPECT_EQ(shown("SymbolRegular1"), 1);
    EXPECT_EQ(shown("SymbolRegular3"), 1);

    const Cells landed{{13, U}, {16, U}, {17, W}};
    scriptRespins({{13, U}}, {landed, landed});
    playRespins();
    EXPECT_THAT(feature().heldCells().cells(), ElementsAre(13, 16, 17));
    EXPECT_EQ(shown("SymbolRegular1"), 1) << "the clearing starts again from the first instances";
    EXPECT_EQ(shown("SymbolRegular3"), 1);
    expectSettled();
}

TEST_F(RainbowRespinsTest, EndTheChainWhenTheLastReelIsFrozenWholeOnceItsReelsRest) {
    startWith();
    // These three cells are the whole of reel 5, so both respins pass over the last reel and no
    // further reel can take the chain. The run has to reach its end all the same.
    const Cells frozenLastReel{{15, W}, {16, U}, {17, W}};
    scriptRespins(frozenLastReel, {frozenLastReel, frozenLastReel});
    playRespins();
    EXPECT_THAT(mutesAndRespins(), ElementsAre("respin", "mute 5", "respin", "mute 5"));
    EXPECT_THAT(stepsSent(), ElementsAre(1, 1));
    expectSettled();
}

TEST_F(RainbowRespinsTest, GiveThePlayerBackTheSpinAfterAWinningLastRespin) {
    startWith();
    scriptSpin({.bonusId = RAINBOW_RESPINS, .bonusRows = {}, .extra = wheelsOf({{4, W}})});
    // The reply that ends the run also carries a win, so the win display and the end of the
    // respins meet. The check is that the game comes to rest afterwards.
    scriptStep({.win = 30, .extra = wheelsOf({{4, W}})});
    playRespins();
    expectSettled();
}

TEST_F(RainbowRespinsTest, PassOverAReelThatTheRespinLeavesStill) {
    startWith();
    // The trigger's bonus cells keep reel 2 still, although nothing on it is frozen.
    const Cells landed{{4, W}, {13, U}};
    // The 2 is at index 2, for reel 2. The replies of the respins have empty bonus rows, so the
    // reel stands still in the first respin and moves in the second.
    scriptRespins({{4, W}}, {landed, landed}, {0, 0, 2, 0, 0, 0});
    playRespins();
    EXPECT_THAT(mutesAndRespins(), ElementsAre("respin", "mute 2", "respin")) << "the next respin moves every reel";
    EXPECT_THAT(feature().heldCells().cells(), ElementsAre(4, 13));
    expectSettled();
}

TEST_F(RainbowRespinsTest, LetEachReelGoAtItsStopWhenTheArtHasNoRainbow) {
    // With no rainbow to wait for, the stop itself has to let the reel go, or the respin would not
    // end. Reels 1 to 5 look for the clip in both respins, hence ten log lines.
    removeAsset("ReelAnimation");
    startWith();
    scriptRespins({{4, W}}, {{{4, W}, {13, U}}, {{4, W}, {13, U}}});
    playRespins();
    EXPECT_THAT(stepsSent(), ElementsAre(1, 1));
    EXPECT_THAT(feature().frames(), IsEmpty());
    EXPECT_THAT(feature().heldCells().cells(), ElementsAre(4, 13));
    EXPECT_EQ(logLinesEndingWith("can not find resource: ReelAnimation"), 10) << "once for each reel of each respin";
    expectSettled();
}

TEST_F(RainbowRespinsTest, LetEachReelGoOnTheNextFrameWhenTheRainbowLacksItsLabels) {
    // The clip can be found this time, so nothing is logged as missing, but a wait for one of its
    // labels would not end.
    addAsset("ReelAnimation", R"({"frames": 12})", 2);
    startWith();
    scriptRespins({{4, W}}, {{{4, W}, {13, U}}, {{4, W}, {13, U}}});
    playRespins();
    EXPECT_THAT(stepsSent(), ElementsAre(1, 1));
    EXPECT_THAT(feature().heldCells().cells(), ElementsAre(4, 13));
    expectSettled();
}

TEST_F(RainbowRespinsTest, ComeBackInsideUnfinishedRespinsWithTheirFrozenSymbolsStackAndFrames) {
    const Value bonus = Value::object({{"hash", RAINBOW_RESPINS},
                                       {"guid", "restored"},
                                       {"version", 1},
                                       {"lines", RESPINS_LINES},
                                       {"restore", R"({"counter": 0})"_value}});
    // The window and the bonus go into one reply: the window tells which symbols are frozen, and
    // the bonus that the respins are still running.
    Value bets = wheelsOf(TRIGGER);
    bets.set("bonus", bonus);
    startWith(bets);
    runFor(1s);
    EXPECT_TRUE(feature().hasStack());
    // Cells 0 to 2 come back as the stack and are not counted as held. Cell 4 is held and gets a
    // frame of one cell.
    EXPECT_THAT(feature().heldCells().cells(), ElementsAre(4));
    EXPECT_THAT(feature().frames(), ElementsAre(std::pair(4, 1)));
    scriptStep({.extra = wheelsOf(TRIGGER)});
    // The restored run waits for the button, and its last respin then goes out as step 1.
    press("ButtonStart");
    waitFor(RespinFeatureMessages::END, 180s);
    expectSettled();
    EXPECT_THAT(stepsSent(), ElementsAre(1));
}

} // namespace
} // namespace solvenna::test
