/*
 * Tests timeline clips built from small JSON documents: how they advance, jump and wrap, which
 * children they hold on a frame, and when their callbacks run. A test gets its clip from `clipOf`
 * and then moves it directly with calls such as `gotoAndStop`, or lets the simulated loop play it
 * tick by tick. Frames count from 1, and a fresh clip shows frame 1 until the loop runs. Callbacks
 * made by `note` collect in `notes`, so that one comparison checks which of them ran, in what
 * order and in which tick.
 */
#include "platform/movie/Movie.h"
#include "platform/movie/Playback.h"
#include "platform/text/TextField.h"
#include "support/RuntimeTest.h"

namespace solvenna {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ClipTest : public test::RuntimeTest {
protected:
    static Ref<Clip> clipOf(const std::string& node) { return Movie::parse("{\"root\": " + node + "}")->instantiate(); }

    // Joins the names from back to front, so with one-letter names a single string shows both
    // which children are there and how they are stacked.
    static std::string childNames(const Clip& clip) {
        std::string names;
        for (const auto& child : clip.children())
            names += child->name();
        return names;
    }

    // Runs a tick before each reading, so the first entry is the frame after one tick: a clip
    // playing from frame 1 gives 2 first.
    std::vector<int> framesShown(const Clip& clip, int ticks) {
        std::vector<int> frames;
        while (countOf(frames) < ticks) {
            runFrames(1);
            frames.push_back(clip.currentFrame());
        }
        return frames;
    }

    /// A callback that records its name and the tick in which it ran.
    Callback note(std::string name) {
        return [this, name] { notes.push_back(name + "@" + std::to_string(sim().loop().frameNumber())); };
    }

    std::vector<std::string> notes;
};

TEST_F(ClipTest, AdvancesAndWrapsInsideAStoppedHiddenClipAndStartsOnItsFirstFrame) {
    const auto outer = clipOf(R"({"stop": 2, "visible": false, "children": [{"name": "a", "from": 2, "frames": 3}]})");
    // This tick takes the outer clip to frame 2, where it stops and where "a" first exists. The
    // new clip does not advance in the tick that makes it, so it still shows frame 1.
    runFrames(1);
    const Clip& inner = outer->child<Clip>("a");
    EXPECT_EQ(inner.currentFrame(), 1);
    EXPECT_THAT(framesShown(inner, 4), ElementsAre(2, 3, 1, 2));
    EXPECT_FALSE(outer->isPlaying());
}

TEST_F(ClipTest, AClipLetGoOfHandsOnWhatItHeldAtOnceAndPlaysNoMoreWhileItWaitsToBeFreed) {
    // The clips' playback is made on first use, and stays.
    movie::Playback::instance();
    const auto before = Object::liveCount();
    Ref<DisplayObject> kept;
    const Clip* setAside = nullptr;
    {
        const auto box = make<Container>();
        const auto outer = clipOf(R"({"children": [{"name": "inner", "frames": 2, "children": [
            {"name": "kept", "frames": 1}, {"name": "later", "from": 2, "frames": 1}]}]})");
        box->addChild(outer);
        Clip& inner = outer->child<Clip>("inner");
        inner.play();
        // The only reference that outlives the block, so "kept" survives the clip that held it.
        kept = Ref<DisplayObject>(&inner.child("kept"));
        // A plain pointer that keeps nothing alive. It may be read only until the loop next runs,
        // because the loop frees what was set aside.
        setAside = &inner;
    }
    Object::freeUnownedLeavingLeaves();
    EXPECT_EQ(kept->parent(), nullptr) << "a child that lives on is let go of at once";
    EXPECT_EQ(Object::liveCount(), before + 1) << "the other children are freed, and their clips wait to be";
    // Set aside, it is still there until the loop frees it.
    EXPECT_FALSE(setAside->isPlaying());
    EXPECT_EQ(setAside->numChildren(), 0);

    // The temporary container dies at the end of this statement and lets go of the child again.
    // Dropping `kept` then removes the last reference, and the count can return to where it began.
    make<Container>()->addChild(kept);
    kept = nullptr;
    runFrames(3);
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(ClipTest, TellsLabelsFromNumbers) {
    const auto clip = clipOf(R"({"frames": 9, "labels": {"7": 4, "b": 2}})");
    // Labels come in the order of their frames, not of their names or their place in the document.
    EXPECT_THAT(clip->labels(), ElementsAre(FrameLabel{"b", 2}, FrameLabel{"7", 4}));
    EXPECT_EQ(clip->currentLabel(), "");
    clip->gotoAndStop("7");
    EXPECT_EQ(clip->currentFrameLabel(), "7");
    // A number beyond the end is held to the last frame, 9, and 0 further down to the first. The
    // string "7" above went to the label on frame 4 instead of to frame 7.
    clip->gotoAndStop(70);
    EXPECT_EQ(clip->currentFrame(), 9);
    EXPECT_EQ(clip->currentFrameLabel(), "");
    // `currentLabel` looks back to the nearest label at or before the frame, here the one on frame
    // 4, while `currentFrameLabel` wants one on the very frame.
    EXPECT_EQ(clip->currentLabel(), "7");
    clip->gotoAndStop(0);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_THAT([&] { clip->gotoAndPlay("c"); }, testing::ThrowsMessage<Error>(HasSubstr("label \"c\"")));
}

TEST_F(ClipTest, AChildThatSpansFramesStaysAndOneThatReentersIsNew) {
    const auto clip = clipOf(R"({"frames": 4, "labels": {"on": 2, "off": 4}, "children": [
        {"name": "t", "text": "art", "during": "on"}]})");
    // "during" lasts from its label up to the next one, so "t" is there on frames 2 and 3. Going
    // from 3 back to 2 keeps the object and its changed text; frame 4 drops it, and the return
    // makes a new one with the text of the art.
    clip->gotoAndStop(3);
    clip->child<TextField>("t").setText("code");
    clip->prevFrame();
    EXPECT_EQ(clip->child<TextField>("t").text(), "code");
    clip->gotoAndStop("off");
    EXPECT_FALSE(clip->has("t"));
    clip->gotoAndStop("on");
    EXPECT_EQ(clip->child<TextField>("t").text(), "art");
}

TEST_F(ClipTest, WhatCodeAddsMovesOrRemovesStaysSo) {
    const auto clip = clipOf(R"({"children": [
        {"name": "a"}, {"name": "b", "from": 2}, {"name": "c"}, {"name": "d"}, {"name": "e", "from": 3}]})");
    // Frame 1 holds a, c and d. Adding X gives "acdX", bringing a to the front "cdXa", and
    // removing d "cXa". On frame 3 the art puts b and e around c, in its own order, and leaves X
    // and a in front. The removed d does not come back.
    clip->add<Container>().setName("X");
    clip->bringToFront(clip->child("a"));
    clip->child("d").removeFromParent();
    clip->gotoAndStop(3);
    EXPECT_EQ(childNames(*clip), "bceXa");
    clip->gotoAndStop(1);
    EXPECT_EQ(childNames(*clip), "cXa");
}

TEST_F(ClipTest, KeysMoveWhatCodeHasNotSet) {
    const auto clip = clipOf(R"({"labels": {"go": 3}, "children": [{"name": "a", "x": 10, "keys": [
        {"frame": "go"}, {"frame": "go+4", "x": 110, "alpha": 0, "ease": "quadIn"},
        {"frame": 9, "y": 5, "visible": false, "ease": "hold"}]}]})");
    DisplayObject& child = clip->child("a");
    // The keys lie on frames 3, 7 and 9, and an ease shapes the way to the key that names it.
    // Frame 5 is halfway from 3 to 7, which quadIn turns into 0.25: 10 + 100 * 0.25 = 35. With
    // "hold", frame 8 keeps the earlier values until 9 is reached. Going from 9 back to 8 and 1
    // shows that a pose depends on the frame alone.
    const std::tuple<int, Point, bool> poses[] = {
        {3, {10, 0}, true}, {5, {35, 0}, true}, {9, {110, 5}, false}, {8, {110, 0}, true}, {1, {10, 0}, true}};
    for (const auto& [frame, position, visible] : poses) {
        clip->gotoAndStop(frame);
        EXPECT_EQ(child.position(), position) << frame;
        EXPECT_EQ(child.visible(), visible) << frame;
    }
    // Setting x from code takes only x away from the keys. Alpha still follows them: 1 - 0.25 =
    // 0.75 on frame 5.
    child.setX(-1);
    clip->gotoAndStop(5);
    EXPECT_EQ(child.x(), -1);
    EXPECT_EQ(child.alpha(), 0.75);
}

TEST_F(ClipTest, MasksComeAndGoWithWhatTheyMask) {
    const auto clip = clipOf(R"({"mask": {"name": "all", "circle": 9}, "children": [
        {"name": "art", "from": 2, "maskedBy": "window"}, {"name": "window", "circle": 5}]})");
    // "window" has no "from" of its own, yet it is missing on frame 1, because the art it masks
    // only comes on frame 2.
    EXPECT_EQ(childNames(*clip), "all");
    EXPECT_EQ(clip->mask(), &clip->child("all"));
    clip->nextFrame();
    EXPECT_EQ(clip->child("art").mask(), &clip->child("window"));
}

constexpr const char* LOOPING = R"({"frames": 6, "stop": 5, "actions": [
    {"frame": 4, "play": 2}, {"frame": 3, "event": "tick"}, {"frame": 6, "input": false}]})";

TEST_F(ClipTest, TheArtSteersAFreelyPlayingClip) {
    const auto parent = make<Container>();
    Clip& clip = parent->addChild(clipOf(LOOPING));
    parent->on("tick", this, note("tick"));
    // Reaching frame 4 jumps to 2 within the same tick, so 4 is never shown. The event of frame 3
    // is heard on the parent, in ticks 2 and 4.
    EXPECT_THAT(framesShown(clip, 5), ElementsAre(2, 3, 2, 3, 2));
    EXPECT_THAT(notes, ElementsAre("tick@2", "tick@4"));
    // A clip sent to a frame to stop there does not follow that frame's jump. Playing on from 4
    // does not follow it either, and the clip then halts at the stop on 5.
    clip.gotoAndStop(4);
    EXPECT_EQ(clip.currentFrame(), 4);
    clip.play();
    EXPECT_THAT(framesShown(clip, 2), ElementsAre(5, 5));
}

TEST_F(ClipTest, ARunArrivesWhateverTheArtSaysAndReplacesTheOneBefore) {
    const auto clip = clipOf(LOOPING);
    clip->playTo(2, this, note("replaced"));
    clip->playToEnd(this, note("end"));
    // The run passes the jump on 4 and the stop on 5, but the input action of frame 6 still takes
    // effect. "replaced" never reports, since the second run took the place of the first.
    EXPECT_THAT(framesShown(*clip, 6), ElementsAre(2, 3, 4, 5, 6, 6));
    EXPECT_FALSE(clip->pointerEnabled());
    // The clip is already on its last frame, yet the callback waits for the next tick, the
    // seventh, instead of running inside this call.
    clip->playToEnd(this, note("there"));
    EXPECT_THAT(framesShown(*clip, 1), ElementsAre(6));
    clip->loop(4, 5);
    EXPECT_THAT(framesShown(*clip, 3), ElementsAre(5, 4, 5));
    EXPECT_THAT(notes, ElementsAre("end@5", "there@7"));
}

TEST_F(ClipTest, AWaitForAMissingLabelEndsOnTheNextFrame) {
    const auto clip = clipOf(R"({"frames": 9})");
    clip->playFromTo(1, "gone", this, note("run"));
    clip->onFrame("lost", this, note("watch"));
    // Far more ticks than needed, to show that each callback runs once and not again.
    runFrames(20);
    EXPECT_THAT(notes, ElementsAre("run@1", "watch@1"));
    EXPECT_TRUE(hasLogged("gone"));
}

TEST_F(ClipTest, AWatchFiresOnceAndAFrameActionEachTimeInPlaceOfTheArts) {
    const auto clip = clipOf(R"({"frames": 3, "stop": 3})");
    clip->onFrame(2, this, note("watch"));
    clip->setFrameAction(3, this, note("action"));
    // The ticks show 2, 3, 1, 2, 3. The watch on frame 2 is used up in tick 1, while the action on
    // 3 runs in ticks 2 and 5. It stands in for the art's stop, so the clip plays on and wraps.
    runFrames(5);
    // Clearing the action does not bring back the art's stop: the clip still passes frame 3.
    clip->clearFrameAction(3);
    EXPECT_THAT(framesShown(*clip, 4), ElementsAre(1, 2, 3, 1));
    EXPECT_THAT(notes, ElementsAre("watch@1", "action@2", "action@5"));
}

TEST_F(ClipTest, JumpsThatLeadToEachOtherDoNotHang) {
    const auto clip = clipOf(R"({"actions": [{"frame": 1, "play": 2}, {"frame": 2, "play": 1}]})");
    // Frames 1 and 2 send the clip to each other, so this returns only because the jumps followed
    // in one tick are limited.
    runFrames(3);
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(ClipTest, CallbacksEndWithTheirOwnerAndAClipMayEndItself) {
    const auto parent = make<Container>();
    Clip& clip = parent->addChild(clipOf(R"({"frames": 3, "children": [{"frames": 7}]})"));
    const Weak<Clip> watched = clip;
    auto owner = make<Container>();
    Scope cancelled;
    clip.onFrame(2, *owner, note("orphan"));
    clip.setFrameAction(2, cancelled, note("cancelled"));
    clip.onFrame(3, this, [&] { clip.removeFromParent(); });
    // The inner `note` is made and called on the spot, so that the frame is read when the run ends
    // and not when it is set up.
    clip.playToEnd(&clip, [&] { note("frame " + std::to_string(clip.currentFrame()))(); });
    clip.childAt<Clip>(0).onLastFrame(this, note("freed"));
    owner.reset();
    clip.cancelCallbacks(cancelled);
    // Frame 3 comes in tick 2. There the watch removes the clip, and the run that ends on the same
    // frame still reports. The inner clip would reach its last frame, 7, in tick 6, but it has
    // gone with its parent by then.
    runFrames(10);
    EXPECT_FALSE(watched);
    EXPECT_THAT(notes, ElementsAre("frame 3@2"));
}

TEST_F(ClipTest, AnErrorInAListenerDoesNotHoldUpOtherClips) {
    const auto broken = clipOf(R"({"children": [{"from": 2}]})");
    const auto other = clipOf(R"({"frames": 5})");
    // The child arrives on frame 2, so the listener throws in the first tick, while the loop is
    // playing the clips.
    broken->on(EventKind::Added, this, [] { throw Error("broken listener"); });
    EXPECT_THAT(framesShown(*other, 2), ElementsAre(2, 3));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("broken listener")));
}

} // namespace
} // namespace solvenna
