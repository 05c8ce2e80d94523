// Ulderby's shooting gallery: each shot at a target is a request, and the server says what it won and when the
// shooting ends.
#include "engine/games/bonus/OptionsTest.h"
#include "engine/games/bonus/single/ulderby/bonus2/Target.h"
#include "engine/games/bonus/single/ulderby/bonus2/UlderbyBonus2.h"
#include "engine/shared/MessagesVO.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "support/RuntimeTest.h"

#include <optional>
#include <set>

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

constexpr int GALLERY = 73;

// One scripted reply. By default it sends a "finish" of 0, after which the shooting goes on. If
// both flags are set, nullFinish wins, since scriptShots() asks for it first.
struct Shot {
    double value = 0;
    bool finish = false;
    /// Leave "finish" out of the reply.
    bool withoutFinish = false;
    /// Send "finish" as null.
    bool nullFinish = false;
};

class ShootingGalleryTest : public OptionsTest {
protected:
    ShootingGalleryTest() { addSounds({"bonusbg2", "intro2", "outro2", "win2", "lose2", "shot2"}); }

    /// The replies of the shots from version `first`; the sum and the payment come with the last.
    void scriptShots(const std::vector<Shot>& shots, std::optional<double> sum, int first = 0, Seconds latency = 0s) {
        for (std::size_t index = 0; index < shots.size(); ++index) {
            // Replies are numbered from the version after `first`: with first = 2 a single shot is
            // answered with "id3" and a "next" of 3.
            const int next = first + static_cast<int>(index) + 1;
            const bool last = index + 1 == shots.size();
            Value result = Value::object({{concat("id", next), Value::object({{"value", shots[index].value}})}});
            if (shots[index].nullFinish)
                result.set("finish", nullptr);
            else if (!shots[index].withoutFinish)
                result.set("finish", shots[index].finish ? 1 : 0);
            // An empty sum leaves the field out of the reply, while a sum of 0 is written as 0.
            // The payment is 0 in both cases.
            if (last && sum)
                result.set("sum", *sum);
            const Value level = Value::object({{"next", next}, {"result", result}});
            answer(Value::object({{"data", Value::object({{"level", level}})}}), last ? sum.value_or(0) : 0, latency);
        }
    }

    // The latency applies to the replies of the shots, so a test can keep a shot unanswered while
    // it tries the next one.
    void enter(const std::vector<Shot>& shots, std::optional<double> sum, Seconds latency = 0s) {
        start(CONFIG);
        scriptSpin({.bonusId = GALLERY});
        scriptShots(shots, sum, 0, latency);
        enterBonus();
    }

    Stage& stage() { return *scene().stage(); }
    // The gallery hides the pointer while it takes shots, so the cursor tells whether the shooting
    // is on.
    bool aiming() { return stage().cursor() == Cursor::Hidden; }
    Clip& moving(int index) { return scene().child<Clip>(concat("targetMoving", index)); }
    // Looks at every spot of the range, because the spots that hold a bear are drawn anew for each
    // game.
    int bearsLeft() {
        int count = 0;
        for (int spot = 0; spot < UlderbyBonus2::BEAR_TARGETS_RANGE; ++spot)
            count += scene().find(concat("targetBear", spot)) != nullptr ? 1 : 0;
        return count;
    }
    // The 0.1 s passes after the tap, so it adds to the waits that the tests make after a shot.
    void shoot(int index) {
        tap(concat("targetMoving", index));
        runFor(0.1s);
    }
};

// With the flag set, draws at the two ends of [0, 1) give 15 and 99 frames of a 200-frame clip.
// With it clear, 200 and 201 frames both give 100, so the odd frame is dropped. The times come to
// 0.04 s a frame: 100 frames take 4 s and 15 take 0.6 s.
TEST(ShootingGalleryTargetTest, TravelsAsFarAsItsClipAllows) {
    EXPECT_EQ(ulderby::Target::travelFrames(200, true, 0), 15);
    EXPECT_EQ(ulderby::Target::travelFrames(200, true, 0.99999), 99);
    EXPECT_EQ(ulderby::Target::travelFrames(200, false, 0.5), 100);
    EXPECT_EQ(ulderby::Target::travelFrames(201, false, 0.5), 100);
    EXPECT_DOUBLE_EQ(ulderby::Target::travelTime(100).count(), 4);
    EXPECT_DOUBLE_EQ(ulderby::Target::travelTime(15).count(), 0.6);
}

class ShootingGallerySpotsTest : public RuntimeTest {};

TEST_F(ShootingGallerySpotsTest, DrawsFourDifferentSpotsOfTheSeven) {
    std::set<int> seen;
    // With even draws a given spot is missing from one draw with a chance of 3/7, and from all 50
    // with about 4 in 10^19, so seeing all seven does not depend on luck.
    for (int draw = 0; draw < 50; ++draw) {
        const std::vector<int> spots = UlderbyBonus2::drawBearSpots();
        // A set drops duplicates, so a spot drawn twice among four would leave fewer than 4.
        EXPECT_EQ(std::set(spots.begin(), spots.end()).size(), 4U);
        for (const int spot : spots) {
            EXPECT_TRUE(spot >= 0 && spot < 7) << spot;
            seen.insert(spot);
        }
    }
    EXPECT_EQ(seen.size(), 7U);
}

TEST_F(ShootingGalleryTest, EachShotIsARequestUntilTheServerSaysFinish) {
    // Three replies for six bullets: the game ends by the server's word, with bullets to spare.
    enter({{20}, {0}, {30, true}}, 50);
    EXPECT_THAT(playingSounds(), Contains("intro2"));
    EXPECT_EQ(sceneText("txtBullets"), "6");
    EXPECT_EQ(sceneText("txtWin"), coins("0"));
    EXPECT_EQ(bearsLeft(), 4);
    EXPECT_FALSE(aiming());
    // Kept from before the start press, to show that the target stands still during the intro and
    // has moved after it.
    const int standing = moving(1).currentFrame();
    runFor(0.5s);
    EXPECT_EQ(moving(1).currentFrame(), standing) << "until the intro has gone";

    press("mcIntro.btnStart");
    EXPECT_TRUE(aiming());
    runFor(1.5s);
    EXPECT_NE(moving(1).currentFrame(), standing);
    EXPECT_EQ(moving(0).currentFrame() > moving(0).totalFrames() / 2, true) << "travels back from the end";
    screenshot("gallery-shooting");

    shoot(1);
    EXPECT_THAT(playedSounds, Contains("shot2"));
    EXPECT_TRUE(scene().child("mcExplosion").visible());
    runFor(0.5s);
    EXPECT_EQ(sceneText("targetMoving1.mcAnimation.mcTxt.txtValue"), coins("20"));
    EXPECT_EQ(sceneText("txtWin"), coins("20"));
    EXPECT_EQ(sceneText("txtBullets"), "5");
    EXPECT_THAT(playedSounds, Contains("win2"));
    runFor(1s);
    EXPECT_FALSE(scene().child("mcExplosion").visible());

    shoot(2);
    runFor(0.5s);
    // A shot worth 0 still costs a bullet; it leaves the total at 20 and plays the losing sound.
    EXPECT_EQ(sceneText("txtBullets"), "4");
    EXPECT_EQ(sceneText("txtWin"), coins("20"));
    EXPECT_THAT(playedSounds, Contains("lose2"));

    shoot(3);
    runFor(0.2s);
    // 20 + 0 + 30, which is also the sum that the last reply names.
    EXPECT_EQ(sceneText("txtWin"), coins("50"));
    EXPECT_FALSE(aiming()) << "the shooting has ended";
    // Read the moment the shooting ends and compared once the outro shows: a target that went on
    // travelling would be on another frame by then.
    const int frozen = moving(4).currentFrame();
    EXPECT_FALSE(isVisible("mcOutro"));
    waitFor([this] { return isVisible("mcOutro.btnCollect"); }, "the outro", 10s);
    EXPECT_FALSE(moving(3).visible()) << "the last target has hidden";
    EXPECT_EQ(moving(4).currentFrame(), frozen);
    runFor(3.5s);
    EXPECT_THAT(sceneText("mcOutro.txtWinBonusGame"), testing::StartsWith(coins("50")));
    EXPECT_THAT(playedSounds, Contains("outro2"));
    // A shot's choice is its number counted from 1, and after the @ comes the version it was fired
    // at, one less.
    EXPECT_THAT(choicesSent(), ElementsAre("1@0", "2@1", "3@2"));
    screenshot("gallery-outro");
    press("mcOutro.btnCollect");
    waitForExit();
    expectSettled();
}

TEST_F(ShootingGalleryTest, ALastShotWithoutTheSumShowsNoneWon) {
    // The shots are worth 20 and 30, but the final amount comes from the sum: without it the outro
    // shows 0 and not 50.
    enter({{20}, {30, true}}, std::nullopt);
    press("mcIntro.btnStart");
    runFor(1.5s);
    shoot(1);
    runFor(1.5s);
    shoot(2);
    waitFor([this] { return isVisible("mcOutro.btnCollect"); }, "the outro", 10s);
    runFor(3.5s);
    expectNothingWonAndLeave("mcOutro.txtWinBonusGame", coins("0"), "mcOutro.btnCollect");
}

TEST_F(ShootingGalleryTest, ShowsWhatAHitWonOnTheTarget) {
    // Both replies send a "finish" of 0, so the value of -1 alone is what ends the game at the
    // second shot.
    enter({{0}, {-1}}, 0);
    press("mcIntro.btnStart");
    runFor(1.2s);
    shoot(0);
    runFor(0.1s);
    EXPECT_EQ(sceneText("targetMoving0.mcAnimation.mcTxt.txtValue"), "You lose!");
    EXPECT_TRUE(aiming()) << "a miss goes on";
    shoot(1);
    runFor(0.2s);
    EXPECT_FALSE(aiming()) << "a value below 0 ends the game without finish";
    waitFor([this] { return isVisible("mcOutro.btnCollect"); }, "the outro", 10s);
    press("mcOutro.btnCollect");
    waitForExit();
    expectSettled();
}

TEST_F(ShootingGalleryTest, TakesOneShotAtATime) {
    // The reply takes 2 s and the second shot comes 0.1 s after the first, so it falls while the
    // first is still open. It must send nothing, and only one reply is scripted.
    enter({{10, false, true}}, 10, 2s);
    press("mcIntro.btnStart");
    runFor(1.2s);
    shoot(0);
    shoot(1);
    // Longer than the latency of 2 s, so the reply has arrived when the checks run.
    runFor(3s);
    EXPECT_THAT(choicesSent(), ElementsAre("1@0"));
    EXPECT_TRUE(moving(1).visible());
    EXPECT_FALSE(aiming()) << "a reply without finish ends the shooting";
    waitFor([this] { return isVisible("mcOutro.btnCollect"); }, "the outro", 10s);
    press("mcOutro.btnCollect");
    waitForExit();
    expectSettled();
}

TEST_F(ShootingGalleryTest, ANullFinishEndsTheShooting) {
    enter({{10, false, false, true}}, 10);
    press("mcIntro.btnStart");
    runFor(1.2s);
    shoot(0);
    runFor(0.2s);
    EXPECT_FALSE(aiming()) << "a finish of null is not a finish of 0";
    waitFor([this] { return isVisible("mcOutro.btnCollect"); }, "the outro", 10s);
    EXPECT_THAT(choicesSent(), ElementsAre("1@0"));
    press("mcOutro.btnCollect");
    waitForExit();
    expectSettled();
}

TEST_F(ShootingGalleryTest, ResumesWithTheBulletsThatAreLeft) {
    // Version 2 means two shots are spent, which leaves 6 - 2 = 4 bullets. The saved sum of 35 is
    // the total to start from, and the next shot of 15 brings it to the final 50.
    scriptRestore(GALLERY, 2, R"({"data": {"level": {"next": 2, "result": {"sum": 35}}}})"_value);
    // Queued before start(), which here leads straight into the saved bonus without a spin.
    scriptShots({{15, true}}, 50, 2);
    start(CONFIG);
    waitForScene();
    EXPECT_EQ(sceneText("txtBullets"), "4");
    EXPECT_EQ(sceneText("txtWin"), coins("35"));
    EXPECT_FALSE(isVisible("mcIntro"));
    EXPECT_EQ(bearsLeft(), 4);
    EXPECT_THAT(playingSounds(), Contains("bonusbg2"));
    // No intro button shows after a resume. The client's start click is sent only if the shooting
    // is not on yet, so the test holds whether or not the game waits for it.
    if (!aiming())
        send(Envelope{MessagesVO::FROM_CLIENT_START_CLICK});
    EXPECT_TRUE(aiming());
    runFor(0.5s);
    shoot(2);
    EXPECT_THAT(choicesSent(), ElementsAre("3@2"));
    waitFor([this] { return isVisible("mcOutro.btnCollect"); }, "the outro", 10s);
    press("mcOutro.btnCollect");
    waitForExit();
    expectSettled();
}

TEST_F(ShootingGalleryTest, LeavingGivesThePointerBack) {
    enter({{10}}, 10);
    press("mcIntro.btnStart");
    // Taken before unload(), because stage() reaches the stage through the scene.
    Stage& shown = stage();
    EXPECT_EQ(shown.cursor(), Cursor::Hidden);
    unload();
    EXPECT_NE(shown.cursor(), Cursor::Hidden);
}

TEST_F(ShootingGalleryTest, CanBeLeftAtAnyStep) {
    leaveAfterEachOf({
        [&] {
            // The second shot carries the finish, so the last two steps leave the game while it is
            // ending.
            enter({{10}, {20, true}}, 30);
        },
        [&] { press("mcIntro.btnStart"); },
        [&] {
            runFor(1.2s);
            shoot(0);
        },
        [&] { runFor(1s); },
        [&] { shoot(1); },
        [&] { runFor(3s); },
    });
}

} // namespace
} // namespace solvenna::test
