/*
 * Checks the simple win display: first all wins together, then line after line, with the go signal
 * that lets the game continue. Most cases land a fixed reply while the display is held, change the
 * game's settings or the server's state, and then release it and watch covered cells, shown lines,
 * volumes and timing. The order matters, since the display has to find these changes when it
 * starts. The last cases check the pay lines' picture, which is rebuilt whenever its parameters
 * change.
 */
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/mobile/AssetManager.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/vo/GameVO.h"
#include "engine/slot/win/WinTest.h"
#include "engine/slot/win/simple/AnimationController.h"
#include "engine/slot/win/simple/ani/ExtendedAnimations.h"
#include "engine/slot/win/simple/line/AllLinesAnimation.h"
#include "engine/slot/win/simple/lines/SlotLines.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Bitmap.h"

namespace solvenna::test {

using namespace engine;
using namespace testing;

namespace {

/// A winning wild would expand in this game.
constexpr std::string_view WITHOUT_WILD = R"({"wheels": [8,4,9, 8,4,9, 8,4,9, 10,4,11, 11,4,10]})";

class SimpleDisplay : public WinTest {
protected:
    /// Without the game's own win sounds, which would set the pace.
    void landQuietly(std::string_view changes = WITHOUT_WILD) {
        // The sound lists belong to the game that the start has set up, so they are emptied after
        // it and before the spin that would use them.
        start(KASTILOO);
        shared().Game->winSounds.clear();
        shared().Game->symbolSounds.clear();
        land(THREE_LINES, changes);
    }
    AnimationController& display() { return *findModule<AnimationController>(); }
    static double volumeOf(int group) { return sounds().GetGroup(group).Volume(); }

    // The simulated time between letting the display go and its go signal. The spin must have
    // landed before.
    Seconds timeToGoSignal() {
        const Seconds begin = now();
        release();
        waitForGoSignal();
        return now() - begin;
    }

    /// Whether the pay lines' picture shows anything down the middle of that cell.
    bool lineCrosses(int reel, int row) {
        const Bitmap& picture = *findModule<SlotLines>()->findDescendant<Bitmap>();
        // Ten pixels are cut off at the top and bottom, so a line that merely touches the cell's
        // edge does not count.
        const Rect cell = slot().reelsView().getSymbol(reel, row).boundsIn(picture).inflated(0, -10);
        for (int y = toInt(cell.top()); y < cell.bottom(); y += 4)
            if (picture.image()->pixel(toInt(cell.center().x), y).a > 0)
                return picture.isShown();
        return false;
    }
};

TEST_F(SimpleDisplay, ShowsAllWinsAndThenLineAfterLine) {
    start(KASTILOO);
    play(THREE_LINES, WITHOUT_WILD);
    waitFor([&] { return spy().count(SlotStatsMessages::SHOW_WIN_IN_TIME) > 0; }, "the win to count");
    // The middle line wins on five reels and the other two on three each, and no cell is shared: 5
    // + 3 + 3 = 11.
    EXPECT_THAT(coveredCells(), SizeIs(11));
    runFor(0.6s);
    screenshot("simple-all");
    EXPECT_DOUBLE_EQ(volumeOf(CSoundsList::GROUP_MAIN_BG), 0.2);

    waitForGoSignal();
    EXPECT_THAT(coveredCells(), ElementsAre(2, 5, 8));
    runFor(0.3s);
    screenshot("simple-line");
    waitFor([&] { return linesShown.size() == 4; }, "the second pass");
    // Lines are sent counted from 0, and they come as 3, 2, 1 although the reply lists them as 3,
    // 1, 2. The fourth entry is the first line again, because the display repeats until it is
    // ended.
    EXPECT_THAT(linesShown, ElementsAre(2, 1, 0, 2));
    EXPECT_GT(volumeOf(CSoundsList::GROUP_MAIN_BG), 0.2);

    send(CWinAnimationMessages::DESTROY);
    EXPECT_THAT(coveredCells(), IsEmpty());
}

TEST_F(SimpleDisplay, EndsAfterOnePassWhenSomethingWaits) {
    // Each case names what is waiting, sets it up, and gives the seconds until the go signal. A
    // bonus with a numeric id is let through after 2 seconds; the other two wait 3.2.
    const std::tuple<const char*, std::function<void()>, double> cases[] = {
        {"feature", [] { shared().isFeatureActive = true; }, 3.2},
        {"numbered bonus", [] { slotServer().SetBonusId("77"); }, 2},
        {"named bonus", [] { slotServer().SetBonusId("wheel"); }, 3.2},
    };
    for (const auto& [name, arrange, seconds] : cases) {
        SCOPED_TRACE(name);
        landQuietly();
        arrange();
        EXPECT_NEAR(timeToGoSignal().count(), seconds, 0.15);
        // With something waiting, the single lines are left out and all eleven winning cells stay
        // covered.
        EXPECT_THAT(linesShown, IsEmpty());
        EXPECT_THAT(coveredCells(), SizeIs(11));
    }
}

TEST_F(SimpleDisplay, ABonusIsAnnouncedBeforeItsSymbolsMove) {
    landQuietly();
    shared().Game->BonusGames.push_back({.Id = "77", .Type = std::string(BonusGameTypes::CLICK_ME)});
    slotServer().SetBonusId("77");
    release();
    // The bonus sound comes at once, while the symbols are still at rest. When the wins follow,
    // the sound must not be played a second time.
    EXPECT_EQ(timesPlayed("ScatterWin"), 1);
    EXPECT_THAT(coveredCells(), IsEmpty());
    waitFor([&] { return coveredCells().size() == 11; }, "the wins", 5s);
    EXPECT_EQ(timesPlayed("ScatterWin"), 1);
}

TEST_F(SimpleDisplay, ABigWinHoldsTheGoSignalUntilItsWindowCloses) {
    start(KASTILOO);
    standIn().forceOutcome("bigwin");
    spin();
    // An active feature would bring the go signal after one pass, so here it is the big win alone
    // that keeps it back.
    shared().isFeatureActive = true;
    waitFor(SlotHudMessages::TRANSIT_TO, 20s);
    EXPECT_EQ(goSignals(), 0);
    send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE, "special");
    // No time passes after the message, so the signal has to be sent while the message is being
    // handled.
    EXPECT_EQ(goSignals(), 1);
}

TEST_F(SimpleDisplay, ShadesTheReelsAndStandsAStillOnTheHighlightOfASymbolWithoutAClip) {
    addAsset("Highlight_mc0",
             R"({"frames": 10, "children": [{"name": "numbered", "rect": [0, 0, 9, 9], "fill": "#fff"}]})");
    landQuietly();
    const int children = slot().reelsView().numChildren();
    // Having this setting is enough for the display to add one child to the reels, which shades
    // them. DESTROY must take exactly that child away again.
    shared().Game->animationBackground.emplace();
    shared().Game->Params.symbolIdFromWheels = true;
    // The 99 replaces the three kings of the bottom line. No clip exists for it, so the symbol
    // itself is shown on the highlight, and its cells count among the eleven as before.
    slotServer().SetWheel({8, 4, 99, 8, 4, 99, 8, 4, 99, 10, 4, 11, 11, 4, 10});
    release();
    EXPECT_EQ(slot().reelsView().numChildren(), children + 1);
    EXPECT_TRUE(isVisible("numbered"));
    EXPECT_THAT(coveredCells(), SizeIs(11));
    send(CWinAnimationMessages::DESTROY);
    EXPECT_EQ(slot().reelsView().numChildren(), children);
}

TEST_F(SimpleDisplay, OnlyAPhoneLooksForThePoolsOfTheClipsThatItNeeds) {
    for (const int device : {DeviceType::MOBILE, DeviceType::WEB}) {
        SCOPED_TRACE(device);
        landQuietly();
        // The device is changed after the spin has landed, so both rounds land alike and differ
        // just in how the display prepares its clips.
        shared().deviceType = device;
        shared().Game->Params.symbolIdFromWheels = true;
        slotServer().SetWheel({8, 4, 99, 8, 4, 99, 8, 4, 99, 10, 4, 11, 11, 4, 10});
        AssetManager::removeAsset(std::string(AllLinesAnimation::REGULAR_HIGHLIGHT_NAME));
        // The log goes on from round to round. Remembering its length limits the search to lines
        // written since the release.
        const auto before = std::ssize(logLines());
        release();
        const bool looked = std::any_of(logLines().begin() + before, logLines().end(),
                                        [](const std::string& line) { return line.ends_with(" not found"); });
        EXPECT_EQ(looked, device == DeviceType::MOBILE);
        // The display must reach its go signal on both devices, even though the regular highlight
        // has been removed.
        waitForGoSignal();
    }
}

TEST_F(SimpleDisplay, ALineUsesTheFirstFastHighlightWhenItHasNoneOfTheChosenNumber) {
    const auto marked = [](const char* mark) {
        return concat(R"({"frames": 10, "children": [{"name": ")", mark,
                      R"(", "rect": [0, 0, 9, 9], "fill": "#fff"}]})");
    };
    // Three highlights can be drawn, but just the third carries a mark that the test can see. Fast
    // highlights, used for single lines, exist for number 0 alone.
    addAsset("Highlight_mc0", R"({"frames": 10})");
    addAsset("Highlight_mc1", R"({"frames": 10})");
    addAsset("Highlight_mc2", marked("thirdHighlight"));
    addAsset("FastHighlight_mc0", marked("fastZero"));
    // The highlight is drawn by lot: try spins until the third one is drawn.
    for (std::uint64_t seed = 1;; ++seed) {
        ASSERT_LT(seed, 30U) << "no spin drew the third highlight";
        landQuietly();
        shared().Game->Params.symbolIdFromWheels = true;
        slotServer().SetWheel({8, 4, 99, 8, 4, 99, 8, 4, 99, 10, 4, 11, 11, 4, 10});
        // Seeding directly before the release makes the draw depend on the seed and not on random
        // numbers that the spin has used up.
        runtime().random() = Random(seed);
        release();
        if (!isVisible("thirdHighlight"))
            continue;
        waitForGoSignal();
        EXPECT_THAT(linesShown, ElementsAre(2));
        // The line wants fast highlight 2, to match the third highlight drawn. There is none, so
        // the one numbered 0 must appear.
        EXPECT_TRUE(isVisible("fastZero"));
        break;
    }
}

TEST_F(SimpleDisplay, ADisplayEndedByTheFirstReceiverOfItsStartLeavesTheReelsAndTheMusicAlone) {
    landQuietly();
    const int children = slot().reelsView().numChildren();
    const double music = volumeOf(CSoundsList::GROUP_MAIN_BG);
    shared().Game->animationBackground.emplace();
    // This replaces the handler installed by landing, so the hold and the record of lines end
    // here. The display is removed while it is still sending its own start message.
    spy().onMessage = [this](const Envelope& msg) {
        if (msg.is(MessagesVO::CREATING_ANIMATION))
            display().RemoveSelf();
        return 0;
    };
    release();
    runFor(1s);
    // After that message the display must stop at once: no shade added to the reels, no music
    // turned down and no symbol covered.
    EXPECT_EQ(slot().reelsView().numChildren(), children);
    EXPECT_DOUBLE_EQ(volumeOf(CSoundsList::GROUP_MAIN_BG), music);
    EXPECT_THAT(coveredCells(), IsEmpty());
}

TEST_F(SimpleDisplay, ResumesTheFreeSpinsItselfWhenMoreWereCollectedMeanwhile) {
    landQuietly();
    shared().isFeatureActive = true;
    release();
    // The answer 1 means that the display takes over the restart. It then sends READY_TO_SPIN in
    // place of the go signal, and once that is done the same question is answered with 0.
    EXPECT_EQ(send(CFreeSpinsInFreeSpinsFeatureMessages::START_SPIN_IF_READY), 1);
    waitFor(CExtraFreeRotationMessages::READY_TO_SPIN, 4s);
    EXPECT_EQ(goSignals(), 0);
    EXPECT_EQ(send(CFreeSpinsInFreeSpinsFeatureMessages::START_SPIN_IF_READY), 0);
}

TEST_F(SimpleDisplay, ChoosesItsSoundsFromSymbolsBonusAndWin) {
    landQuietly();
    GameVO& game = *shared().Game;
    // Each entry names symbols, sounds and the least number that must win. Five lions and three
    // aces suffice, but three kings fall short of 4. The last value ties an entry to a bonus id.
    game.symbolSounds = {{{4}, {"lions"}, 5, -1}, {{9}, {"kings"}, 4, -1}, {{8}, {"aces"}, 3, 7}};
    game.winSounds = {{20, {"huge"}}, {5, {"fair"}}, {0, {"small"}}};
    // Seven times the full bet passes the step at 5 but not the one at 20, so the win adds "fair".
    slotServer().SetWin(7 * slotServer().GetFullBet());
    // The scene is put together by hand, cells from the reels and lines from the reply, so the
    // step can be tried without a running display.
    const auto scene = make<WinScene>();
    send(SlotReelsMessages::FILL_ITEMS, &scene->cells);
    scene->lines.parse(slotServer().GetWinPosition());

    const auto step = make<AllLinesAnimation>(*scene);
    step->create();
    EXPECT_THAT(step->soundsPool(), ElementsAre("lions", "aces", "fair"));
    slotServer().SetBonusId("7");
    // Creating the step again must fill the pool anew. With bonus 7 just the entry tied to it
    // remains, and the win's own sound is left out as well.
    step->create();
    EXPECT_THAT(step->soundsPool(), ElementsAre("aces"));
}

TEST_F(SimpleDisplay, ThePaytableLeavesTheMusicAsItWas) {
    // The paytable opens once soon after the display has started and once several seconds into it,
    // as the music may stand at different volumes then.
    for (const Seconds wait : {0.7s, 4.0s}) {
        landQuietly();
        // The volumes are read after a pause, so that changes begun by the spin have ended and the
        // values can serve as the normal ones.
        runFor(4s);
        const double main = volumeOf(CSoundsList::GROUP_MAIN_BG);
        const double autoSpin = volumeOf(CSoundsList::GROUP_AUTOSPIN_BG);
        release();
        runFor(wait);
        send(CWinAnimationMessages::VISIBLE, false);
        runFor(0.6s);
        EXPECT_EQ(volumeOf(CSoundsList::GROUP_AUTOSPIN_BG), 0);
        send(CWinAnimationMessages::VISIBLE, true);
        runFor(3s);
        EXPECT_DOUBLE_EQ(volumeOf(CSoundsList::GROUP_MAIN_BG), main);
        EXPECT_DOUBLE_EQ(volumeOf(CSoundsList::GROUP_AUTOSPIN_BG), autoSpin);
    }
}

TEST_F(SimpleDisplay, AllOfATallSymbolLightsUpOnEachOfItsLines) {
    landQuietly(R"({"wheels": [5,6,7, 5,6,7, 5,6,7, 8,9,10, 8,9,10],
                    "winpos": [{"Line": 1, "win": 1, "Position": [2,2,2,0,0]}]})");
    // Symbols 5, 6 and 7 together form one tall symbol. The line touches the middle cell of the
    // first three reels alone, yet all three cells of each must light up, which makes cells 0 to
    // 8.
    shared().Game->Groups = {{{7, 6, 5}, true}};
    timeToGoSignal();
    EXPECT_THAT(linesShown, ElementsAre(0));
    EXPECT_THAT(coveredCells(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(SimpleDisplay, ALineLastsAsLongAsTheClipOfItsLastReel) {
    // The tall symbol stands on the first reel, and its clips are the long ones.
    addAsset("FastSymbolAni_4", R"({"frames": 15})");
    // At 30 frames a second this clip lasts 1.5 seconds and the one of symbol 4 lasts 0.5. The
    // line's last winning reel shows a 4, so the line must change after 0.5 seconds although the
    // tall symbol's clip is not over.
    addAsset("FastSymbolAni_7", R"({"frames": 45})");
    landQuietly(R"({"wheels": [5,6,7, 8,4,9, 8,4,9, 10,4,11, 11,4,10],
                    "winpos": [{"Line": 1, "win": 1, "Position": [2,2,2,0,0]}]})");
    shared().Game->Groups = {{{7, 6, 5}, true}};
    timeToGoSignal();
    waitFor([&] { return linesShown.size() == 1; }, "the line");
    const Seconds shown = now();
    waitFor([&] { return linesShown.size() == 2; }, "the line again");
    EXPECT_NEAR((now() - shown).count(), 0.5, 0.1);
}

TEST_F(SimpleDisplay, AReelHighClipOpensFirstAndKeepsItsCellsInSight) {
    addAsset("Tall", R"({"frames": 40, "labels": {"loop": 31}})");
    addAsset("Unlabelled", R"({"frames": 40})");
    // Each case gives the clip's name, the number of reels that get one, and the seconds before
    // the fixed 1.2 are added. The label at frame 31 puts 30 frames of opening, one second, before
    // the loop. The space in the first name must not keep its clip from being found, and a missing
    // clip leaves the ordinary display.
    const std::tuple<const char*, int, double> cases[] = {{" Tall", 2, 3}, {"Unlabelled", 2, 2}, {"Missing", 0, 2}};
    for (const auto& [clip, reels, seconds] : cases) {
        SCOPED_TRACE(clip);
        landQuietly();
        shared().isFeatureActive = true;
        shared().Game->extendedSymbols = {{1, 4, {1, 2}, {"", clip, ""}, "", true}};
        EXPECT_NEAR(timeToGoSignal().count(), seconds + 1.2, 0.25);
        EXPECT_THAT(display().descendants<ExtendedAnimation>(), SizeIs(reels));
        // The two reels with a tall clip hold three winning cells each, and these stay visible: 11
        // - 6 leaves 5 covered.
        EXPECT_THAT(coveredCells(), SizeIs(11 - 3 * reels));
    }
}

TEST_F(SimpleDisplay, PayLinesAreCutAwayOverWinningCellsAndFadeWhenOnlySelected) {
    for (const bool drawn : {false, true}) {
        SCOPED_TRACE(drawn);
        landQuietly(R"({"wheels": [8,4,9, 8,4,9, 8,4,9, 10,5,11, 11,5,10],
                        "winpos": [{"Line": 1, "win": 1, "Position": [2,2,2,0,0]}]})");
        shared().Game->linesParamsVO.reset();
        if (drawn)
            shared().Game->linesParamsVO = {.thickness = 6, .filters = {}, .linePositions = {{1, 1, 1, 1, 1}, {9}}};
        // The lines' picture is made when the module is added, so the module is replaced to take
        // up the new parameters.
        findModule<SlotLines>()->RemoveSelf();
        slot().Add<SlotLines>(slot().reelsView());

        send(MessagesVO::SHOW_WIN_LINES);
        // The line wins on reels 0 to 2. Its picture is cut away there, so that it does not cross
        // the winning symbols, and runs on over reel 3.
        EXPECT_FALSE(lineCrosses(2, 1));
        EXPECT_TRUE(lineCrosses(3, 1));
        send(MessagesVO::SHOW_LINE_IDX, -1);
        EXPECT_FALSE(lineCrosses(3, 1));
        send(MessagesVO::SHOW_LINES);
        runFor(0.9s);
        // Lines that are merely selected run over all cells, the winning ones included. They are
        // still there after 0.9 seconds and gone after 3.2.
        EXPECT_TRUE(lineCrosses(2, 1));
        runFor(2.3s);
        EXPECT_FALSE(lineCrosses(2, 1));

        // The wins drawn during a fade stay.
        send(MessagesVO::SHOW_LINES);
        runFor(1.5s);
        // The fade is under way by now. Showing the wins has to stop it, or the lines would vanish
        // during the next three seconds.
        send(MessagesVO::SHOW_WIN_LINES);
        runFor(3s);
        EXPECT_TRUE(lineCrosses(3, 1));
    }
}

TEST_F(SimpleDisplay, DrawnLinesEndInsideTheOuterCellsByThePadding) {
    landQuietly();
    // Art may put a cell's origin anywhere; here the outer cells have theirs in the middle.
    for (const int reel : {0, 4}) {
        Clip& cell = slot().reelsView().getSymbol(reel, 1);
        const double middle = cell.localBounds().center().x;
        // The parts go left by as much as the cell goes right, so nothing moves on screen; just
        // the cell's origin is now in its middle.
        for (const Ref<DisplayObject>& part : cell.children())
            part->setX(part->x() - middle);
        cell.setX(cell.x() + middle);
    }
    shared().Game->linesParamsVO = {.thickness = 2, .padding = 10, .linePositions = {{1, 1, 1, 1, 1}}};
    findModule<SlotLines>()->RemoveSelf();
    auto& lines = slot().Add<SlotLines>(slot().reelsView());

    const Rect drawn = lines.findDescendant<Bitmap>()->boundsIn(lines);
    // Both ends are compared with the visible edges of the outer cells. A line measured from their
    // origins would start half a cell too far in on the left.
    EXPECT_NEAR(drawn.left(), slot().reelsView().getSymbol(0, 1).boundsIn(lines).left() + 10, 2);
    EXPECT_NEAR(drawn.right(), slot().reelsView().getSymbol(4, 1).boundsIn(lines).right() - 10, 2);
}

} // namespace

} // namespace solvenna::test
