/*
 * Checks playback from two sides: when sounds end on the simulated loop's clock, and which samples
 * the mixer hands out. The fixture keeps a pointer to the mixer that Audio owns, so a test can
 * pull samples by hand. Running the loop and pulling samples are separate steps, and several tests
 * do just one of them. The recorded sound is made by the sox tool, which must be installed, while
 * generated sound comes from a callback.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/Mixer.h"
#include "support/RuntimeTest.h"

#include <cstdio>

namespace solvenna {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// One second of MP3, mono and at half the mixer's rate: a tone, and then silence. The encoder pads it a little.
const std::string& toneThenSilence() {
    // A static local, so sox runs once and later tests reuse the bytes.
    static const std::string mp3 = [] {
        FILE* sox = popen("sox -n -r 22050 -c 1 -t mp3 - synth 0.5 sine 440 vol 0.5 pad 0 0.5", "r");
        // Room for 64 KiB; the string is then cut to the number of bytes read.
        std::string bytes(1 << 16, '\0');
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), sox));
        pclose(sox);
        return bytes;
    }();
    return mp3;
}

class AudioTest : public test::RuntimeTest {
protected:
    /// The loudest sample on the right in the card's next stretch.
    float peakOfNext(Seconds stretch) {
        // Pulling samples moves the card's voices on but not the loop's clock. At a stretch of
        // 300ms this asks for 0.3 times SAMPLE_RATE frames.
        std::vector<SampleFrame> frames(static_cast<std::size_t>(stretch.count() * SAMPLE_RATE));
        card->mix(frames);
        return std::ranges::max(frames, {}, &SampleFrame::right).right;
    }

    // Owned by audio through the unique_ptr below. It is declared first because audio's
    // initializer uses it, and it is valid as long as audio lives.
    Mixer* card = new Mixer;
    Audio audio{sim().loop(), std::unique_ptr<SoundCard>(card)};
    Ref<Sound> sound = Sound::fromMp3(toneThenSilence(), "tone.mp3");
    int ends = 0;
};

TEST_F(AudioTest, DecodesAnyRateFromAnOffsetAndRepeatsFromTheStart) {
    // One second of sound plus the encoder's padding.
    EXPECT_NEAR(sound->length().count(), 1050, 60);
    // The tone ends at 500ms, so from 700ms the next 300ms are silent. The stretch after that runs
    // past the end and meets the tone again, as the offset counts for the first pass only.
    audio.play(*sound, {.offset = 700ms, .repeats = 1});
    EXPECT_LT(peakOfNext(300ms), 0.01);
    EXPECT_NEAR(peakOfNext(300ms), 0.5, 0.1);
}

TEST_F(AudioTest, EndsOnTheLoopsClockThoughMutedAndNeverMixed) {
    const auto channel = audio.play(*sound, {.offset = 500ms, .repeats = 1, .transform = {.volume = 0}});
    channel->completed.connect(this, [this] { ++ends; });
    runFor(1s);
    // After 1s the sound has covered 1500ms counting its offset. With a length of 1050ms the
    // repeat stands at 450ms.
    EXPECT_NEAR(channel->position().count(), 1500 - sound->length().count(), 1);

    ASSERT_TRUE(runUntil([this] { return ends > 0; }));
    // Two passes less the skipped 500ms is the exact end. Completion may come a little late but
    // not early.
    const Seconds lateness = now() - (2 * sound->length() - 500ms);
    EXPECT_TRUE(lateness >= 0s && lateness < 34ms) << lateness.count();
    runFor(2s);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(channel->position(), sound->length());
}

TEST_F(AudioTest, AStoppedChannelIsSilentKeepsItsPositionAndNeverCompletes) {
    const auto channel = audio.play(*sound, {.repeats = PlayOptions::FOREVER});
    channel->completed.connect(this, [this] { ++ends; });
    audio.play(this, *sound, [this] { ++ends; });
    runFor(200ms);
    audio.stopAll();
    // Longer than one pass, so the sound played without repeats would have completed by now.
    runFor(3s);
    EXPECT_NEAR(channel->position().count(), 200, 1);
    EXPECT_EQ(peakOfNext(300ms), 0);
    EXPECT_EQ(ends, 0);
}

TEST_F(AudioTest, AnEndThatStopsOtherChannelsOrOutlivesItsOwnerIsHarmless) {
    Scope gone;
    audio.play(gone, *sound, [] { ADD_FAILURE(); });
    audio.play(this, *sound, [this] {
        // The sound started after this one would end at the same time, and stopping it here must
        // keep its callback from running. The new sound started from within the callback then ends
        // within the 3s.
        audio.stopAll();
        audio.play(this, *sound, [this] { ++ends; });
    });
    audio.play(this, *sound, [] { ADD_FAILURE(); });
    gone.close();
    runFor(3s);
    EXPECT_EQ(ends, 1);
}

TEST_F(AudioTest, WithEveryChannelTakenAWaitStillEnds) {
    // Play gives a null channel once all are taken, which ends the loop.
    while (audio.play(*sound)) {
    }
    EXPECT_EQ(audio.channels().size(), Audio::MAX_CHANNELS);
    audio.play(this, *sound, [this] { ++ends; });
    // The callback is not run from inside play, but follows once frames run.
    EXPECT_EQ(ends, 0);
    runFrames();
    EXPECT_EQ(ends, 1);
}

TEST_F(AudioTest, AsksAGeneratorJustAheadOfTheClockUntilItRunsDry) {
    int blocks = 0;
    const auto generated = Sound::generated();
    generated->setGenerator(this, [&](std::vector<SampleFrame>& frames) {
        // Ten blocks of a tenth of a second make one second of sound, and the empty eleventh ends
        // it. After 500ms seven blocks have been asked for, 0.7s of sound, so the generator is
        // about 0.2s ahead.
        frames.assign(++blocks <= 10 ? SAMPLE_RATE / 10 : 0, {0.25F, 0.25F});
    });
    audio.play(this, *generated, [this] { ++ends; });
    runFor(500ms);
    EXPECT_EQ(blocks, 7);
    EXPECT_EQ(peakOfNext(100ms), 0.25F);
    ASSERT_TRUE(runUntil([this] { return ends > 0; }));
    EXPECT_NEAR(now().count(), 1, 0.01);
}

TEST_F(AudioTest, AGeneratedSoundLetGoOfLetsGoAtOnceOfWhatItsGeneratorHolds) {
    struct Kept : Object {};
    auto kept = make<Kept>();
    const Weak<Kept> seenKept = kept;
    auto generated = Sound::generated();
    // The exchange leaves the local reference empty, so the generator holds the only strong one
    // and the weak reference shows when it goes.
    generated->setGenerator(this, [held = std::exchange(kept, nullptr)](std::vector<SampleFrame>&) {});
    // A sound of MP3 is let go of beside it, whose freeing may wait.
    callNextFrame(this, [&] {
        sound.reset();
        generated.reset();
    });
    callLater(this, 0s, [&] { EXPECT_FALSE(seenKept); });
    runFrames(4);
    EXPECT_FALSE(seenKept);
}

TEST_F(AudioTest, BytesThatAreNoMp3GiveAnErrorThatNamesTheSound) {
    // Nothing, plain text, a run of 0xFF bytes that looks like the start of an MP3 frame at every
    // position, and a real MP3 cut too short to hold one.
    for (const std::string& bytes : {std::string(), std::string("<html>Not found</html>"), std::string(9000, '\xFF'),
                                     toneThenSilence().substr(0, 20)})
        EXPECT_THAT([&] { Sound::fromMp3(bytes, "win.mp3"); },
                    ThrowsMessage<Error>(HasSubstr("\"win.mp3\": no MP3 audio")));
}

} // namespace
} // namespace solvenna
