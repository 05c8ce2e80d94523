/*
 * Checks the mixer's arithmetic sample by sample, with short lists of numbers in place of decoded
 * sound. Each list is wrapped in a stream, started as a voice and read back through the left side.
 */
#include "platform/audio/Mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace solvenna {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::Pointwise;

/// The same samples on both sides.
class ListStream final : public SampleStream {
public:
    explicit ListStream(std::vector<float> samples) : samples_(std::move(samples)) {}

    // Returns fewer frames than asked for when the list runs out, and then 0 until seek moves the
    // position back.
    std::size_t read(std::span<SampleFrame> frames) override {
        std::size_t count = 0;
        for (; count < frames.size() && at_ < samples_.size(); ++count, ++at_)
            frames[count] = {samples_[at_], samples_[at_]};
        return count;
    }
    void seek(std::size_t frame) override { at_ = frame; }

private:
    std::vector<float> samples_;
    std::size_t at_ = 0;
};

std::shared_ptr<SampleStream> stream(std::vector<float> samples) {
    return std::make_shared<ListStream>(std::move(samples));
}

std::vector<float> mixLeft(Mixer& mixer, std::size_t count) {
    // Filled with 9 beforehand, so a frame that the mixer adds to or leaves alone would show up.
    std::vector<SampleFrame> frames(count, {9, 9});
    mixer.mix(frames);
    std::vector<float> left;
    for (const SampleFrame frame : frames)
        left.push_back(frame.left);
    return left;
}

TEST(Mixer, SumsVoicesAndClipsTheSum) {
    Mixer mixer;
    mixer.start(1, stream({0.25F, 0.75F, -0.75F}), 0, {});
    mixer.start(2, stream({0.5F, 1, -1, 1}), 0, {.volume = 0.5});
    // The second voice counts half. The sums are 0.5, 1.25 cut to 1, -1.25 cut to -1, then 0.5
    // from the longer voice alone, and silence.
    EXPECT_THAT(mixLeft(mixer, 5), ElementsAre(0.5F, 1, -1, 0.5F, 0));
}

TEST(Mixer, RepeatsFromTheBeginningWithoutAGap) {
    Mixer mixer;
    const auto samples = stream({0.25F, 0.5F, 0.75F});
    // Starting at the third sample gives one frame, and two repeats add six, so the eighth frame
    // is silent.
    samples->seek(2);
    mixer.start(1, samples, 2, {});
    // An empty stream with the largest int as its repeats must add nothing and must not keep the
    // mixer looping.
    mixer.start(2, stream({}), 2147483647, {});
    EXPECT_THAT(mixLeft(mixer, 4), ElementsAre(0.75F, 0.25F, 0.5F, 0.75F));
    EXPECT_THAT(mixLeft(mixer, 4), ElementsAre(0.25F, 0.5F, 0.75F, 0));
}

TEST(Mixer, GlidesToANewVolumeAndStops) {
    Mixer mixer;
    mixer.start(1, stream({1}), 100, {});
    mixer.setTransform(1, {.volume = 0.2});
    // The change from 1 to 0.2 is spread over the four frames of this call, 0.2 a frame, and then
    // holds.
    EXPECT_THAT(mixLeft(mixer, 4), Pointwise(FloatEq(), {0.8F, 0.6F, 0.4F, 0.2F}));
    EXPECT_THAT(mixLeft(mixer, 1), ElementsAre(0.2F));
    mixer.stop(1);
    EXPECT_THAT(mixLeft(mixer, 1), ElementsAre(0));
}

TEST(SoundTransform, PansAndCrossesTheSides) {
    const SampleFrame panned = SoundTransform{.pan = -0.75}.apply({1, 1});
    // Panning left keeps the left side whole and leaves 1 - 0.75 = 0.25 on the right.
    EXPECT_EQ(std::pair(panned.left, panned.right), std::pair(1.0F, 0.25F));
    const SampleFrame crossed = SoundTransform{.leftToLeft = 0, .leftToRight = 1}.apply({0.5F, 0.25F});
    // The left input goes wholly to the right, where 0.5 joins the 0.25 already there.
    EXPECT_EQ(std::pair(crossed.left, crossed.right), std::pair(0.0F, 0.75F));
}

} // namespace
} // namespace solvenna
