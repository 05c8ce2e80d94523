/*
 * Checks how tweens, sequences and delayed calls behave frame by frame: timing, curves, takeover
 * of properties, killing and ownership. Most tests attach note() callbacks, run frames and compare
 * the recorded "name@frame" entries, so they pin the order as well as the exact frame. The
 * simulated loop runs 30 frames a second unless a test changes it, which makes 0.1s three frames.
 */
#include "platform/tween/Tween.h"

#include "engine/Tweens.h"
#include "lobby/Tweens.h"
#include "platform/movie/Movie.h"
#include "support/RuntimeTest.h"

namespace solvenna {
namespace {

using engine::tween;
using testing::ElementsAre;
using testing::HasSubstr;

class TweenTest : public test::RuntimeTest {
protected:
    /// A callback that records its name and the frame in which it ran.
    Callback note(std::string name) {
        // The frame number is read when the callback runs, not when it is made.
        return [this, name] { notes.push_back(name + "@" + std::to_string(sim().loop().frameNumber())); };
    }

    Ref<Container> box = make<Container>();
    std::vector<std::string> notes;
};

TEST(Ease, CurvesMatchTheirEquations) {
    // Beyond plain midpoints, this covers curves that overshoot, such as backOut at 1.0877, and
    // the ends of the exponential ones, which have to be exactly 0 and 1.
    const std::tuple<const char*, double, double> cases[] = {
        {"linear", 0.3, 0.3},       {"quadOut", 0.5, 0.75},        {"quadInOut", 0.75, 0.875}, {"cubicIn", 0.5, 0.125},
        {"expoOut", 0.5, 0.96875},  {"sineIn", 0.5, 0.292893},     {"backOut", 0.5, 1.087698}, {"expoOut", 1, 1},
        {"bounceOut", 0.5, 0.7656}, {"elasticOut", 0.5, 1.015625}, {"bounceInOut", 0.5, 0.5},  {"expoIn", 0, 0},
    };
    for (const auto& [name, fraction, expected] : cases)
        EXPECT_NEAR(eased(easeNamed(name).value(), fraction), expected, 1e-4) << name;
    // A curve name without its direction is unknown.
    EXPECT_FALSE(easeNamed("quad"));
}

TEST_F(TweenTest, MovesAfterItsDelayFromWhereTheTargetThenIsAndEndsOnTime) {
    tween(this, box, 1s).xBy(100).alpha(0).delay(0.5s).onStart(note("start")).then(note("end"));
    runFrames(14);
    // Moved one frame before the delay ends, so the tween has to start from 10, not from the 0 it
    // had when created.
    box->setX(10);
    runFrames(16);
    // Frame 30 is halfway through the 30 frames that begin at 15. The default curve is at 0.75
    // there, giving 10 + 75 = 85.
    EXPECT_NEAR(box->x(), 85, 1e-6);
    runFrames(30);
    EXPECT_EQ(box->x(), 110);
    EXPECT_EQ(box->alpha(), 0);
    EXPECT_THAT(notes, ElementsAre("start@15", "end@45"));
}

TEST_F(TweenTest, CountsFramesWhateverTheFrameRate) {
    sim().loop().setFrameRate(10);
    double amount = 0;
    tween(this, Frames{2.5}).value(amount, 10).linear().then(note("end"));
    runFrames(2);
    // Two of 2.5 frames is a fraction of 0.8. The tween then ends in frame 3, the first at or past
    // its length.
    EXPECT_DOUBLE_EQ(amount, 8);
    runFrames(5);
    EXPECT_THAT(notes, ElementsAre("end@3"));
}

TEST_F(TweenTest, TakesOverOnlyThePropertiesItSharesAndOnlyOnceItBegins) {
    tween(this, box, Frames{10}).x(100).y(100).linear().then(note("both"));
    tween(this, box, Frames{10}).alpha(0).then(note("replaced"));
    // Takes x over only once its delay is up, so x still reaches 40 in frame 4. The first tween
    // carries on with y and ends on time.
    tween(this, box, Frames{1}).x(-5).delay(Frames{5});
    // Takes the only property of the tween before it, which therefore ends without its callback.
    tween(this, box, Frames{2}).alpha(0.5);
    runFrames(4);
    EXPECT_DOUBLE_EQ(box->x(), 40);
    runFrames(10);
    EXPECT_EQ(box->position(), (Point{-5, 100}));
    EXPECT_EQ(box->alpha(), 0.5);
    EXPECT_THAT(notes, ElementsAre("both@10"));
}

TEST_F(TweenTest, ZeroLengthsEndAtOnceOnlyInTheLobby) {
    lobby::tween(this, box, 0s).x(1).then(note("lobby"));
    tween(this, box, 0s).y(2).then(note("engine"));
    delayedCall(this, 0s, note("call"));
    sequence(this).then(note("empty"));
    // Both zero lengths set their value at once. The difference is in the callbacks: the lobby's
    // runs inside the call, the engine's in the next frame.
    EXPECT_EQ(box->position(), (Point{1, 2}));
    // Shows that the engine's tween does not write y again when its callback comes due.
    box->setY(3);
    runFrames(3);
    EXPECT_EQ(box->y(), 3);
    EXPECT_THAT(notes, ElementsAre("lobby@0", "engine@1", "call@1", "empty@1"));
}

TEST_F(TweenTest, ANamedPropertyFollowsACustomCurveAndIsTakenOverByName) {
    double volume = 1;
    const auto get = [&] { return volume; };
    const auto set = [&](double next) { volume = next; };
    tween(this, box, Frames{4})
        .property("volume", get, set, 0)
        .ease([](double f) { return f * f * f; })
        .then(note("lost"));
    runFrames(2);
    // Halfway, the cubed fraction is 0.125, so the fall from 1 to 0 has reached 0.875.
    EXPECT_DOUBLE_EQ(volume, 0.875);
    tween(this, box, Frames{2}).property("volume", get, set, 1).linear().then(note("up"));
    runFrames(1);
    // The second tween starts from the 0.875 it found and is halfway to 1. Sharing target and name
    // is what replaces the first, whose callback never runs.
    EXPECT_DOUBLE_EQ(volume, 0.9375);
    runFrames(3);
    EXPECT_EQ(volume, 1);
    EXPECT_THAT(notes, ElementsAre("up@4"));
}

TEST_F(TweenTest, StepsAClipBackwardsToALabelAndEndsWhenTheLabelIsMissing) {
    const auto meter = Movie::parse(R"({"root": {"frames": 9, "labels": {"low": 5}}})")->instantiate();
    meter->gotoAndStop(9);
    std::vector<int> shown;
    tween(this, meter, Frames{4}).frame("low").linear().onStep([&] { shown.push_back(meter->currentFrame()); });
    // A missing label is logged and the tween still ends on time with its callback, without
    // disturbing the other frame tween on this clip.
    tween(this, meter, Frames{2}).frame("nowhere").then(note("end"));
    runFrames(6);
    EXPECT_THAT(shown, ElementsAre(8, 7, 6, 5));
    EXPECT_THAT(notes, ElementsAre("end@2"));
    EXPECT_TRUE(hasLogged("nowhere"));
}

TEST_F(TweenTest, GrowsAFilterBesideTheOthers) {
    tween(this, box, Frames{2}).filter(GlowFilter{.blurX = 20, .strength = 4}).saturation(0).linear();
    runFrames(1);
    ASSERT_EQ(box->filters().size(), 2U);
    // The glow grows from nothing, so half of 20 is 10; saturation falls from 1 to 0.5 in the same
    // frame.
    EXPECT_EQ(std::get<GlowFilter>(box->filters()[0]).blurX, 10);
    EXPECT_EQ(box->colorAdjust().saturation, 0.5);
}

TEST_F(TweenTest, SequencesRunTheirMembersInTurnAndSideBySide) {
    sequence(this)
        .add(tween(this, box, 0.1s).x(10).then(note("out")))
        .with(tween(this, box, 0.2s).y(10).then(note("down")))
        .wait(0.1s)
        .call(note("call"))
        .add(tween(this, box, Frames{3}).xBy(-4).then(note("back")))
        .then(note("end"));
    runFrames(20);
    // with() runs beside the member before it, and the wait begins when the longer of the two
    // ends: 6 + 3 = 9. The last member takes three more frames, and the sequence ends with it in
    // frame 12.
    EXPECT_THAT(notes, ElementsAre("out@3", "down@6", "call@9", "back@12", "end@12"));
    EXPECT_EQ(box->position(), (Point{6, 10}));
}

TEST_F(TweenTest, SpreadsCallsAlongACurve) {
    spreadCalls(this, 3, Frames{1}, Frames{9}, Ease::QuadIn, [this](int number) { note(std::to_string(number))(); });
    runFrames(12);
    // Call n comes at 1 + 9 * (n / 3) squared: 1 + 1 = 2, 1 + 4 = 5 and 1 + 9 = 10.
    EXPECT_THAT(notes, ElementsAre("1@2", "2@5", "3@10"));
}

TEST_F(TweenTest, KillingIsSelective) {
    auto& inner = box->add<Container>();
    const auto other = make<Container>();
    double amount = 0;
    tween(this, inner, 1s).x(1).then(note("inner"));
    tween(this, other, 1s).x(1).delay(0.1s).then(note("other"));
    tween(this, 1s).value(amount, 1).then(note("amount"));
    const Connection steps = sequence(this).add(tween(this, 0.1s).then(note("member"))).call(note("step"));
    // Here other is the owner and not a target, so killTweensOf(other) leaves this call alone.
    delayedCall(*other, 0.5s, note("early"));
    delayedCall(this, 3s, note("late"));
    callLater(this, 3s, note("timer"));

    // Reaches the tween on inner because that is a child of box.
    killTweensWithin(box);
    EXPECT_TRUE(isTweening(other));
    killTweensOf(other);
    EXPECT_FALSE(isTweening(other));
    killTweensOf(amount);
    // Cancelling the sequence stops its member tween and the call that follows.
    steps.cancel();
    runFor(2s);
    // Two seconds in, this ends the delayed call due at three. callLater is not a tween and still
    // fires in frame 90.
    killAllTweens();
    runFor(2s);
    EXPECT_THAT(notes, ElementsAre("early@15", "timer@90"));
}

TEST_F(TweenTest, EndsWithItsOwnerAndKeepsAnotherTargetAliveUntilThen) {
    auto owner = make<Container>();
    const Weak<Container> target = box;
    tween(*owner, owner, 1s).x(1).then(note("own"));
    tween(*owner, box, 1s).x(1).then(note("other"));
    // From here on only the running tween keeps the box alive; target is weak and does not.
    box.reset();
    runFrames(5);
    EXPECT_TRUE(target);
    owner.reset();
    // Tweens of a lost owner are gone by the next frame, without their callbacks, and release
    // their targets.
    runFrames(1);
    EXPECT_FALSE(target);
    runFor(2s);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensWhileTheListIsWalked) {
    tween(this, box, Frames{1}).x(1).then([this] {
        killAllTweens();
        // Adds many tweens while the list is being walked. Each takes y over from the one before,
        // so only the last gets to run its callback.
        for (int i = 0; i < 100; ++i)
            tween(this, box, Frames{1}).y(i).then(note(std::to_string(i)));
    });
    delayedCall(this, Frames{1}, note("killed"));
    runFrames(3);
    // "killed" was due in the same frame as the callback that killed it and must not run any more.
    EXPECT_THAT(notes, ElementsAre("99@2"));
}

TEST_F(TweenTest, AnErrorHoldsUpNeitherItsEndNorOtherTweens) {
    tween(this, Frames{1}).onStep([] { throw Error("broken step"); }).then(note("first"));
    delayedCall(this, Frames{1}, note("second"));
    // A plain container has no frames, so frame() throws while the tween is still being set up,
    // and its callback must not run later.
    EXPECT_THROW(tween(this, box, 0s).then(note("never")).frame(2), Error);
    runFrames(2);
    EXPECT_THAT(notes, ElementsAre("first@1", "second@1"));
    // The error from the step is collected, not thrown out of the loop, and both callbacks of that
    // frame still run.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("broken step")));
}

} // namespace
} // namespace solvenna
