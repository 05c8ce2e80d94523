/*
 * Plays sounds through a group and compares its bookkeeping with the simulated audio output. A
 * channel kept by the group can exist without an output, as when it is paused or its sound is
 * still loading. End callbacks belong to the channel and are added after Play has returned, so
 * they must also run for a sound that never started.
 */
#include "engine/basecore/sound/CSoundManager.h"
#include "platform/audio/Audio.h"
#include "support/engine/ModuleTest.h"

namespace solvenna::engine {
namespace {

class SoundGroupTest : public test::RuntimeTest {
protected:
    SoundChannel& output() { return *sim().audio().channels().at(0); }
    std::size_t outputs() { return sim().audio().channels().size(); }
    Callback note(const char* text) {
        return [this, text] { calls += text; };
    }

    Ref<CSoundManager> group = make<CSoundManager>();
    Ref<CSound> sound = CSound::CreateInitSound(*Sound::fromMp3(test::silentMp3(3s), "three seconds"));
    std::string calls;
};

TEST_F(SoundGroupTest, VolumesMultiplyAndMutingOnlySilences) {
    group->setMaxVolume(0.8);
    group->Play(*sound, {.volume = 0.5, .transform = {.volume = 0.5, .pan = -1}});
    group->setVolume(1.5);
    // The group's 1.5 counts as 1, leaving 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_DOUBLE_EQ(output().volume(), 0.2);
    EXPECT_EQ(output().pan(), -1);
    group->setMute(true);
    runFor(1s);
    EXPECT_EQ(output().volume(), 0);
    group->setMute(false);
    EXPECT_DOUBLE_EQ(output().volume(), 0.2);
    // The position is in milliseconds and went on during the muted second.
    EXPECT_NEAR(output().position().count(), 1000, 40);
}

TEST_F(SoundGroupTest, AChannelResumesWhereItWasOnceBothPausesAreLifted) {
    CSoundChannel& channel = group->Play(*sound, {.looped = true});
    runFor(1.2s);
    group->setPaused(true);
    channel.setPaused(true);
    runFor(5s);
    group->setPaused(false);
    // Pausing gives up the output, and lifting the group's pause alone does not bring it back
    // while the channel's own pause holds.
    EXPECT_EQ(outputs(), 0U);
    channel.setPaused(false);
    EXPECT_NEAR(output().position().count(), 1200, 40);
    runFor(2s);
    // 1.2 s and 2 s make 3.2 s, which wraps around the three-second sound to 200 ms.
    EXPECT_NEAR(output().position().count(), 200, 80);
}

TEST_F(SoundGroupTest, EndCallbacksRunOnceAndBeforeTheCompletion) {
    // Holding a reference keeps the channel usable after it has left the group, so that Stop can
    // be called on a finished one.
    const Ref<CSoundChannel> channel = group->Play(*sound);
    // Connected first, yet it runs after the end callbacks, when those have still seen the channel
    // in its group.
    channel->completed.connect(this, note("!"));
    channel->AddOnEndFunc(this, note("a"));
    channel->AddOnEndFunc(this, note("b"));
    channel->AddOnEndFunc(this, [this] { calls += group->isChannelsPresent() ? " in its group" : " gone"; });
    runFor(3.2s);
    channel->Stop();
    EXPECT_EQ(calls, "ab in its group!");
    EXPECT_FALSE(group->isChannelsPresent());
}

TEST_F(SoundGroupTest, AResetStopsTheOldestFirstAndKeepsWhatACallbackStarts) {
    group->Play(*sound).AddOnEndFunc(this, note("dropped"));
    group->ClearCallbacks();
    group->Play(*sound).AddOnEndFunc(this, note("a"));
    // The sound started here, in the middle of the reset, is the one output that survives it.
    group->Play(*sound).AddOnEndFunc(this, [this] { group->Play(*sound).AddOnEndFunc(this, note("skipped")); });
    group->Play(*sound).AddOnEndFunc(this, note("b"));
    group->Reset();
    EXPECT_EQ(outputs(), 1U);
    // Passing false stops the channel without running its end callback.
    group->Reset(false);
    EXPECT_EQ(outputs(), 0U);
    EXPECT_EQ(calls, "ab");
}

TEST_F(SoundGroupTest, NobodyWaitsForASoundThatCannotPlay) {
    const auto empty = CSound::CreateInitSound(*Sound::generated());
    group->Play(*empty, {.looped = true}).AddOnEndFunc(this, note("empty "));
    EXPECT_FALSE(group->isChannelsPresent());
    while (outputs() < Audio::MAX_CHANNELS)
        group->Play(*sound);
    // With all outputs taken this sound cannot start, but its callback still runs within a step.
    group->Play(*sound).AddOnEndFunc(this, note("crowded"));
    runFrames();
    EXPECT_EQ(calls, "empty crowded");
}

TEST_F(SoundGroupTest, AChannelStartsWhenItsSoundHasLoaded) {
    const File file = sim().files().storage() / "late.mp3";
    file.write(test::silentMp3(1s));
    // The test keeps no reference to the sound, so the pending start must not depend on the caller
    // holding one.
    group->Play(*CSound::CreateInitPath(file.url()));
    EXPECT_EQ(outputs(), 0U);
    runFrames(3);
    EXPECT_EQ(outputs(), 1U);
}

TEST_F(SoundGroupTest, DecodedSamplesEndUnlessTheyLoop) {
    // Ten sample frames are over almost at once, so after two seconds only the looped channel can
    // still have an output.
    const auto decoded = make<CSound>(SoundFileExtensionVO::OGG, std::vector<SampleFrame>(10));
    decoded->InitSound(*Sound::generated());
    group->Play(*decoded).AddOnEndFunc(this, note("once"));
    group->Play(*decoded, {.looped = true}).AddOnEndFunc(this, note("loop"));
    runFor(2s);
    EXPECT_EQ(calls, "once");
    EXPECT_EQ(outputs(), 1U);
}

} // namespace
} // namespace solvenna::engine
