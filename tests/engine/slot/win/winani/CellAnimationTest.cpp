/*
 * Checks which clip a winning cell gets and how that clip then plays. The choosing tests turn a
 * flat list of symbols and some win entries into line statistics, put one definer's answers for
 * those lines into text and compare it. The playing tests build an animation from groups, step it
 * frame by frame on the test's updater, and read clip visibility and the turns reported to a
 * listener. Both halves take their settings from the shared game object, so a test fills it before
 * asking for cells.
 */
#include "engine/core/config/CCasinoConfig.h"
#include "engine/slot/vo/GameVO.h"
#include "engine/slot/win/WinArt.h"
#include "engine/slot/win/winani/CWinAni.h"
#include "engine/slot/win/winani/CWinAniDefiner.h"
#include "engine/slot/win/winani/CWinAniGroup.h"
#include "engine/slot/win/winani/CWinAniItemAni.h"
#include "engine/slot/win/winlines/CWinLineStats.h"
#include "platform/core/Strings.h"
#include "support/engine/ModuleTest.h"

#include <gmock/gmock.h>

#if defined(__GNUC__) && !defined(__clang__)
// GCC 12 at -O2 sees an impossible length in the standard library's string assignment of a short literal below.
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif

namespace solvenna::test {

using namespace engine;
using namespace testing;

namespace {

class CellChoice : public ModuleTest {
protected:
    CellChoice() {
        shared().Game = make<GameVO>();
        game().Params.Wild = {2};
    }
    static GameVO& game() { return *shared().Game; }

    // Symbols are listed reel after reel, three to a reel from the top, so row 1 of reel 2 is
    // element 2 * 3 + 1 = 7. The length must be a multiple of three, since the division drops a
    // remainder.
    static Ref<CWheelsAccessor> wheelsOf(std::vector<int> symbols) {
        const ReelCells cells(symbols.size() / 3, ReelCells::value_type(3));
        return make<CWheelsAccessor>(std::move(symbols), cells);
    }

    /// "id@anchor" for each cell of each line, without the ids' common prefix; "!" marks a line that goes first.
    static std::string choose(std::vector<int> symbols, const WinEntries& wins, int extraWild = 0) {
        const auto wheels = wheelsOf(std::move(symbols));
        CWinLineStats stats;
        stats.PushLines(wins);
        stats.Complete(*wheels, game().Params.Wild);
        CWinAniDefiner definer(*wheels, SpinKind::NORMAL, extraWild, 0, stats);
        std::vector<std::string> cells;
        for (const CWinLineStat& line : stats.lines()) {
            for (int reel = 0; reel < line.Count; ++reel) {
                const CWinAniDef def = definer.GetAniDef(line, reel, false);
                cells.push_back(
                    concat(replaceFirst(def.Id, "SlotItemAni", ""), "@", def.Pos, def.ShowFirst ? "!" : ""));
            }
        }
        return join(cells, " ");
    }

    // Positions hold one row per reel, counted from one, so MIDDLE takes row index 1; a zero
    // leaves the reel out of the line.
    const WinEntry MIDDLE{1, 1, {2, 2, 2}};
    const WinEntry TOP{2, 1, {1, 1, 1}};
};

TEST_F(CellChoice, WinsAreCountedOnceAndTheLongestComesFirst) {
    CWinLineStats stats;
    stats.PushLines({{3, 1, {1, 1, 0}}, {1, 5, {2, 2, 2}}, {2, 2, {3, 3, 0}}});
    stats.PushLines({{1, 9, {2, 2, 2}}});
    stats.Complete(*wheelsOf({2, 2, 7, 14, 5, 7, 8, 5, 9}), {2, 14});
    stats.sortLines();

    std::vector<std::string> lines;
    for (const CWinLineStat& line : stats.lines())
        lines.push_back(
            concat(line.Line, ": ", line.Count, "x", line.Symbol, " =", line.Win, " ", join(line.Wilds, ",")));
    EXPECT_THAT(lines, ElementsAre("1: 3x5 =5 2", "2: 2x7 =2 ", "3: 2x2 =1 2,14"));
    EXPECT_TRUE(stats.lines().back().WildOnly);
}

TEST_F(CellChoice, ExtendedSymbolsAndStacksCoverTheirReel) {
    // The definer is built for a normal spin, so the free-spin entry is passed over although it
    // comes first and names the same symbol 7.
    game().ExtSymbols = {{{"freespin"}, {1}, -1, 7, "free", ""}, {{"normal"}, {1, 2}, 1, 7, "wide", ""}};
    game().StackSymbols = {{{"normal"}, {}, -1, 5, "stack", ""}};
    EXPECT_EQ(choose({6, 7, 8, 7, 7, 8, 5, 5, 5}, {MIDDLE}), "wide@0 7@1 stack@0");
}

TEST_F(CellChoice, ATallSymbolIsAnchoredAtItsTop) {
    // A group lists its parts from the bottom up: 9, 8, 7 stands on the reel as 7, 8, 9. The third
    // group has no asset, so its cell falls back to the single 12.
    game().Groups = {{{9, 8, 7}, false}, {{11, 10}, false}, {{13, 12}, false}};
    addAsset("SlotGroupAni0", "{}");
    addAsset("SlotGroupAni1", "{}");
    EXPECT_EQ(choose({7, 8, 9, 6, 10, 11, 6, 12, 13}, {MIDDLE}), "SlotGroupAni0@0 SlotGroupAni1@1 12@1");
    // The second reel does hold 10 above 11, but the win is on the lower part, and the single 11
    // is expected.
    EXPECT_EQ(choose({7, 8, 6, 10, 11, 6, 6, 6, 10}, {MIDDLE}), "8@1 11@1 6@1");
}

TEST_F(CellChoice, OneCellOfASpinMovesTheClock) {
    addAsset("ClockFeature", "{}");
    const std::vector<int> wheel{5, 5, 9, 5, 5, 9, 5, 2, 9};
    // One cell of the six carries the clock, although both lines go through the same definer.
    EXPECT_EQ(choose(wheel, {MIDDLE, TOP}), "5@1 5_time@1! 2@1 5@0 5@0 5@0");
    shared().IsFreeRotating = true;
    EXPECT_EQ(choose(wheel, {MIDDLE}), "5@1 5@1 2@1");
}

TEST_F(CellChoice, OnlyOrdinaryClipsFollowTheMappingAndTheSymbolSet) {
    game().Params.HasWildsOnlyAni = true;
    game().AnisMapping = {{"20", "14"}, {"21", "6"}};
    shared().symbolPostfix = "b";
    // 21 maps to 6 and takes the postfix. 20 maps to 14, the extra wild, which is shown as wild 2.
    // The top line is wilds alone, and its special clip takes no postfix.
    EXPECT_EQ(choose({2, 21, 9, 2, 20, 9, 2, 14, 9}, {MIDDLE, TOP}, 14),
              "6b@1 2b@1 2b@1 2_extra@0 2_extra@0 2_extra@0");
}

TEST_F(CellChoice, AWinIsWrittenWholeWhenItNearlyIs) {
    for (const auto& [win, text] : {std::pair{5.0004, "$5"}, {4.999, "$5"}, {2.5, "$2.50"}, {NOT_A_NUMBER, ""}})
        EXPECT_EQ(lineWinText(win), text);
}

class CellPlayback : public CellChoice {
protected:
    struct Line final : Object, IWinAniListener {
        void OnNextLine() override { ++turns; }
        void OnRemoveWinAni() override {}
        void OnNextAni() override {}
        int turns = 0;
    };

    Ref<IWinAniItem> itemOf(Clip& clip, bool extended = false) {
        return make<CWinAniItemAni>(*cell, CWinAniItemAni::Layers{layer, layer}, clip, "art", 30, extended);
    }
    // The updater holds the animation and the caller gets a reference. Groups play in the order
    // they are pushed, so a group that ends a turn or jumps back goes last.
    CWinAni& animationOf(std::vector<CWinAni::Group> groups, const CWinAni::Traits& traits = {}) {
        auto& ani = spy().updater().add<CWinAni>(traits);
        for (CWinAni::Group& group : groups)
            ani.Push(std::move(group));
        ani.SetWinAniListener(*line);
        return ani;
    }
    // The second group is what reports the turn, so the listener hears of it when the clip's group
    // has ended.
    CWinAni& symbolAnimation(Clip& clip) { return animationOf({{itemOf(clip)}, {make<CWinAniItemNextLine>()}}); }

    Ref<Container> layer = make<Container>();
    Ref<Clip> cell = clipOf(R"({"frames": 9, "stop": 1, "children": [{"rect": [0, 0, 10, 10], "fill": "#fff"}]})");
    Ref<Line> line = make<Line>();
};

TEST_F(CellPlayback, TheLabelsDecideWhenALineHasHadItsTurn) {
    constexpr const char* SECTIONS = R"({"frames": 20, "labels": {"intro": 1, "main": 6, "static": 17}})";
    // The last number is the steps from the first to the last frame of the section played: 10 - 4
    // = 6 with main alone, 16 - 6 = 10 for main up to static, 20 - 17 = 3 when fast, 5 - 1 = 4 for
    // the intro.
    const std::tuple<const char*, bool, bool, int> cases[] = {
        {R"({"frames": 10, "labels": {"main": 4}})", false, false, 6},
        {SECTIONS, false, false, 10},
        {SECTIONS, true, false, 3},
        {SECTIONS, false, true, 4},
    };
    for (const auto& [art, fast, intro, frames] : cases) {
        line->turns = 0;
        CWinAni& ani = symbolAnimation(*clipOf(art));
        ani.setFastShow(fast);
        ani.setIntroShow(intro);
        ani.Play(true);
        runFrames(frames - 1);
        EXPECT_EQ(line->turns, 0) << frames;
        EXPECT_FALSE(cell->visible());
        runFrames();
        EXPECT_EQ(line->turns, 1) << frames;
        // Gives the symbol back its visibility; the next case animates the same cell.
        ani.Reset();
        EXPECT_TRUE(cell->visible());
    }
}

TEST_F(CellPlayback, TheSecondOfTwoGroupsRepeatsAndOnlyAStackSkipsTheFirstAfterAReset) {
    for (const bool stack : {false, true}) {
        const auto opening = clipOf(R"({"frames": 4})");
        const auto loop = clipOf(R"({"frames": 4})");
        // The jump of -1 leads from the third group back to the second, so the opening is not
        // played again.
        CWinAni& ani = animationOf({{itemOf(*opening)}, {itemOf(*loop)}, {make<CWinAniItemGoto>(-1)}},
                                   {.extended = stack, .stack = stack});
        ani.Play(true);
        EXPECT_TRUE(opening->visible());
        runFrames(3);
        for (int frame = 0; frame < 10; ++frame, runFrames())
            EXPECT_TRUE(loop->visible() && !opening->visible());
        ani.Reset();
        ani.Play(false);
        EXPECT_EQ(loop->visible(), stack);
    }
}

TEST_F(CellPlayback, GroupsThatEndAtOnceDoNotHangTheFrame) {
    // A clip without frames ends at once, and so does the group after it. Moving on for as long as
    // groups are finished would never return, so one frame may give one turn and no more.
    symbolAnimation(*clipOf("{}")).Play(true);
    runFrames();
    EXPECT_EQ(line->turns, 1);
}

TEST_F(CellPlayback, ASharedCellReturnsToTheLongestLine) {
    const auto longClip = clipOf(R"({"frames": 30})");
    const auto shortClip = clipOf(R"({"frames": 5})");
    const auto group = make<CWinAniGroup>();
    group->Push(symbolAnimation(*longClip), {.Id = "long", .Priority = 5});
    group->Push(symbolAnimation(*shortClip), {.Id = "short", .Priority = 3});
    const auto showing = [&] { return concat(longClip->visible() ? "long" : "", shortClip->visible() ? "short" : ""); };

    group->GetWinAni("long")->Play(true);
    group->GetWinAni("short")->Play(true);
    EXPECT_EQ(showing(), "short");
    runFrames(5);
    // The short clip has run through by now, so asking again without force yields to the higher
    // priority. Once the long one is reset, the same call shows the short clip.
    group->GetWinAni("short")->Play(false);
    EXPECT_EQ(showing(), "long");
    group->GetWinAni("long")->Reset();
    group->GetWinAni("short")->Play(false);
    EXPECT_EQ(showing(), "short");
}

TEST_F(CellPlayback, AnExtendedClipRidesOutOnItsReelAndSoundsItsCues) {
    game().Params.isMoveExtSymbol = true;
    addSound("roar");
    layer->add<Container>().setName("Slot3");
    layer->child<Container>("Slot3").addChild(cell);
    // The cue's sound is the part between the prefix and the suffix, here "roar", and frame 2 is
    // reached by the first step below.
    const auto tall = clipOf(R"({"frames": 30, "labels": {"snd_roar_loud": 2}})");
    const auto plain = clipOf(R"({"frames": 30})");
    animationOf({{itemOf(*tall, true)}}, {.extended = true});
    symbolAnimation(*plain).Play(true);

    spy().updater().SendUpdaterMessage(CWinAni::PLAY_EXT);
    spy().updater().SendUpdaterMessage(CWinAni::REMOVE_EXT);
    // Index 2 is the reel whose container is named Slot3: names count from one, positions from
    // zero.
    shared().reelPosition[2] = 55;
    runFrames();
    EXPECT_EQ(plain->parent(), nullptr);
    EXPECT_EQ(tall->y(), 55);
    EXPECT_THAT(playingSounds(), ElementsAre("roar"));
    shared().reelPosition[2] = 61;
    runFrames();
    EXPECT_EQ(tall->parent(), nullptr);
}

} // namespace

} // namespace solvenna::test
