#include "platform/core/FrameShare.h"
#include "platform/core/Strings.h"
#include "support/RuntimeTest.h"

#include <memory>
#include <string>

namespace solvenna {
namespace {

using ::testing::ElementsAre;

class FrameShareTest : public test::RuntimeTest {
protected:
    /// Notes the piece with the frame that does it.
    Connection add(Owner owner, std::string name, std::size_t weight) {
        return share.run(owner, weight, note(std::move(name)));
    }
    Connection putOff(std::string name, std::size_t weight) {
        return share.runLater(this, weight, note(std::move(name)));
    }

    Callback note(std::string name) {
        return [this, name = std::move(name)] {
            done.push_back(concat(name, "@", sim().loop().frameNumber() - firstFrame));
        };
    }

    /// Runs the arrivals in the next frame, from which the frames are counted.
    void arrive(Callback arrivals) {
        callNextFrame(this, [this, arrivals = std::move(arrivals)] {
            firstFrame = sim().loop().frameNumber();
            arrivals();
        });
    }

    FrameShare share{10};
    std::vector<std::string> done;
    std::int64_t firstFrame = 0;
};

TEST_F(FrameShareTest, ABurstIsSpreadOverFramesInTheOrderItCame) {
    arrive([this] {
        for (const auto& [name, weight] : {std::pair{"a", 4}, {"b", 4}, {"big", 25}, {"small", 1}, {"c", 6}})
            add(this, name, weight);
    });
    runFrames(4);
    // The small piece would have fitted beside the first two, but waits behind the big one, which has a frame to
    // itself.
    EXPECT_THAT(done, ElementsAre("a@0", "b@0", "big@1", "small@2", "c@2"));
}

TEST_F(FrameShareTest, WorkThatComesWhileOthersWaitGoesBehindThemAndAnEndedOwnerHoldsNobodyUp) {
    Scope leaving;
    auto file = std::make_shared<std::string>("bytes");
    const std::weak_ptr<std::string> kept = file;
    arrive([&] {
        add(this, "first", 10);
        EXPECT_TRUE(share.run(leaving, 5, [file = std::move(file), gone = note("gone")] { gone(); }).isActive());
        add(this, "second", 5);
        leaving.close();
        // What the ended owner's work held is let go of at once, though the work still stands in the line.
        EXPECT_TRUE(kept.expired());
        callNextFrame(this, [this] { add(this, "late", 1); });
    });
    runFrames(4);
    EXPECT_THAT(done, ElementsAre("first@0", "second@1", "late@1"));
}

TEST_F(FrameShareTest, WorkPutOffComesInALaterFrameThoughTheShareHasRoomInThisOne) {
    arrive([this] {
        // Asked for in the next frame before the share takes what waits there, it still waits a frame more.
        callNextFrame(this, [this] { putOff("behind", 1); });
        add(this, "first", 4);
        putOff("put off", 1);
        add(this, "second", 5);
    });
    runFrames(4);
    EXPECT_THAT(done, ElementsAre("first@0", "put off@1", "second@1", "behind@2"));
}

TEST_F(FrameShareTest, AnErrorInOnePieceLeavesTheRestToCome) {
    arrive([this] {
        add(this, "first", 10);
        share.run(this, 5, [] { throw Error("damaged"); });
        add(this, "second", 5);
        add(this, "third", 10);
    });
    runFrames(4);
    EXPECT_THAT(done, ElementsAre("first@0", "second@2", "third@3"));
    EXPECT_THAT(takeErrors(), ElementsAre("damaged"));
}

} // namespace
} // namespace solvenna
