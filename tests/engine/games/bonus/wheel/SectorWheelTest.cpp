/*
 * Builds wheels out of bare named clips, starts them towards a sector and adds up the degrees they
 * cover frame by frame. The number of sector clips decides the angles: five make 72 degrees each.
 * The expected travel is whole turns plus the resting angle, so a wrong direction or a missing
 * turn shows as well as a wrong sector.
 */
#include "engine/games/bonus/wheel/MirrowellBonus.h"
#include "engine/games/bonus/wheel/WheelController.h"
#include "engine/games/bonus/wheel/dasterfolk/BonusContainer.h"
#include "platform/core/Strings.h"
#include "support/RuntimeTest.h"

#include <cmath>

namespace solvenna::test {
namespace {

using namespace engine;

constexpr int SECTORS = 5;

class SectorWheelTest : public RuntimeTest {
protected:
    static Clip& addClip(Container& parent, const std::string& name) {
        Clip& clip = parent.add<Clip>();
        clip.setName(name);
        return clip;
    }

    static Clip& addSectors(Clip& wheel, std::string_view prefix, int count = SECTORS) {
        for (int sector = 0; sector < count; ++sector)
            addClip(wheel, concat(prefix, sector));
        return wheel;
    }

    /// The degrees that the wheel covers in that time, whole turns included.
    double travel(const SectorWheel& wheel, Seconds time) {
        double sum = 0;
        for (const Seconds end = now() + time; now() < end;) {
            const double before = wheel.rotation();
            runFrames(1);
            // Takes the short way round for each frame, so a reading that passes from 359 to 1
            // counts as 2 and not as -358. This holds while the wheel turns less than 180 degrees
            // in a frame.
            sum += std::remainder(wheel.rotation() - before, 360);
        }
        return sum;
    }

    Ref<Clip> owner = make<Clip>();
};

TEST_F(SectorWheelTest, SwingsBackThenTurnsOnceToTheFirstSectorAskedFor) {
    addSectors(addClip(*owner, "mcWheel"), "mcSector");
    const Clip& highlight = addClip(*owner, "mcWinSectors");
    const auto wheel = make<WheelController>(*owner);
    std::vector<std::string> heard;
    owner->on(SectorWheel::EVENT_START_ROTATION, *owner, [&] { heard.emplace_back("start"); });

    wheel->startRotation(3, [&] { heard.emplace_back(wheel->isRotating() ? "too early" : "stop"); });
    wheel->startRotation(1, [&] { heard.emplace_back("second turn"); });
    const double swing = travel(*wheel, 0.9s);
    EXPECT_NEAR(swing, -2, 0.1);
    EXPECT_TRUE(heard.empty());

    const double total = swing + travel(*wheel, 10.3s);
    // Position 3 is 216 degrees round, so 360 - 216 = 144 are needed after four whole turns. The
    // 24 allowed on top are a third of a sector.
    EXPECT_GE(total, 1440 + 144);
    EXPECT_LT(total, 1440 + 144 + 24);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "stop"}));
    EXPECT_EQ(highlight.rotation(), wheel->rotation());
}

TEST_F(SectorWheelTest, RestsOnTheSameAngleFromEitherSideAndWrapsPositions) {
    struct Case {
        int position;
        bool clockwise;
        double travel;
    };
    // Half of the middle third is half a sector: 36 degrees.
    addSectors(*owner, "mcSector");
    // With 0.5 the rest is position * 72 - 36: position 2 gives 108, and position 7 gives 468, the
    // same 108 after one more turn.
    for (const Case& turn : {Case{2, true, 1080 + 108}, Case{2, false, -1440 + 108}, Case{0, true, 1080 - 36},
                             Case{7, true, 1080 + 360 + 108}}) {
        owner->setRotation(0);
        const auto wheel = make<dasterfolk::WheelController>(*owner);
        wheel->startRotation(turn.position, {}, 0.5, turn.clockwise);
        EXPECT_NEAR(travel(*wheel, 11.2s), turn.travel, 1e-6) << turn.position;
    }
}

TEST_F(SectorWheelTest, APairedWheelCountsWholePairsAndRestsOneSectorFurther) {
    addSectors(addSectors(addClip(addClip(*owner, "mcWheel"), "mcSectors"), "mcReels", SECTORS + 2), "mcSpins");
    const auto wheel = make<mirrowell::WheelController>(*owner);
    wheel->startRotation(3, {});
    // Five spins and seven reels make five pairs of 72 degrees. Position 3 rests at 3 * 72 = 216,
    // one sector past the 144 of the single wheel.
    EXPECT_NEAR(travel(*wheel, 8.2s), 1440 + 216, 1e-6);
    EXPECT_FALSE(wheel->isRotating());
}

TEST_F(SectorWheelTest, NeedsASector) {
    EXPECT_THROW(make<dasterfolk::WheelController>(*owner), Error);
}

} // namespace
} // namespace solvenna::test
