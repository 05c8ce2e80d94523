/*
 * Plays the free spin runs of two freeze features from the trigger to the end and checks what the
 * player sees and what the reels are told. The fixture starts the game and turns messages into
 * short strings in `seen`, whose order the tests check along with the held cells, the clips on the
 * stage and the steps sent. Both features go through the same tests, and `Member` holds what
 * differs between them. A restored run has to be put into the reply before `startWith`, because
 * the game opens with it.
 */
#include "engine/games/features/freeze/FreespinsDravolineFeature.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "platform/core/Strings.h"
#include "probe/StageQuery.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Cells = std::vector<int>;

constexpr const char* CONFIG = "test/freeze/config";
constexpr int BLUE = 3;
constexpr int FROZEN = 14;
constexpr int PLAIN = 4;
constexpr int DRAVOLINE_FREE_SPINS = 2;

class FreezeTest : public BonusTest {
protected:
    void startWith(const std::string& feature) {
        addAsset(feature);
        addSounds({"featureToWild"});
        start(CONFIG);
        // The spy is set after `start`, so nothing sent during that call is noted. Entries keep
        // the order of the messages, and a change of cell 4 to symbol 14 reads "4=14".
        spy().onMessage = [this](const Envelope& msg) {
            if (const auto* change = msg.as(SlotReelsMessages::CHANGE_SYMBOL))
                seen.push_back(concat(change->index, "=", change->symbol));
            // An empty row list lets symbols go again, and a message that names no reel stands for
            // all of them.
            if (const auto* ignored = msg.as(SlotMoverMessages::IGNORE_SYMBOLS); ignored && ignored->rows.empty())
                seen.push_back(ignored->reel ? concat("release ", *ignored->reel) : "release all");
            if (msg.is(BonusGameHolderMessages::START))
                seen.emplace_back("start");
            if (msg.is(SlotHudMessages::RESTORE_STATE))
                seen.emplace_back("restore state");
            if (msg.is(CExtraFreeRotationMessages::UNPAUSE))
                ++unpaused;
            return 0;
        };
    }

    /// Blue scatters on cells 1, 7 and 13 win two free spins, and each spin brings one more, the first with a win.
    void scriptRun() {
        // With three rows to a reel these are the middle cells of reels 0, 2 and 4, as 7 / 3 = 2.
        // Cells 4 and 10 below add reels 1 and 3.
        scriptSpin({.cells = {{1, BLUE}, {7, BLUE}, {13, BLUE}}, .bonusId = DRAVOLINE_FREE_SPINS, .granted = 2});
        scriptStep({.cells = {{4, BLUE}}, .win = 50, .bonusId = DRAVOLINE_FREE_SPINS});
        // No win and no bonus cells: no win display will say when to turn it.
        scriptStep({.cells = {{10, BLUE}}, .bonusId = DRAVOLINE_FREE_SPINS, .bonusRows = {}});
    }

    Cells held() { return findModule<FreezeFeature>()->heldCells().cells(); }
    int frozenShown() { return static_cast<int>(sim::findVisible(sim().stage(), "WildFreezed").size()); }

    std::vector<std::string> seen;
    int unpaused = 0;
};

// The name serves as the asset to add and, through `PrintTo`, as the end of the test's name.
struct Member {
    std::string name;
    bool showsPopup;
    std::vector<std::string> release;

    friend void PrintTo(const Member& member, std::ostream* out) { *out << member.name; }
};

// The first feature lets its five reels go with a message each, the second with a single message.
const Member MEMBERS[] = {
    {"FreespinsDravolineFeature", true, {"release 0", "release 1", "release 2", "release 3", "release 4"}},
    {"FreespinsDravoline2Feature", false, {"release all"}},
};

class FrozenScatters : public FreezeTest, public testing::WithParamInterface<Member> {
protected:
    const Member& game = GetParam();
};

INSTANTIATE_TEST_SUITE_P(, FrozenScatters, testing::ValuesIn(MEMBERS), testing::PrintToStringParamName());

TEST_P(FrozenScatters, FreezeFromTheWinningSpinToTheEndOfTheRun) {
    startWith(game.name);
    scriptRun();
    spin();
    waitFor([this] { return frozenShown() == 3; }, "three frozen wilds");
    EXPECT_THAT(held(), ElementsAre(1, 7, 13));
    EXPECT_EQ(std::ranges::count(playedSounds, "featureToWild"), 1);
    // No cell entry is here yet: the clips cover the scatters, and the reels are told of symbol 14
    // when the run ends.
    EXPECT_THAT(seen, ElementsAre("start", "start", "restore state")) << "the win display's, then the feature's";
    EXPECT_EQ(isVisible("popupCollect"), game.showsPopup);
    if (game.showsPopup) {
        EXPECT_EQ(fieldText("popupCollect", "txtFreeSpinCount"), "2") << "the reply's count, before the run has one";
    }
    press("btnStart");

    waitFor([this] { return frozenShown() == 4; }, "the frozen wild of the first free spin");
    EXPECT_THAT(held(), ElementsAre(1, 4, 7, 13));
    waitFor([this] { return held().size() == 5; }, "the frozen wild of a spin without a win display", 30s);
    // All five cells are held by now, so what follows in `seen` belongs to the end of the run.
    seen.clear();
    finishFreeSpins();
    std::vector<std::string> end{"1=14", "4=14", "7=14", "10=14", "13=14"};
    end.insert(end.end(), game.release.begin(), game.release.end());
    // Compares a prefix, so later messages do not matter. The `min` keeps the range valid when
    // fewer entries came, and the check then fails on a short list.
    EXPECT_EQ(std::vector(seen.begin(), seen.begin() + std::min(seen.size(), end.size())), end);
    EXPECT_EQ(frozenShown(), 0);
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2));
    expectSettled();
}

TEST_P(FrozenScatters, ComeBackFrozenWithAResumedRun) {
    // The two resumes differ in the hash inside the saved data alone. With 2 the blue scatter on
    // cell 2 comes back frozen, with 4 it does not. Cell 5 already carries the frozen symbol and
    // is held both times, the plain cell 7 neither time.
    const auto resume = [&](int hash) {
        Value record = R"({"all": 3, "counter": 2, "summ": 0, "data": {"bonus": {}}})"_value;
        record["data"]["bonus"].set("hash", hash);
        const Value bonus = Value::object(
            {{"hash", DRAVOLINE_FREE_SPINS}, {"guid", "restored"}, {"version", 3}, {"lines", 20}, {"restore", record}});
        const std::vector<int> window = windowOf({.cells = {{2, BLUE}, {5, FROZEN}, {7, PLAIN}}});
        patchReply("bets", Value::object({{"bonus", bonus}, {"wheels", window}}));
        startWith(game.name);
        runFor(1s);
    };
    resume(DRAVOLINE_FREE_SPINS);
    EXPECT_THAT(held(), ElementsAre(2, 5)) << "the run's own scatters are back frozen";
    EXPECT_FALSE(isVisible("popupCollect"));
    unload();
    resume(4);
    EXPECT_THAT(held(), ElementsAre(5));
}

TEST_P(FrozenScatters, PlayOnInAResumedRun) {
    // The restored run takes up its steps at the 3 given here, so the two scripted spins go out as
    // 3 and 4.
    scriptRestore(DRAVOLINE_FREE_SPINS, 3, R"({"all": 3, "counter": 2, "summ": 0})"_value);
    startWith(game.name);
    scriptStep({.win = 20});
    scriptStep();
    press("btnContinue");
    finishFreeSpins();
    EXPECT_THAT(held(), IsEmpty());
    EXPECT_THAT(stepsSent(), ElementsAre(3, 4));
    expectSettled();
}

TEST_P(FrozenScatters, TurnOnceWhenThePoolOfTurningClipsRunsOut) {
    startWith(game.name);
    // The trigger scripts no scatters, so the turning clips are first needed when the one free
    // spin fills all 15 cells.
    scriptSpin({.bonusId = DRAVOLINE_FREE_SPINS, .granted = 1});
    std::map<int, int> everywhere;
    for (int cell = 0; cell < 15; ++cell)
        everywhere[cell] = BLUE;
    scriptStep({.cells = everywhere, .win = 50, .bonusId = DRAVOLINE_FREE_SPINS});
    spin();
    press("btnStart");
    finishFreeSpins();
    EXPECT_EQ(unpaused, 2) << "one as the free spins start, and one for the turning, though the pool holds four";
    // Four cells get a turning clip, and the other 15 - 4 = 11 are logged as missing.
    EXPECT_EQ(
        std::ranges::count_if(
            logLines(), [](const std::string& line) { return line.ends_with("can not find resource: ScatterToWild"); }),
        11);
    EXPECT_THAT(stepsSent(), ElementsAre(1));
    expectSettled();
}

} // namespace
} // namespace solvenna::test
