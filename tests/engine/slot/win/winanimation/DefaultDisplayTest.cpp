/*
 * Plays whole spins against the display of line wins and watches what a player would notice: lines
 * in turn, covered cells, win text, sounds and the signal that lets the game go on. A test starts
 * a game configuration, lands a reply and releases the win; landing alone shows nothing, which
 * leaves room to change settings in between, while play goes straight to the first line. Results
 * are read from lists and message counts that the fixture gathers. Cells are numbered reel by
 * reel, three to a reel, so row 1 of reel 4 is cell 13.
 */
#include "engine/core/CCasinoSounds.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/core/loader/mobile/AssetManager.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/vo/GameVO.h"
#include "engine/slot/win/WinTest.h"
#include "engine/slot/win/winani/CWinAniItemAni.h"
#include "engine/slot/win/winanimation/COverAnimation.h"
#include "engine/slot/win/winanimation/CWinAnimation.h"
#include "engine/slot/win/winanimation/WinDisplaySounds.h"
#include "engine/slot/win/winlines/CWinLine.h"
#include "platform/core/Strings.h"
#include "platform/display/Snapshot.h"
#include "platform/text/TextField.h"

namespace solvenna::test {

using namespace engine;
using namespace testing;

namespace {

using DefaultDisplay = WinTest;

// Runs on two configurations, because the display has to behave alike on both. The signal is still
// missing when the third line appears and has come exactly once by the third pass, although the
// lines keep cycling.
TEST_F(DefaultDisplay, ShowsLineAfterLineAndThenGivesTheGoSignalOnce) {
    for (const char* config : {OSTRIVAL, DESKTOP}) {
        SCOPED_TRACE(config);
        start(config);
        land(THREE_LINES);
        runFor(1s);
        EXPECT_THAT(linesShown, IsEmpty());
        release();

        EXPECT_EQ(spy().count(SlotStatsMessages::SHOW_WININGS), 1);
        EXPECT_THAT(coveredCells(), ElementsAre(1, 4, 7, 10, 13));
        EXPECT_EQ(textOf("winText"), shared().CasinoConfig->Currency + "10");
        runFor(0.3s);
        screenshot(concat("default-first-", startup.deviceType));
        waitFor([&] { return linesShown.size() == 3; }, "the third line");
        EXPECT_THAT(coveredCells(), ElementsAre(2, 5, 8));
        EXPECT_THAT(textOf("winText"), EndsWith("2.50"));
        EXPECT_EQ(goSignals(), 0);

        waitFor([&] { return linesShown.size() == 7; }, "the third pass");
        EXPECT_THAT(linesShown, ElementsAre(1, 2, 3, 1, 2, 3, 1));
        EXPECT_EQ(spy().count(CWinAnimation::END_ANIMATION), 1);
        EXPECT_EQ(goSignals(), 1);
    }
}

TEST_F(DefaultDisplay, EachLineSoundsItsWildItsSymbolOrASmallWinAndLaterPassesOnlyTick) {
    start(OSTRIVAL);
    play(THREE_LINES);
    waitFor([&] { return linesShown.size() == 6; }, "the second pass");
    // Reels and music are recorded in the same list, so everything but line sounds is dropped
    // before the order is compared.
    std::erase_if(playedSounds, [](const std::string& name) {
        return !name.starts_with("Symbol") && name != "SmallWin" && name != "LineWinEnum";
    });
    EXPECT_THAT(playedSounds, ElementsAre("Symbol4", "Symbol2", "SmallWin", "LineWinEnum", "LineWinEnum"));
}

TEST_F(DefaultDisplay, ALineSoundIsTheSymbolSoundOfTheSymbolNamedAnywhereInIt) {
    start(OSTRIVAL);
    land(THREE_LINES);
    // Built directly on the landed but unreleased display, so the lines of the reply do not add
    // sounds of their own.
    WinDisplaySounds lineSounds(*findModule<CWinAnimation>());
    // The symbol's name may stand anywhere in the text: "BigSymbol2" contains "Symbol2" and plays
    // it. "Big2" has a number but no such name, so it falls back to the small win.
    const std::pair<std::string, std::string_view> cases[] = {
        {"Symbol4", "Symbol4"}, {"BigSymbol2", "Symbol2"}, {"Big2", "SmallWin"}};
    for (const auto& [name, played] : cases) {
        SCOPED_TRACE(name);
        playedSounds.clear();
        EXPECT_TRUE(lineSounds.playLineSound({name}));
        EXPECT_THAT(playedSounds, ElementsAre(played));
    }
}

TEST_F(DefaultDisplay, ShowsAllWinsAtOnceWhenSomethingWaitsForThem) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"auto", [] { shared().IsAutoStart = true; }},
        {"free", [] { shared().IsFreeRotationActive = true; }},
        {"bonus", [] { slotServer().SetBonusId("77"); }},
        {"jackpot",
         [] {
             slotServer().isWinJackpots() = {0, 1};
         }},
    };
    for (const auto& [name, arrange] : cases) {
        SCOPED_TRACE(name);
        start(OSTRIVAL);
        land(THREE_LINES);
        // The state is changed after landing and before the release, since the release is where
        // the display picks between line by line and all at once.
        arrange();
        release();
        EXPECT_THAT(coveredCells(), SizeIs(11));
        // The count is compared with a bool, so the extra message is expected once for the jackpot
        // and not at all otherwise. The string_view makes this a comparison of text instead of
        // pointers.
        EXPECT_EQ(spy().count(SlotStatsMessages::SHOW_EXTRA_WININGS), name == std::string_view("jackpot"));
        runFor(0.3s);
        screenshot("default-all");
        waitForGoSignal(2s);
        EXPECT_THAT(linesShown, IsEmpty());
        EXPECT_EQ(spy().count(CWinAnimation::END_ANIMATION), 0);
    }
}

TEST_F(DefaultDisplay, FramesAheadOfTheWinsAnnounceTheLinesBeforeMaskingThem) {
    for (const bool framesFirst : {true, false}) {
        SCOPED_TRACE(framesFirst ? "frames first" : "all at once");
        start(OSTRIVAL);
        shared().Game->Params.ShowLinesWhenAllWinAniIsShowing = true;
        shared().Game->Params.WinShowFirstAll = framesFirst;
        land(THREE_LINES);
        shared().IsAutoStart = !framesFirst;
        // Forgets what was sent while landing, so that the search below finds the message of this
        // release.
        spy().heard.clear();
        release();
        // What the display sends once it has shown the win.
        const auto shown = std::ranges::find(spy().heard, &SlotStatsMessages::SHOW_WININGS);
        std::vector<std::string_view> marks;
        for (const MessageId* message : std::ranges::subrange(shown, spy().heard.end()))
            if (message == &MessagesVO::SHOW_WIN_LINES || message == &MessagesVO::SET_LINES_MASK)
                marks.push_back(message->name());
        // With frames first the lines are announced before the mask is set; with all wins at once
        // the order is reversed. Messages sent before the win was shown are left out.
        EXPECT_THAT(marks, framesFirst ? ElementsAre("SHOW_WIN_LINES", "SET_LINES_MASK")
                                       : ElementsAre("SET_LINES_MASK", "SHOW_WIN_LINES"));
    }
}

// Only a closing paytable tells the display that it is seen again, and auto spins and bonuses wait for its end.
TEST_F(DefaultDisplay, FramesShownAheadOfTheWinsGiveWayToTheLinesByThemselves) {
    start(OSTRIVAL);
    shared().Game->Params.WinShowFirstAll = true;
    land(THREE_LINES);
    release();
    EXPECT_TRUE(isVisible("winText"));
    // So far just the frames and the win text stand. No message is sent from here on, so the lines
    // that follow must come from the display's own timing.
    EXPECT_THAT(linesShown, IsEmpty());
    waitForGoSignal(4s);
    EXPECT_THAT(linesShown, IsSupersetOf({1, 2, 3}));
}

TEST_F(DefaultDisplay, TheEndOfALineSoundQuietsTheWinsUnlessTheNextSpinHasBegun) {
    const auto winVolume = [] { return sounds().GetGroup(CSoundsList::GROUP_WIN).Volume(); };
    const std::pair<const char*, double> cases[] = {{"removed", 0.125}, {"next spin", 0.75}};
    for (const auto& [name, volume] : cases) {
        SCOPED_TRACE(name);
        start(OSTRIVAL);
        land(THREE_LINES);
        shared().Game->Params.isPlyingSmallWinOnce = true;
        release();
        // Without a sound in the group the wait below would end at once and prove nothing.
        ASSERT_THAT(playedSounds, Contains("Symbol4"));
        if (name == std::string_view("removed"))
            send(CWinAnimationMessages::DESTROY);
        else
            send(MessagesVO::START_SLOTS);
        // Neither message touches the volume by itself. The change is due when the sound ends, and
        // it must not happen once a new spin has begun, or that spin's wins would be quiet.
        EXPECT_EQ(winVolume(), 0.75);
        waitFor([] { return !sounds().isChannelsPresentInThisGroup(CSoundsList::GROUP_WIN); },
                "the end of the line sound");
        EXPECT_EQ(winVolume(), volume);
    }
}

TEST_F(DefaultDisplay, BonusCellsGoFirstAndEndTheDisplay) {
    start(OSTRIVAL);
    play(R"({"wheels": [3,4,9, 5,4,9, 3,4,8, 10,6,11, 3,7,10], "win": 5,
             "winpos": [{"Line": 1, "win": 5, "Position": [2,2,2,0,0]}],
             "bonuspos": [{"Line": 0, "Position": [1,0,1,0,1]}]})");
    // Positions 1, 0, 1, 0, 1 give the top cells of reels 0, 2 and 4, so 0, 6 and 12. The cells of
    // the line win, 1, 4 and 7, are not among them.
    EXPECT_THAT(coveredCells(), ElementsAre(0, 6, 12));
    EXPECT_FALSE(isVisible("winText"));
    waitForGoSignal();
    // The display has removed itself by the time the signal is seen, so no pointer to it may be
    // kept across the wait.
    EXPECT_EQ(findModule<CWinAnimation>(), nullptr);
    EXPECT_THAT(coveredCells(), IsEmpty());
}

TEST_F(DefaultDisplay, PausesWhileHiddenAndLeavesNothingBehind) {
    start(OSTRIVAL);
    play(THREE_LINES);
    // One clip for each of the five cells of the first line.
    EXPECT_EQ(AssetManager::getAsset("SlotItemAni4")->instanceCount(), 5);
    send(CWinAnimation::VISIBLE, false);
    runFor(5s);
    EXPECT_THAT(linesShown, ElementsAre(1));
    send(CWinAnimation::VISIBLE, true);
    EXPECT_THAT(linesShown, ElementsAre(1, 2));

    send(MessagesVO::SHOW_LINES);
    // Zero means that no display answers any more; its cells, highlights and pooled clips must
    // have gone with it.
    EXPECT_EQ(send(CWinAnimation::START_INIT), 0);
    EXPECT_THAT(coveredCells(), IsEmpty());
    EXPECT_FALSE(isVisible("Hilights"));
    EXPECT_EQ(AssetManager::getAsset("SlotItemAni4")->instanceCount(), 0);
    runFor(5s);
    // A display that was taken away must not give the signal late, or the game would go on twice.
    EXPECT_EQ(goSignals(), 0);
}

TEST_F(DefaultDisplay, SizesThePoolsOfTheChosenSymbolSet) {
    addAsset("SlotItemAni4_gold", R"({"frames": 10})");
    start(OSTRIVAL);
    land(THREE_LINES);
    // Set after landing on purpose: the pools have to be sized for the set in force at the
    // release.
    shared().symbolPostfix = "_gold";
    release();
    EXPECT_EQ(AssetManager::getAsset("SlotItemAni4_gold")->instanceCount(), 5);
    EXPECT_THAT(coveredCells(), SizeIs(5));
}

TEST_F(DefaultDisplay, AFeatureCanAddACellToALineAndTurnItsSymbolsIntoOthers) {
    start(OSTRIVAL);
    land(THREE_LINES, R"({"winpos": [{"Line": 3, "win": 2.5, "Position": [3,3,3,0,0]}]})");
    // The outer list has one entry per line and the inner one an entry per reel. Empty entries add
    // nothing; the fifth adds row 0 of reel 4, which is cell 4 * 3 + 0 = 12.
    slotServer().FeatureWinPosition = {{{}, {}, {}, {}, CWinAniDef{.Id = "SlotItemAni11", .Slot = 4, .Pos = 0}}};
    std::vector<bool> payLineShows;
    // Stands in for a feature that reacts while a line starts. It changes the symbols of the first
    // three reels, leaves the added cell alone, and tests the first mask that is set.
    spy().onMessage = [&](const Envelope& msg) {
        if (CWinLine* const* line = msg.as(CWinAnimation::LINE_START_SHOW))
            for (const auto& ani : (*line)->getWinAnis())
                if (ani->slotId() < 3)
                    ani->getFirstWinAniItem()->changeAnimation(5);
        if (DisplayObject* const* mask = msg.as(MessagesVO::SET_LINES_MASK); mask && *mask && payLineShows.empty())
            for (int reel = 0; reel < 5; ++reel)
                payLineShows.push_back(
                    (*mask)->covers(slot().reelsView().getSymbol(reel, 2).boundsIn(slot()).center()));
        return 0;
    };
    release();
    EXPECT_THAT(coveredCells(), ElementsAre(2, 5, 8, 12));
    EXPECT_THAT(shownSymbols(), Contains(5).Times(3));
    // The mask leaves out the winning cells of the bottom row and covers the other two reels, so
    // the pay line is cut where symbols stand. The added cell is in the top row and does not
    // matter here.
    EXPECT_THAT(payLineShows, ElementsAre(false, false, false, true, true));
    waitForGoSignal(2s);
    // The handler refers to local variables, so it has to be gone before they are.
    spy().onMessage = nullptr;
}

// Each case takes away or distorts something the display might wait for. Whatever is lacking, the
// signal must come within eight seconds and each of the three lines must have been shown.
TEST_F(DefaultDisplay, GoesOnWhateverTheArtOrTheReplyLacks) {
    addAsset("Endless", R"({"frames": 9, "labels": {"static": 5}})");
    addAsset("Mute", R"({"frames": 9})");
    // Makes symbol 4 expand on all five reels with the given clip, which may lack labels or not
    // exist at all.
    const auto expandLions = [](GameVO& game, const char* ani) {
        game.ExtSymbols.push_back({{"normal"}, {1, 2, 3, 4, 5}, -1, 4, ani, ""});
    };
    const std::pair<const char*, std::function<void(GameVO&)>> cases[] = {
        {"frames first", [](GameVO& game) { game.Params.WinShowFirstAll = true; }},
        {"no clips", [](GameVO&) { shared().symbolPostfix = "_missing"; }},
        {"only expanding clips", [&](GameVO& game) { expandLions(game, "Mute"); }},
        {"an expansion without an end", [&](GameVO& game) { expandLions(game, "Endless"); }},
        {"an expansion without a clip", [&](GameVO& game) { expandLions(game, "Missing"); }},
        {"a clip that never asks",
         [](GameVO& game) {
             game.Anis.push_back({"SlotItemAni4", false, {{-1, {{"base", "Mute"}}}}});
         }},
        {"an intro without its label", [](GameVO& game) { game.Params.hasInroWinAnis = true; }},
        {"cells off the reels",
         [](GameVO&) {
             // Rows run from 1 to 3 and 0 means none, so 4 and -2 lie outside the reels while the
             // third entry is valid.
             slotServer().GetWinPosition().front().Positions = {4, -2, 1, 0, 0};
         }},
    };
    for (const auto& [name, arrange] : cases) {
        SCOPED_TRACE(name);
        start(OSTRIVAL);
        land(THREE_LINES);
        arrange(*shared().Game);
        release();
        EXPECT_NO_THROW(waitForGoSignal(8s));
        EXPECT_THAT(linesShown, IsSupersetOf({1, 2, 3}));
    }
}

TEST_F(DefaultDisplay, AStackUnfoldsBeforeItsLineShowsAndMayRideOutOnItsReel) {
    setParam("isMoveExtSymbol", true);
    start(TOBBRICK);
    play(R"({"wheels": [8,4,9, 2,2,2, 8,4,10, 10,6,11, 11,7,5], "win": 5,
             "winpos": [{"Line": 1, "win": 5, "Position": [2,2,2,0,0]}]})");
    EXPECT_TRUE(findModule<CWinAnimation>()->isExpanding);
    EXPECT_THAT(linesShown, ElementsAre(0));
    waitFor([&] { return linesShown.size() == 2; }, "the line");
    runFor(0.3s);
    screenshot("default-stack");
    // Cell 4 is missing because the stack covers the whole of reel 1.
    EXPECT_THAT(coveredCells(), ElementsAre(1, 7));
    waitForGoSignal();

    // Held by reference count, because the clip is still asked for its place after the display has
    // ended and after it has left the stage.
    const Ref<Clip> stack = asset(shared().Game->Anis.front().Groups.back().Items.front().Src);
    startSpin();
    // The display is already gone here, yet the clip goes on moving with its reel until it is off
    // the stage.
    EXPECT_EQ(send(CWinAnimation::IS_LIVE), 0);
    EXPECT_FALSE(isVisible("winText"));
    EXPECT_THAT(coveredCells(), IsEmpty());
    const double restingY = stack->stageBounds().y;
    waitFor([&] { return stack->stageBounds().y > restingY + 100; }, "the stack to move", 1s);
    screenshot("default-stack-leaving");
    waitFor([&] { return !stack->stage(); }, "the stack to leave", 2s);
}

TEST_F(DefaultDisplay, EachKindOfConfiguredPieceHasItsLayer) {
    for (const char* name : {"Glow", "Halo"})
        addAsset(name, R"({"frames": 20, "children": [{"rect": [-50, -50, 250, 250], "fill": "#fff"}]})");
    start(OSTRIVAL);
    // Replaces the configured list after the start, which has loaded the game object, and before
    // the spin that uses it.
    shared().Game->Anis = {{"SlotItemAni9", false, {{-1, {{"hilight", "Glow"}, {"ext", "Halo"}}}}}};
    play(THREE_LINES);
    // Symbol 9 is not on the first line, so its highlight waits off the stage, while the extended
    // piece already has its mask.
    EXPECT_EQ(asset("Glow").stage(), nullptr);
    EXPECT_NE(asset("Halo").mask(), nullptr);
    waitFor([&] { return linesShown.back() == 3; }, "the kings");
    EXPECT_TRUE(asset("Glow").isShown());
    EXPECT_TRUE(asset("Halo").isShown());
    waitForGoSignal();
    EXPECT_EQ(asset("Glow").stage(), nullptr);
}

TEST_F(DefaultDisplay, EachFallOfACascadeWaitsForItsWins) {
    start(OMBRESK);
    standIn().forceOutcome("win");
    startSpin();
    waitFor([&] { return !coveredCells().empty() && findModule<CWinAnimation>(); }, "the first wins");
    runFor(0.3s);
    screenshot("default-cascade");
    // The wins of one fall are on show while the spin still counts as running; the end of the spin
    // may come after they are done.
    EXPECT_TRUE(shared().IsRotating);
    waitFor(MessagesVO::END_SLOTS);
    EXPECT_GE(spy().count(CWinAnimation::END_ANIMATION), 1);
    EXPECT_FALSE(shared().IsRotating);
}

TEST_F(WinTest, EveryGamesRealWinsAreShownAndCounted) {
    for (const char* config : {OSTRIVAL, KASTILOO, TOBBRICK, OMBRESK}) {
        start(config);
        // Even rounds are interrupted after 0.3 seconds and odd ones may finish, so counting is
        // tested both when cut short and when complete.
        for (int round = 0; round < 8; ++round) {
            SCOPED_TRACE(concat(config, " ", round));
            standIn().forceOutcome("win");
            spin();
            // Every other spin is cut short by the next.
            runFor(round % 2 == 0 ? 0.3s : 8.0s);
            send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE);
        }
        runFor(8s);
        // Separators are removed before the text becomes a number. A win whose counting was
        // interrupted must still be in the shown balance, or the two sums would differ.
        EXPECT_EQ(toNumber(replaceAll(textOf("TxtBalance"), ",", "")), standIn().balance()) << config;
        send(CWinAnimation::DESTROY);
        EXPECT_THAT(coveredCells(), IsEmpty());
    }
}

TEST_F(DefaultDisplay, ABigSymbolGetsOneCloseUpBeforeItsLineGoesOn) {
    setParam("is3DSlot", true);
    setParam("big_symbol", "4");
    start(DESKTOP);
    play(R"({"wheels": [4,4,9, 4,4,9, 4,4,8, 10,4,11, 11,4,10], "win": 14,
             "winpos": [{"Line": 1, "win": 11.9996, "Position": [2,2,2,2,2]}, {"Line": 2, "win": 2, "Position": [1,1,1,0,0]}]})");
    // The line consists of five 4s, the configured big symbol, so the close-up comes first and the
    // cells stay uncovered meanwhile.
    auto& overlay = *findModule<COverAnimation>();
    auto& closeUp = overlay.childAt<Container>(0);
    EXPECT_THAT(coveredCells(), IsEmpty());
    // The negative offset puts the origin of the close-up inside its child, so scaling grows the
    // child to both sides.
    EXPECT_EQ(closeUp.childAt(0).position(), (Point{-115, -57.5}));
    // The win grows with the close-up as a picture of its text.
    const Ref<Container> winText(closeUp.findDescendant<Container>("winText"));
    ASSERT_NE(winText->findDescendant<Snapshot>(), nullptr);
    EXPECT_TRUE(winText->findDescendant<Snapshot>()->isShown());
    // 11.9996 is close enough to a whole number to be written as 12 without decimals.
    EXPECT_EQ(winText->findDescendant<TextField>("txt")->text(), shared().CasinoConfig->Currency + "12");
    runFor(1s);
    EXPECT_DOUBLE_EQ(closeUp.scaleX(), 1.73);
    screenshot("default-close-up");

    waitFor([&] { return linesShown.size() == 2; }, "the second line", 2s);
    EXPECT_EQ(overlay.numChildren(), 0);
    // The pooled frame goes back with its own text field for the line frames.
    EXPECT_EQ(winText->findDescendant<Snapshot>(), nullptr);
    EXPECT_TRUE(winText->findDescendant<TextField>("txt")->visible());
    EXPECT_THAT(coveredCells(), ElementsAre(0, 3, 6));
    EXPECT_EQ(timesPlayed("Symbol4"), 1);
    waitForGoSignal();

    play(THREE_LINES);
    // Destroyed in the middle of a display: the overlay must go as well, and no second line may
    // follow in the next four seconds.
    send(CWinAnimation::DESTROY);
    runFor(4s);
    EXPECT_EQ(findModule<COverAnimation>(), nullptr);
    EXPECT_THAT(linesShown, ElementsAre(1));
}

TEST_F(DefaultDisplay, OnAPhoneABigSymbolWhoseClipsAreAllInUseShowsItsLineAsUsual) {
    setParam("is3DSlot", true);
    setParam("big_symbol", "4");
    start(OSTRIVAL);
    play(R"({"wheels": [4,4,9, 4,4,9, 4,4,8, 10,4,11, 11,4,10], "win": 14,
             "winpos": [{"Line": 1, "win": 12, "Position": [2,2,2,2,2]}, {"Line": 2, "win": 2, "Position": [1,1,1,0,0]}]})");
    EXPECT_EQ(findModule<COverAnimation>()->numChildren(), 0);
    EXPECT_THAT(coveredCells(), ElementsAre(1, 4, 7, 10, 13));
    std::vector<bool> zoomed;
    // The answer is written into the vector passed by address. Index 4 belongs to symbol 4: it is
    // marked as done although nothing was enlarged, so it is not tried again.
    send(COverAnimation::GET_SYMBOLS_FLAGS, &zoomed);
    EXPECT_THAT(zoomed, ElementsAre(false, false, false, false, true)) << "the symbol had its turn all the same";
    waitForGoSignal();
    EXPECT_THAT(linesShown, IsSupersetOf({1, 2}));
}

} // namespace

} // namespace solvenna::test
