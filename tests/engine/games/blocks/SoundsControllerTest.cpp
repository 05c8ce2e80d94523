/*
 * Plays sounds through a controller that reports the end of each counted one, and checks which
 * endings call back. A natural end, a stop and a fade out do; disposal, by hand or by the closing
 * of the owner's scope, does not. The fixture's counter records the calls.
 */
#include "engine/games/blocks/SoundsController.h"

#include "engine/core/CCasinoSounds.h"
#include "platform/audio/Audio.h"
#include "support/engine/ModuleTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr int GROUP = CSoundsList::GROUP_FEATURE;

class FeatureSounds : public ModuleTest {
protected:
    bool playCounted(bool looped = false) {
        return controller.playWithCallback(GROUP, "horn", looped, [this] { ++ends; });
    }
    static double volume() { return sounds().GetGroup(GROUP).Volume(); }

    SoundsController controller;
    int ends = 0;
};

TEST_F(FeatureSounds, IgnoresBlocksAndRenames) {
    EXPECT_FALSE(playCounted());
    addSound("horn");
    addSound("bell");
    // Neither the new name nor the block may apply here: "horn" itself must play.
    sounds().soundsMap["horn"] = "bell";
    sounds().blockGroup(GROUP);
    EXPECT_TRUE(playCounted());
    EXPECT_THAT(playingSounds(), ElementsAre("horn"));
    runFor(2s);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(controller.isChannelsPresentInThisGroup(GROUP));
}

TEST_F(FeatureSounds, AStopCallsBackButDisposalDoesNot) {
    addSound("horn");
    playCounted(true);
    runFor(3s);
    EXPECT_EQ(ends, 0);
    controller.stopGroups({GROUP});
    EXPECT_EQ(ends, 1);
    playCounted();
    controller.dispose();
    runFor(3s);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(playingSounds().empty());
}

TEST_F(FeatureSounds, IsDisposedOfWhenItsOwnerEndsUnlessItHasGoneFirst) {
    addSound("horn");
    Scope feature;
    auto owned = std::make_unique<SoundsController>(feature);
    EXPECT_TRUE(owned->playWithCallback(GROUP, "horn", true, [this] { ++ends; }));
    // Belongs to another controller, so it must survive the closing of the feature's scope.
    controller.play(CSoundsList::GROUP_HUD, "horn");
    feature.close();
    EXPECT_EQ(ends, 0);
    EXPECT_THAT(playingSounds(), ElementsAre("horn"));

    Scope outliving;
    owned = std::make_unique<SoundsController>(outliving);
    owned->play(GROUP, "horn");
    // The controller goes before its scope, whose closing must then not reach for it. Its sound
    // plays on, which together with the horn above makes two.
    owned.reset();
    outliving.close();
    EXPECT_EQ(playingSounds().size(), 2U);
}

TEST_F(FeatureSounds, SaysSoWhenNoChannelIsFree) {
    addSound("horn");
    for (std::size_t i = 0; i < Audio::MAX_CHANNELS; ++i)
        controller.play(GROUP, "horn");
    EXPECT_FALSE(playCounted());
    runFor(2s);
    EXPECT_EQ(ends, 0);
}

TEST_F(FeatureSounds, FadesKeepTheGroupsVolume) {
    addSound("horn");
    controller.setGroupVolume(0.5, {GROUP});
    playCounted(true);
    for (const auto fade : {&SoundsController::groupFadeIn, &SoundsController::groupFadeOut}) {
        EXPECT_EQ(ends, 0);
        (controller.*fade)(GROUP);
        runFor(1s);
        EXPECT_GT(volume(), 0);
        EXPECT_LT(volume(), 0.5);
        runFor(1500ms);
        EXPECT_EQ(volume(), 0.5);
    }
    // Fading in ended nothing, as the loop checks before each fade; only the fade out ends the
    // sound.
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace solvenna::test
