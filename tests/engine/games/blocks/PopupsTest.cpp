/*
 * Exercises the pop-up of a collected win and the general handler that adds and removes pop-ups by
 * class. A pop-up takes its art from an asset, turns clicks on named buttons into messages or
 * registered handlers, and drops its listeners when it is removed. The tests click the art
 * directly and read the outcome from the spy on the messages or from their own callbacks. The
 * assets have to be added before the pop-up that uses them.
 */
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/CCollectFeaturePopupHandler.h"
#include "engine/games/blocks/FeaturePopupHandler.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "support/engine/ModuleTest.h"

namespace solvenna::test {

using namespace engine;
using namespace testing;

namespace {

// Makes protected members of the base public for the tests; it adds no behaviour.
struct Meter final : CCollectFeaturePopupHandler {
    using CCollectFeaturePopupHandler::_popup;
    using CCollectFeaturePopupHandler::addWinPopup;
    using CCollectFeaturePopupHandler::showPopup;
};

struct Feature final : FeaturePopupHandler {
    using FeaturePopupHandler::_eventDispatcher;
};

// The smallest pop-up a handler can add. CLASS_NAME is also the name of its asset.
struct Intro final : AbstractFeaturePopup {
    static constexpr std::string_view CLASS_NAME = "Intro";
    using AbstractFeaturePopup::AbstractFeaturePopup;

    // Sent during removal, so a test can tell whether listeners are still attached at that moment.
    void onRemove() override { _eventDispatcher->dispatchEvent("closing"); }
};

class Popups : public ModuleTest {
protected:
    Popups() {
        addAsset("popupCollect",
                 R"({"frames": 6, "children": [{"name": "featureCollect", "circle": 9, "fill": "#fff"}]})");
        // Five seconds outlast the 20 frames of the first test, so a second start of the sound
        // would still be playing and be counted.
        addSound("wildReelCollected", 5s);
    }

    static void click(std::string_view art, std::string_view button) {
        asset(art).child(button).dispatch(EventKind::Click);
    }
};

TEST_F(Popups, ACollectedWinIsShownOnceAndConfirmedByButtonOrReelTap) {
    auto& meter = manager().Add<Meter>();
    meter.addWinPopup();
    // Asks for the other form while a pop-up exists. It must change nothing: the sprite stays
    // popupCollect and one sound plays.
    meter.addWinPopup(true, true);
    runFrames(20);
    EXPECT_EQ(&meter._popup->GetPopupSprite(), &asset("popupCollect"));
    EXPECT_EQ(asset("popupCollect").currentFrame(), 6);
    EXPECT_THAT(playingSounds(), SizeIs(1));

    spy().heard.clear();
    click("popupCollect", "featureCollect");
    EXPECT_THAT(spy().heard, ElementsAre(&CWinAnimationMessages::DESTROY, &CLinesMessages::HIDE_LINES,
                                         &CCollectedPopup::POPUP_COLLECTED_PRESSED));
    manager().SendMessage(SlotReelsMessages::REELS_CLICKED);
    EXPECT_EQ(spy().count(CCollectedPopup::POPUP_COLLECTED_PRESSED), 2);

    meter.remove();
    manager().SendMessage(SlotReelsMessages::REELS_CLICKED);
    // The new pop-up must answer its click once. Since the spy was cleared there were two
    // confirmations, so a total above 3 would mean that listeners of the removed one still react.
    meter.showPopup();
    EXPECT_TRUE(asset("popupCollect").isShown());
    click("popupCollect", "featureCollect");
    EXPECT_EQ(spy().count(CCollectedPopup::POPUP_COLLECTED_PRESSED), 3) << "nothing is left of the first pop-up";

    meter.RemoveSelf();
    EXPECT_FALSE(asset("popupCollect").isShown());
}

TEST_F(Popups, AHiddenPopupKeepsItsFormAndItsStartButtonStartsFreeSpins) {
    std::vector<std::string_view> states;
    spy().onMessage = [&](const Envelope& msg) {
        if (const auto* state = msg.as(SlotHudMessages::TRANSIT_TO))
            states.push_back(*state);
        return 0;
    };
    addAsset("popupCollectAlt", R"([{"name": "btnStartOnCollectedPopup", "circle": 9, "fill": "#fff"}])");
    auto& meter = manager().Add<Meter>();
    // The first argument keeps the pop-up hidden, the second picks the art popupCollectAlt.
    meter.addWinPopup(false, true);
    EXPECT_FALSE(asset("popupCollectAlt").isShown());
    manager().SendMessage(SlotReelsMessages::REELS_CLICKED);
    EXPECT_EQ(spy().count(CCollectedPopup::POPUP_COLLECTED_PRESSED), 0) << "a tap on the reels confirms nothing unseen";
    // Shows the pop-up that was made hidden, still in its alternative form though that is not
    // asked for again.
    meter.showPopup(false);
    EXPECT_TRUE(asset("popupCollectAlt").isShown());
    manager().SendMessage(SlotReelsMessages::REELS_CLICKED);
    EXPECT_EQ(spy().count(CCollectedPopup::POPUP_COLLECTED_PRESSED), 1);
    click("popupCollectAlt", "btnStartOnCollectedPopup");
    EXPECT_THAT(states, ElementsAre("state disabled", "state free spin"));
}

TEST_F(Popups, APopupWithoutArtConfirmsItselfOnTheNextFrame) {
    auto& meter = manager().Add<Meter>();
    meter.addWinPopup(true, true);
    EXPECT_THAT(meter._popup->GetPopupSprite().children(), IsEmpty());
    // The confirmation must not come from inside addWinPopup, where the caller is not yet ready
    // for it; it follows within the next frames.
    EXPECT_EQ(spy().count(CCollectedPopup::POPUP_COLLECTED_PRESSED), 0);
    runFrames(3);
    EXPECT_EQ(spy().count(CCollectedPopup::POPUP_COLLECTED_PRESSED), 1);
    EXPECT_TRUE(hasLogged("not waiting for the missing asset popupCollectAlt"));
}

TEST_F(Popups, HandlersRunOnceAndListenersEndWithTheirPopup) {
    auto& feature = manager().Add<Feature>();
    EXPECT_EQ(feature.addPopup<Intro>(), nullptr);
    EXPECT_TRUE(hasLogged("[ERROR] Intro class doesn't have"));

    addAsset("Intro",
             R"([{"name": "btnContinue", "circle": 9, "fill": "#fff"}, {"name": "btnContinueDis", "children": []},
                          {"name": "btnOk", "circle": 9, "fill": "#fff"}])");
    Intro& intro = *feature.addPopup<Intro>();
    EXPECT_FALSE(asset("Intro").child("btnContinueDis").visible());
    std::vector<int> pressed;
    int closings = 0;
    feature._eventDispatcher->on("closing", this, [&] { ++closings; });
    feature._eventDispatcher->on("other", this, [] { ADD_FAILURE(); });
    intro.registerButtonHandler(Intro::BUTTON_CONTINUE, [&](int id) { pressed.push_back(id); });
    // Removes the pop-up from inside the handler of its own button, which the pop-up must survive.
    intro.registerButtonHandler(Intro::BUTTON_OK, [&] { feature.removePopup(); });
    for (const char* button : {"btnContinue", "btnContinue", "btnOk"})
        click("Intro", button);
    // The button was clicked twice, but its handler is used up by the first click.
    EXPECT_THAT(pressed, ElementsAre(Intro::BUTTON_CONTINUE));
    EXPECT_FALSE(asset("Intro").isShown());

    feature.addPopup<Intro>();
    feature.removePopup();
    // The first removal is heard, as the listener lasts until onRemove has run. The second pop-up
    // sends "closing" too, but the listener ended with the first, so the count stays at 1.
    EXPECT_EQ(closings, 1);
}

} // namespace

} // namespace solvenna::test
