// Ulderby's two meters on one trigger clip: the coin counter of the mini slot and the steam gauge of empty spins.
#include "engine/core/CCasinoShared.h"
#include "engine/games/MiniSlotMeterArt.h"
#include "engine/games/features/collect/FeatureFields.h"
#include "engine/games/features/collect/minislot/CollectEmptySpinsFeature.h"
#include "engine/games/features/collect/minislot/CollectMiniSlotFeature.h"
#include "engine/shared/ClientReceiveMsgVO.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;

// Puts the text into the reply as "feature": four numbers in two pairs, count and maximum of the
// coin counter first, then charge and maximum of the gauge. "40;50;0;50" is 40 of 50 coins and an
// empty gauge.
Value feature(const char* text) {
    return Value::object({{"feature", text}});
}

class MiniSlotMetersTest : public BonusTest {
protected:
    MiniSlotMetersTest() { addSounds({"power", "horn"}); }

    /// Ostrival with both meters, a phone's or a desktop's, whose free spins have the ids 3 and 4.
    void open(bool desktop, const Value& bets) {
        for (const auto& [name, art] : {std::pair{"CollectMiniSlotFeature", COUNTER_ART},
                                        {"CollectEmptySpinsFeature", GAUGE_ART},
                                        {"popupCollect", POPUP_ART},
                                        {"popupCollectAlt", POPUP_ART}})
            addArt(desktop, name, art);
        // Id 5 is registered beside the two free spin ids because a resumed bonus with that hash
        // is what the mini slot test restores.
        editGame([](const Xml& game) {
            for (const char* id : {"3", "4", "5"}) {
                const Xml entry = game["bonus_games"].append("game");
                entry.setAttribute("id", id);
                entry.setAttribute("type", "freeSpin");
            }
        });
        // The bets reply, like the art and the bonus entries, has to be in place before start(),
        // which opens the game with it.
        patchReply("bets", bets);
        start(desktop ? DESKTOP : OSTRIVAL);
    }

    // A phone's art is an asset of its own, while a desktop's is an export inside the game's
    // movie. There the entry is spliced in right behind the opening brace with a comma after it,
    // so the movie must contain the marker exactly as spelled here, and at least one export must
    // already follow it.
    void addArt(bool desktop, const std::string& name, std::string_view art) {
        if (!desktop)
            return addAsset(name, art);
        const std::string path = "test/desktop/game.movie";
        const std::string_view exports = R"("exports":{)";
        std::string movie = fileContent(path).value();
        addFile(path, movie.insert(movie.find(exports) + exports.size(), concat("\"", name, "\":", art, ",")));
    }

    // Takes the spin by value and overwrites its extra members, so whatever a caller puts into
    // "extra" is lost; the win, the bonus and the other fields are kept.
    void spinTo(const char* text, ScriptedSpin how = {}) {
        how.extra = feature(text);
        scriptSpin(how);
        spin();
    }

    // A bets reply with an unfinished bonus. The step goes into "version" twice, in the bonus and
    // in its restore data, and the two must agree. Both meters derive what is left from it, ten
    // for each step already behind: step 3 of a full 50 shows 50 - 2 * 10 = 30.
    static Value resumed(int bonusId, int step, const char* text) {
        Value bets = R"({"bonus": {"guid": "g", "lines": 20,
                                   "restore": {"all": 5, "counter": 1, "summ": 0, "gamewin": 0}}})"_value;
        bets["bonus"].set("hash", bonusId).set("version", step);
        bets["bonus"]["restore"].set("version", step);
        bets.set("feature", text);
        return bets;
    }

    CollectMiniSlotFeature& counter() { return *findModule<CollectMiniSlotFeature>(); }
    CollectEmptySpinsFeature& gauge() { return *findModule<CollectEmptySpinsFeature>(); }
    std::string coins() { return counter().childAt<Clip>(0).child<TextField>("txtCount").text(); }
    Clip& gaugeArt() { return gauge().childAt<Clip>(0); }
    // Frame 1 is a dark lamp and frame 6, the end of its lighting clip, a lit one.
    int lamp(int index) { return gaugeArt().child<Clip>(concat("mcPower", index)).currentFrame(); }
    int starts() { return spy().count(BonusGameHolderMessages::START); }
    int played(std::string_view name) { return static_cast<int>(std::ranges::count(playedSounds, name)); }
};

TEST_F(MiniSlotMetersTest, TheCounterStartsTheMiniSlotOnceFullAndShowsWhatTheBonusLeaves) {
    addAsset("FeaturePanel");
    open(false, feature("40;50;0;50"));
    EXPECT_EQ(coins(), "40");
    EXPECT_EQ(eventsOf(ClientReceiveMsgVO::VISIBLE_FEATURE_BTN).size(), 1U);
    spinTo("40;50;0;50");
    EXPECT_EQ(starts(), 0);
    spinTo("50;50;0;50", {.win = 20});
    EXPECT_EQ(coins(), "50");
    EXPECT_EQ(starts(), 1) << "at once, whatever the spin won";

    // UPDATE changes only the number on display; the stored count stays 50. That is why the later
    // FEATURE_WAS_UPDATED, which shows the stored fields again, brings back 50 after the end of
    // the bonus showed 0.
    send(Envelope{CollectMiniSlotFeature::UPDATE, 40});
    EXPECT_EQ(coins(), "40");
    EXPECT_EQ(FeatureFields::current().counter(0).count, 50);
    send(MessagesVO::END_BONUS);
    EXPECT_EQ(coins(), "0");
    send(MessagesVO::FEATURE_WAS_UPDATED);
    EXPECT_EQ(coins(), "50");
}

TEST_F(MiniSlotMetersTest, TheCounterOfAResumedMiniSlotShowsTheCoinsLeft) {
    // Two of the bonus's steps are behind at step 3 and none at step 1. The game is unloaded after
    // each round so that the next one can be opened in the same test.
    for (const auto& [step, shown] : {std::pair{3, "30"}, {1, "50"}}) {
        open(false, resumed(5, step, "50;50;0;50"));
        EXPECT_EQ(coins(), shown) << step;
        unload();
    }
}

TEST_F(MiniSlotMetersTest, TheGaugeLightsItsLampsAsTheChargePassesThem) {
    open(true, feature("0;50;30;50"));
    // The charge is the frame number. At opening, the lamps that it has passed are lit at once and
    // without a sound.
    EXPECT_EQ(gaugeArt().currentFrame(), 30);
    EXPECT_EQ(lamp(0), 6);
    EXPECT_EQ(lamp(1), 6);
    EXPECT_EQ(lamp(2), 1);
    EXPECT_EQ(played("power"), 0);
    EXPECT_FALSE(gaugeArt().child("mcHeader").visible());

    // The new fields are stored before the message goes out, because the gauge reads them when it
    // receives it.
    FeatureFields("0;50;10;50").writeBack();
    send(MessagesVO::FEATURE_WAS_UPDATED);
    EXPECT_EQ(lamp(1), 1) << "a lower charge puts its lamps out";
    EXPECT_EQ(lamp(0), 1);

    // From 10 to 26 the charge passes the first two lamps in one spin, so both must play their
    // clips instead of jumping to the last frame. The third lies above 30, as the opening state
    // showed.
    spinTo("0;50;26;50");
    EXPECT_TRUE(gaugeArt().child<Clip>("mcPower0").isPlaying());
    EXPECT_TRUE(gaugeArt().child<Clip>("mcPower1").isPlaying());
    runFor(1s);
    EXPECT_EQ(lamp(0), 6);
    EXPECT_EQ(lamp(1), 6);
    EXPECT_EQ(lamp(2), 1);
    EXPECT_EQ(gaugeArt().currentFrame(), 26);
}

TEST_F(MiniSlotMetersTest, AFullChargeGivesFiveFreeSpinsThatDrainIt) {
    addAsset("FeaturePanel");
    open(false, feature("0;50;40;50"));
    // The script grants a single spin, yet the run below counts five: for bonus 4 the number comes
    // from the feature, not from the grant.
    spinTo("0;50;50;50", {.bonusId = 4, .bonusRows = {}, .granted = 1});
    EXPECT_EQ(played("horn"), 1);
    EXPECT_GE(starts(), 1);
    waitFor([] { return shared().IsFreeRotating; }, "the free spins");
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, 5);
    EXPECT_TRUE(isVisible("popupCollectAlt"));
    EXPECT_TRUE(gaugeArt().child("mcHeader").visible());
    scriptStep();
    press("btnStart");
    waitFor([] { return shared().IsRotating; }, "the first free spin", 5s);
    EXPECT_FALSE(isVisible("popupCollectAlt"));
    runFor(1.1s);
    // One free spin takes the gauge nine frames down, from 50 to 41.
    EXPECT_EQ(gaugeArt().currentFrame(), 41);
    // Starts at 1 because the step of the first free spin has been scripted above.
    for (int spin = 1; spin < CollectEmptySpinsFeature::FREE_SPINS; ++spin)
        scriptStep();
    finishFreeSpins();
    runUntilIdle();
    EXPECT_EQ(gaugeArt().currentFrame(), 1) << "emptied when its free spins end";
    EXPECT_FALSE(gaugeArt().child("mcHeader").visible());
    expectSettled();
}

TEST_F(MiniSlotMetersTest, TheOtherFreeSpinsAreAnnouncedWithTheirNumber) {
    open(false, feature("0;50;10;50"));
    spinTo("0;50;10;50", {.bonusId = 3, .granted = 8});
    waitFor([] { return shared().IsFreeRotating; }, "the free spins");
    EXPECT_TRUE(isVisible("popupCollect"));
    EXPECT_FALSE(isVisible("popupCollectAlt"));
    EXPECT_FALSE(gaugeArt().child("mcHeader").visible());
    // Compared with the number the game holds, since the popup has to announce that one for a run
    // which is not the gauge's own.
    EXPECT_EQ(fieldText("popupCollect", "TxtWinBonusGame"), concat(CExtraFreeRotationMessages::state().FreeSpinNumber));
    send(MessagesVO::START_SLOTS);
    EXPECT_FALSE(isVisible("popupCollect"));
    EXPECT_EQ(gaugeArt().currentFrame(), 10) << "the charge is not being spent";
}

TEST_F(MiniSlotMetersTest, ResumedChargeSpinsShowWhatIsLeft) {
    open(true, resumed(4, 3, "0;50;0;50"));
    EXPECT_EQ(gaugeArt().currentFrame(), 30);
    // The same frame 30 leaves the third lamp dark in the base game; while a collected charge is
    // being spent, all three stay lit.
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(lamp(index), 6) << index;
    EXPECT_TRUE(gaugeArt().child("mcHeader").visible());
}

TEST_F(MiniSlotMetersTest, OnlyACollectedChargeDrainsAtASpinStart) {
    // The last of a resumed run falls to the first frame; a full charge that no run was resumed for waits for a spin.
    for (const auto& [bets, frame] : {std::pair{resumed(4, 5, "0;50;0;50"), 1}, {feature("0;50;50;50"), 50}}) {
        open(true, bets);
        // START_SLOTS is sent by hand, so the drain is tested without a reply or a real spin. Only
        // the gauge whose charge was collected may react to it.
        send(MessagesVO::START_SLOTS);
        runFor(1.1s);
        EXPECT_EQ(gaugeArt().currentFrame(), frame) << bets.toJson();
        unload();
    }
}

} // namespace
} // namespace solvenna::test
