/*
 * Drives the on-screen widgets frame by frame over a small piece of art and reads back what they
 * leave there. The widgets share one field, "txt": a bitmap text hides it and draws in its place,
 * and the win counters write through that bitmap text, so the tests can read the count from the
 * hidden field. Widgets added to the spy's updater move on when frames run, so an expectation
 * usually follows a run of frames. The remaining tests cover clips shown by game state and the art
 * checks that depend on the debug switch.
 */
#include "engine/Engine.h"
#include "engine/core/complexani/CParamsAniContainer.h"
#include "engine/core/components/CCasinoTableWinBlinker.h"
#include "engine/core/components/WinTexts.h"
#include "engine/core/debug/DebugTextFieldChecker.h"
#include "engine/core/debug/Verifiers.h"
#include "platform/display/Snapshot.h"
#include "support/engine/ModuleTest.h"

namespace solvenna::engine {
namespace {

using namespace ::testing;
using test::clipOf;

class WidgetsTest : public test::ModuleTest {
protected:
    template <class Item, class... Args>
    Item& add(Args&&... args) {
        return spy().updater().add<Item>(std::forward<Args>(args)...);
    }

    Ref<BitmapTextField> bitmapText(bool autoSize = false) {
        return BitmapTextField::initBitmapText(*art, "txt", autoSize);
    }

    // Runs the frames before it reads, so the result is the text after the last of them. It reads
    // the source field, not the bitmap text that the counter was given.
    std::string textAfter(int frames) {
        runFrames(frames);
        return field.text();
    }

    Ref<Clip> art = clipOf(R"([{"name": "txt", "text": "0", "size": 30, "box": [100, 40], "x": 20, "y": 10}])");
    // A reference into art, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    TextField& field = art->child<TextField>("txt");
};

TEST_F(WidgetsTest, ABitmapTextMakesRoomForItsGlowSqueezesAndGivesTheFieldBack) {
    field.setFilters({GlowFilter{.blurX = 4.5, .blurY = 2}});
    const auto text = bitmapText(true);
    EXPECT_FALSE(field.visible());
    // The field's box is 100 by 40 at (20, 10). The glow of 4.5 takes a margin of 5 at the left
    // and right, and the glow of 2 takes 2 above and below: 20 - 5 = 15, 10 - 2 = 8, 100 + 10 =
    // 110, 40 + 4 = 44.
    EXPECT_EQ(text->bitmapText().bounds(), (Rect{15, 8, 110, 44}));

    text->setText("1,234,567,890");
    EXPECT_LE(field.textWidth(), 96);
    // The squeezed text is lower than the line at size 30, so the picture moves down from 8.
    EXPECT_GT(text->bitmapText().y(), 8);

    text->dispose();
    // One child left in the art means that the bitmap text has gone, and size 30 that the squeeze
    // was undone.
    EXPECT_TRUE(field.visible() && field.fontSize() == 30 && art->numChildren() == 1);
    EXPECT_FALSE(BitmapTextField::initBitmapText(*art, "none"));
}

TEST_F(WidgetsTest, ABitmapTextGivenToAnOwnerGoesBackToTheArtWhenTheOwnerEnds) {
    Scope owner;
    bitmapText(true)->disposeWith(owner);
    field.setText("1,234,567,890");
    runFrames(2); // the owner alone holds it now
    EXPECT_FALSE(field.visible());
    owner.close();
    EXPECT_TRUE(field.visible() && field.fontSize() == 30 && art->numChildren() == 1);

    // One given back by hand leaves alone the text that took the field after it, and an owner that has ended gives
    // a text back at once.
    Scope later;
    const auto early = bitmapText();
    early->disposeWith(later);
    early->dispose();
    const auto next = bitmapText();
    later.close();
    EXPECT_FALSE(field.visible());
    EXPECT_EQ(next->bitmapText().parent(), art.get());
    // The owner was closed further up, so the field shows again without a second close.
    next->disposeWith(owner);
    EXPECT_TRUE(field.visible() && art->numChildren() == 1);
}

TEST_F(WidgetsTest, ASimpleWinTextCountsInFramesWithTheCurrencyOffThePhone) {
    shared().deviceType = DeviceType::WEB;
    auto& win = add<SimpleWinText>(bitmapText(), IWinText::FULL_TYPE);
    win.update(250);
    // The count takes 30 frames: 250 / 30 = 8.33 after the first, and the full 250 after 29 more.
    EXPECT_EQ(textAfter(1), "$8.33");
    EXPECT_EQ(textAfter(29), "$250");
    win.update(1000, true);
    // With true as the second argument the win is added to the one shown: 250 + 1000 = 1,250.
    EXPECT_EQ(textAfter(30), "$1,250");
    win.collect();
    EXPECT_EQ(textAfter(30), "");
}

TEST_F(WidgetsTest, AnUpdatableWinTextCountsByTheClockAndHoldsACollectedWin) {
    shared().deviceType = DeviceType::MOBILE;
    auto& win = add<UpdatableWinText>(bitmapText(), IWinText::FULL_TYPE);
    win.update(250);
    EXPECT_EQ(textAfter(1), "8");
    EXPECT_EQ(textAfter(29), "250");
    win.collectWithPause(1200ms);
    // At 30 frames a second a pause of 1200 ms lasts 36 frames, so the win still stands after 35
    // and is gone one frame later.
    EXPECT_EQ(textAfter(35), "250");
    EXPECT_EQ(textAfter(1), "");

    win.set(500);
    win.collectWithPause(1200ms);
    win.update(40);
    // The 60 frames outlast the 36 of the pause. The new win also replaces the held 500, as the
    // text is 40 and not 540.
    EXPECT_EQ(textAfter(60), "40.00") << "a win that comes during the pause must stay";
}

TEST_F(WidgetsTest, AnAnimatedWinTextOpensCountsNoFurtherThanTheWinAndCloses) {
    const auto clip = clipOf(R"({"frames": 9, "labels": {"pause": 5}, "children": [
        {"name": "winTextFieldContainer", "children": [{"name": "winTextField", "text": "", "box": [200, 40]}]}]})");
    auto& win = add<AnimatedWinText>(*clip);
    win.update(1000);
    std::vector<std::string> texts;
    for (int frame = 0; frame < 20; ++frame) {
        runFrames();
        texts.push_back(win.field().text());
    }
    // A count that ran past the win, to $1,020 for instance, would hold a comma without being the
    // final text, and so fail here.
    EXPECT_THAT(texts, Each(AnyOf("WIN:$1,000", Not(HasSubstr(",")))));
    EXPECT_EQ(texts.back(), "WIN:$1,000");
    EXPECT_EQ(clip->currentFrame(), 5);

    win.collect();
    runFor(1s);
    EXPECT_TRUE(clip->currentFrame() == 1 && !clip->isPlaying());

    // This art has no winTextFieldContainer. The widget tells the lobby about it and does not
    // throw.
    add<AnimatedWinText>(*art).update(5);
    runFor(1s);
    EXPECT_THAT(lobbyEvents, ElementsAre(HasSubstr("childs bug")));
}

TEST_F(WidgetsTest, ABlinkerStartsDarkAndCanBeBroughtIntoStep) {
    add<CCasinoTableWinBlinker>(*art);
    runFrames();
    EXPECT_FALSE(art->visible());
    spy().updater().SendUpdaterMessage(CCasinoTableWinBlinker::SET_TIME, 0.75s);
    runFrames();
    EXPECT_TRUE(art->visible());
    // From 0.75 s, nine frames of a thirtieth of a second lead to about 1.05 s, when the light is
    // out again.
    runFrames(8);
    EXPECT_FALSE(art->visible());
}

TEST_F(WidgetsTest, StateAnimationsShowInTheirStatesAndBadRecordsAreLeftOut) {
    const auto hud = clipOf(R"([{"name": "a", "frames": 10}, {"name": "b", "frames": 10}, {"name": "c", "frames": 1},
                                {"name": "d", "frames": 1}, {"name": "e", "frames": 1}])");
    // Joins the names of the visible clips, so two clips shown at once would give a text such as
    // "cd" and match none of the expectations.
    const auto shown = [&] {
        std::string names;
        for (const auto& child : hud->children())
            names += child->visible() ? child->name() : "";
        return names;
    };
    const std::vector<StateAniVO> records{{"a|10,b|10", "small_bet,win|pre_win", "once"},
                                          {"c|999,d|999", "idle", "random"},
                                          {"a24", "any", "loop"},
                                          {"a|24", "any", "twice"},
                                          {"e|10", "pre_win,pre_win", "loop"}};
    const auto anis = make<CParamsAniContainer>(spy().updater(), records, *hud);
    EXPECT_TRUE(hasLogged("fps problem") && hasLogged("unknown ani type twice"));
    runFrames(3);
    EXPECT_THAT(shown(), AnyOf("", "c", "d"));

    anis->SetState(CParamsAniContainer::PRE_WIN);
    // No frame runs between the change of state and this line: SetState itself switches the clips.
    EXPECT_EQ(shown(), "a");
    runFor(1.5s);
    anis->SetState(CParamsAniContainer::WIN);
    runFor(5s);
    EXPECT_EQ(shown(), "b");
    anis->SetBet(CParamsAniContainer::BIG_BET);
    // The state is still WIN, but the record of "a" and "b" also asks for small_bet, so the big
    // bet hides them.
    EXPECT_EQ(shown(), "");
}

TEST_F(WidgetsTest, TheArtChecksReportOnlyWhileDebugging) {
    const auto buttons = clipOf(R"([{"name": "x", "frames": 1}, {"name": "x", "frames": 1}, [], []])");
    field.setFont("Noto Color Emoji");
    // The quiet pass goes first. It finds no report, so one found in the second pass was made
    // while debugging.
    for (const bool debugging : {false, true}) {
        Engine::state().DEBUG = debugging;
        VerifiersFactory::verifyLineButtons(*buttons);
        const auto checker = make<DebugTextFieldChecker>(*art);
        runFor(1s);
        EXPECT_EQ(hasLogged("Error at LineButtons: x found 2 times"), debugging);
        EXPECT_EQ(hasLogged("валюту (txt)"), debugging);
    }
}

} // namespace
} // namespace solvenna::engine
