/*
 * Moves the parts around the reels with messages and simulated time, then reads where their art
 * has gone. The header and the background each run as a single module in a manager, while the
 * panel cases start a whole slot because the panel's resting place depends on the scale of the
 * HUD. Steps inside a case build on each other, as each message starts from the state that the one
 * before has left.
 */
#include "engine/slot/view/CAnimatedBackground.h"
#include "engine/slot/view/SlotHudView.h"
#include "engine/slot/view_controller/CHeader.h"
#include "engine/slot/view_controller/FeaturePanel.h"
#include "platform/display/Stage.h"
#include "support/engine/SlotTest.h"

namespace solvenna::test {

using namespace engine;
using namespace testing;

namespace {

class Header : public ModuleTest {
protected:
    Header() {
        addAsset("Header", R"({"rect": [0, 0, 300, 50], "fill": "#fff"})");
        header = manager().Add<CHeader>();
    }

    // The manager owns the module; the fixture just watches it.
    Weak<CHeader> header;
};

TEST_F(Header, SlidesOutAndReversesWithoutAJump) {
    manager().SendMessage(CHeader::HIDE);
    runFrames(10);
    const double turningPoint = header->y();
    EXPECT_THAT(turningPoint, AllOf(Lt(-10), Gt(-50)));
    manager().SendMessage(CHeader::SHOW);
    // The way back must start where the way out was broken off. Starting from either end would put
    // the header at least ten pixels away from the turning point.
    EXPECT_NEAR(header->y(), turningPoint, 5);
    runFor(0.5s);
    EXPECT_EQ(header->y(), 0);

    manager().SendMessage(CHeader::HIDE);
    runFor(1.1s);
    EXPECT_FALSE(header->visible());
    // No frame runs between this message and the checks, so the header must be back within the
    // call itself.
    manager().SendMessage(CHeader::SHOW_NOW);
    EXPECT_TRUE(header->visible());
    EXPECT_EQ(header->y(), CHeader::Dh);
}

TEST_F(Header, OnlyFadesWhileHidingIsForbiddenAndAShowEndsTheFade) {
    // With hiding forbidden, HIDE and HIDE_NOW must leave the header at 0 and visible. HIDE_ALPHA
    // still works, but on the header's child and not on the header itself.
    manager().SendMessage(CHeader::PERMIT_HIDING, false);
    manager().SendMessage(CHeader::HIDE);
    manager().SendMessage(CHeader::HIDE_NOW);
    manager().SendMessage(CHeader::HIDE_ALPHA);
    runFor(0.5s);
    EXPECT_TRUE(header->visible());
    EXPECT_EQ(header->y(), 0);
    EXPECT_LT(header->childAt(0).alpha(), 0.5);

    manager().SendMessage(CHeader::SHOW);
    runFor(1.1s);
    EXPECT_EQ(header->childAt(0).alpha(), 1);
}

using Background = ModuleTest;

TEST_F(Background, EyesFollowThePointerAndAllGoesWhenTheDeviceIsTooSlow) {
    sim().stage().resize(1000, 750);
    addAsset("AnimatedBackground", R"([{"name": "bearEyes", "x": 600, "y": 350, "children": [
        {"name": "leftEye", "circle": 5, "fill": "#000", "x": -20}, {"name": "rightEye", "circle": 5, "fill": "#000"}]}])");
    auto& background = manager().Add<CAnimatedBackground>();
    const DisplayObject& eye = *background.findDescendant("rightEye");

    // The eyes stand at 600, 350, so the pointer is 600 to the left and 400 below. The pupil keeps
    // that direction, -600 / 400 = -1.5, but goes no further than 9 from its centre.
    sim().stage().movePointer({0, 750});
    EXPECT_NEAR(eye.position().length(), 9, 1e-6);
    EXPECT_NEAR(eye.x() / eye.y(), -1.5, 1e-6);
    // A pointer exactly on the eye gives no direction, and the pupil must then rest at its origin.
    sim().stage().movePointer({600, 350});
    EXPECT_EQ(eye.position(), Point());

    manager().SendMessage(MessagesVO::ENABLE_HEAVY_ANIMATION, false);
    EXPECT_FALSE(eye.isShown());
}

using Panel = SlotTest;

TEST_F(Panel, HudArtWithoutAWidthKeepsItsOwnSize) {
    // Art without children has a width of zero, from which no scale can be worked out, so the
    // scale must stay 1.
    addAsset("Hud", R"({"children": []})");
    start(OSTRIVAL);
    const Clip& hud = slot().featureContext().hudView->hud();
    EXPECT_EQ(hud.scaleX(), 1);
    EXPECT_EQ(hud.scaleY(), 1);
    EXPECT_TRUE(hasLogged("The HUD art has no width"));
}

TEST_F(Panel, OpensOnTheLobbysButtonAndMakesWayForSpinsAndThePaytable) {
    addAsset("FeaturePanel");
    setParam("feature_panel_height", 120);
    start(OSTRIVAL);
    const Clip& panel = findModule<FeaturePanel>()->panel();
    // The 54 is divided by the HUD's scale because the panel's y is counted in the HUD's own
    // units. Offsets are measured from this closed position, so 0 means closed and 120 fully open.
    const double hidden = -78 - 54 / slot().featureContext().hudView->hud().scaleY();
    const auto offsetAfter = [&](const Envelope& msg) {
        send(msg);
        runFor(0.4s);
        return std::round(panel.y() - hidden);
    };
    constexpr auto& TOGGLE = MessagesVO::FROM_CLIENT_TOGGLE_FEATURE_PANEL;
    EXPECT_NEAR(panel.localToGlobal().x, 640, 1e-6);

    EXPECT_EQ(offsetAfter(TOGGLE), 120);
    EXPECT_EQ(offsetAfter(TOGGLE), 0);
    // Made invisible, the panel goes 31 above its closed position and ignores the toggle there.
    // The host hears "0" and then "1" for the two VISIBLE messages and nothing for the toggles.
    EXPECT_EQ(offsetAfter({FeaturePanel::VISIBLE, false}), -31);
    EXPECT_EQ(offsetAfter(TOGGLE), -31);
    EXPECT_EQ(offsetAfter({FeaturePanel::VISIBLE, true}), 0);
    EXPECT_THAT(eventsOf("SHOW_FEATURE_BTN"), ElementsAre("0", "1"));

    EXPECT_EQ(offsetAfter(TOGGLE), 120);
    startSpin();
    // The spin has to close the open panel within 0.2 seconds, half the time that the steps above
    // are given.
    runFor(0.2s);
    EXPECT_NEAR(panel.y(), hidden, 1e-6);
}

} // namespace

} // namespace solvenna::test
