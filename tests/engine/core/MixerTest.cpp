/*
 * Tests the sound mixer by playing named sounds in groups and reading back what the simulated
 * audio outputs. A name passes through the sound map, then has to be registered, and its group
 * must not be blocked. Volume, mute and fades act on the group, while an owner can refuse a start
 * or, with PlayInGroup2, also end the sound. How a sound is stopped decides whether its end
 * callbacks run.
 */
#include "engine/core/CCasinoSounds.h"
#include "engine/core/CGlobalModule.h"
#include "engine/core/components/CIdleSoundStarter.h"
#include "engine/shared/MessagesVO.h"
#include "platform/audio/Audio.h"
#include "support/engine/ModuleTest.h"

namespace solvenna::engine {
namespace {

using ::testing::ElementsAre;
using enum CSoundsList::Group;

class MixerTest : public test::ModuleTest {
protected:
    MixerTest() {
        addSound("Bg", 10s);
        addSound("Spin", 2.5s);
    }

    std::vector<double> volumes() {
        std::vector<double> found;
        for (const auto& channel : sim().audio().channels())
            found.push_back(channel->volume());
        return found;
    }
};

TEST_F(MixerTest, TheFirstRegistrationWinsAndANameIsMappedOnce) {
    addSound("Spin", 9s);
    // The second registration asked for 9 s, but the time stays near the 2,500 ms of the first.
    EXPECT_NEAR(sounds().GetSoundTime("Spin").count(), 2500, 60);
    // "Music" leads to "Bg" and plays it. The map is not applied again to the result, or it would
    // end at "Nothing", which is not registered.
    sounds().soundsMap = {{"Music", "Bg"}, {"Bg", "Nothing"}, {"Spin", ""}};
    EXPECT_TRUE(sounds().PlayInGroup(GROUP_BG, "Music"));
    EXPECT_FALSE(sounds().PlayInGroup(GROUP_BG, "Bg"));
    EXPECT_TRUE(sounds().PlayInGroup(GROUP_HUD, "Spin"));
    EXPECT_THAT(playingSounds(), ElementsAre("Bg", "Spin"));
}

TEST_F(MixerTest, AnOwnerThatHasEndedStartsNoSoundAndLeavesWhatPlays) {
    Scope display;
    EXPECT_TRUE(sounds().PlayInGroup(display, GROUP_WIN, "Spin"));
    display.close();
    // With PlayInGroup the owner only decides whether a sound may start; closing it leaves "Spin"
    // playing.
    EXPECT_FALSE(sounds().PlayInGroup(display, GROUP_WIN, "Bg"));
    EXPECT_THAT(playingSounds(), ElementsAre("Spin"));
}

TEST_F(MixerTest, ASoundThatBelongsToAnOwnerStopsWithItWithoutItsEndCallbacks) {
    std::vector<std::string> ends;
    Scope feature;
    CSoundChannel* ambient = sounds().PlayInGroup2(feature, GROUP_FEATURE, "Bg", true);
    ASSERT_NE(ambient, nullptr);
    ambient->AddOnEndFunc(this, [&] { ends.emplace_back("ambient"); });
    Scope cue;
    sounds().PlayInGroup2(cue, GROUP_FEATURE, "Spin");
    // One that has played out lets its owner go.
    runFor(3s);
    EXPECT_THAT(playingSounds(), ElementsAre("Bg"));
    EXPECT_TRUE(cue.isEmpty());

    // This one has no owner, so closing the feature must stop "Bg" and spare "Spin" in the same
    // group.
    sounds().PlayInGroup(GROUP_FEATURE, "Spin");
    feature.close();
    EXPECT_THAT(playingSounds(), ElementsAre("Spin"));
    EXPECT_THAT(ends, ElementsAre());
    EXPECT_EQ(sounds().PlayInGroup2(feature, GROUP_FEATURE, "Bg"), nullptr);
    EXPECT_THAT(playingSounds(), ElementsAre("Spin"));
}

TEST_F(MixerTest, TheLobbysTwoSwitchesAlsoHoldForLaterGroups) {
    manager().Add<CGlobalModule>();
    // Sent before either group has played, so the switch must be remembered for groups that come
    // later.
    manager().SendMessage(MessagesVO::FROM_CLIENT_SOUNDS_BG_MUTE);
    sounds().PlayInGroup(GROUP_SPIN, "Bg");
    sounds().PlayInGroup(GROUP_MAIN_BG, "Bg");
    // Both groups play the same sound, so the difference comes from the group and not from the
    // name. Each switch governs one of the two, and the next two messages swap the volumes.
    EXPECT_THAT(volumes(), ElementsAre(0, 1));
    manager().SendMessage(MessagesVO::FROM_CLIENT_SOUNDS_MUTE);
    manager().SendMessage(MessagesVO::FROM_CLIENT_SOUNDS_BG_UNMUTE);
    EXPECT_THAT(volumes(), ElementsAre(1, 0));
}

TEST_F(MixerTest, ABlockedGroupRefusesAllButStopping) {
    // The call returns false as nothing has played in the group yet, but the volume is kept for
    // later: the output is 0.75 * 0.75 = 0.5625.
    EXPECT_FALSE(sounds().SetGroupVolume(GROUP_WIN, 0.75, true));
    sounds().PlayInGroup(GROUP_WIN, "Bg");
    sounds().blockGroup(GROUP_WIN);
    EXPECT_FALSE(sounds().PlayInGroup(GROUP_WIN, "Spin"));
    EXPECT_FALSE(sounds().SetGroupVolume(GROUP_WIN, 0.1));
    // On a blocked group the fade has no effect either, and the volume is unchanged a second
    // later.
    sounds().fadeGroupVolume(GROUP_WIN, 0.5s, 0);
    runFor(1s);
    EXPECT_THAT(volumes(), ElementsAre(0.5625));
    EXPECT_TRUE(sounds().StopGroup(GROUP_WIN));
    EXPECT_TRUE(volumes().empty());
}

TEST_F(MixerTest, ASecondFadeTakesOverFromTheFirst) {
    sounds().PlayInGroup(GROUP_BG, "Bg");
    sounds().fadeGroupVolume(GROUP_BG, 2s, 0);
    runFor(1s);
    // Halfway from 1 to 0 the volume is 0.25 and not 0.5, so the fade is not linear.
    EXPECT_NEAR(volumes().at(0), 0.25, 0.03);
    sounds().fadeGroupVolume(GROUP_BG, Frames{6}, 0.5);
    // Two seconds outlast both the six-step fade and the second that the first had left, so a
    // first fade still at work would show up here.
    runFor(2s);
    EXPECT_THAT(volumes(), ElementsAre(0.5));
}

TEST_F(MixerTest, WhetherAWaitEndsDependsOnHowItsSoundStops) {
    std::string ended;
    const auto play = [&](const char* name, const char* mark) {
        sounds().playThen(GROUP_BG, name, this, [&ended, mark] { ended += mark; });
    };
    play("Bg", "skipped");
    // StopBgGroups drops the waiting callback, whereas StopGroups and StopAll run theirs. A name
    // that is not registered ends its wait within a step.
    sounds().StopBgGroups();
    play("Bg", "a");
    sounds().StopGroups({GROUP_IDLE, GROUP_BG});
    play("Bg", "b");
    sounds().StopAll();
    play("Missing", "c");
    runFrames();
    EXPECT_EQ(ended, "abc");
}

TEST_F(MixerTest, TheIdleLoopStartsOnceAndAFreezeBeginsTheCountAgain) {
    addSound("Idle");
    spy().updater().add<CIdleSoundStarter>();
    runFor(4.9s);
    EXPECT_TRUE(playingSounds().empty());
    // Long enough for the wait to pass more than once, yet only one "Idle" may be playing.
    runFor(12s);
    EXPECT_THAT(playingSounds(), ElementsAre("Idle"));
    spy().updater().SendUpdaterMessage(CIdleSoundStarter::FREEZE, true);
    runFor(6s);
    spy().updater().SendUpdaterMessage(CIdleSoundStarter::FREEZE, false);
    // The freeze has stopped the loop, and the full wait of about 5 s counts from its end: still
    // silent after 4.9 s, playing by 5.2 s.
    runFor(4.9s);
    EXPECT_TRUE(playingSounds().empty());
    runFor(0.3s);
    EXPECT_THAT(playingSounds(), ElementsAre("Idle"));
}

TEST_F(MixerTest, TheDefaultNamesAreDistinctAndThePoolsRotate) {
    const auto names = CSoundsList::Sounds();
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 246U);
    // Names are looked up by position, so one inserted in the middle would shift those after it.
    for (const auto& [index, name] : {std::pair{6, "TableOpen"},
                                      {37, "FreeSpinAmbientAlt"},
                                      {65, "featurestop1"},
                                      {96, "Line1"},
                                      {98, "Symbol1_time"},
                                      {245, "Symbol50_time"}})
        EXPECT_EQ(names.at(index), name) << index;
    EXPECT_EQ(CSoundsList::getSpinBgId(), 0);
    CSoundsList::state() = {.smallWinPool = 2, .spinBgPool = 3};
    // The small win pool starts at 0 and the spin pool at 1, and each returns to 0 on reaching its
    // size, 2 and 3.
    for (const auto& [smallWin, spin] : {std::pair{0, 1}, {1, 2}, {0, 0}}) {
        EXPECT_EQ(CSoundsList::getSmallWinId(), smallWin);
        EXPECT_EQ(CSoundsList::getSpinBgId(), spin);
    }
}

} // namespace
} // namespace solvenna::engine
