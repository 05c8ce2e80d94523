/*
 * Tests buying and spending: the shop window, the path of a receipt from the store to the server,
 * product ids, and the wheel of fortune. Each test runs the lobby in a simulator and drives it
 * with scripted steps, which can also set or delay server replies and fake purchases. A bought
 * item is reported by billing, its receipt is judged by the server, and then the item is consumed
 * and the balance raised. Several tests break that path at one point and check that the player is
 * paid exactly once.
 */
#include "lobby/Slots.h"
#include "lobby/def/MsgDef.h"
#include "lobby/games/wheelFortune/WheelOfFortuneMain.h"
#include "lobby/games/wheelFortune/entities/WheelHolderCached.h"
#include "lobby/iocomm/payment/PurchaseRecord.h"
#include "lobby/iocomm/payment/Receipts.h"
#include "lobby/sharedinfo/NetInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/windows/buy_coins/ShopFormat.h"
#include "lobby/windows/buy_coins/WindowBuyCoinsLogic.h"
#include "platform/audio/Audio.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/movie/Movie.h"
#include "platform/services/Billing.h"
#include "platform/services/Services.h"
#include "platform/services/local/LocalServices.h"
#include "sim/Player.h"
#include "sim/Simulator.h"
#include "support/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace solvenna::lobby {
namespace {

using testing::ElementsAre;

class Shop : public testing::Test {
protected:
    // Returns when a game tile can be tapped, so tests begin in a lobby that is ready. The steps
    // can run here because members are made before the constructor's body.
    Shop() { steps("account bonusfirst 0\n service session open\n expect tappable game151\n wait 1"); }

    void steps(const std::string& text) { sim::runSteps(simulator, sim::parseScenario(text, "steps")); }

    sim::Simulator simulator{{.contentFolder = test::contentPath()}};
};

// Two coin lines and three spin lines, chosen against the price lists: there are more coin packs
// than lines, and with two spin packs one spin line is left over. So each of the two limits is met
// once.
constexpr std::string_view SHOP_WITH_TABS = R"({
  "symbols": {
    "Tab": {"frames": 4, "children": [{"rect": [0, 0, 200, 40], "fill": "#00f"}, {"name": "text", "text": ""}]},
    "Coins": {"frames": 2, "children": [{"rect": [0, 0, 400, 40], "fill": "#f00"},
      {"name": "tfRealMoney", "text": "", "box": [99, 30]}, {"name": "tfFacebookMoney", "text": "", "box": [99, 30]}]},
    "Spins": {"frames": 2, "children": [{"rect": [0, 0, 400, 40], "fill": "#0f0"},
      {"name": "count", "text": "", "box": [99, 30]}, {"name": "price", "text": "", "box": [99, 30]}]}
  },
  "root": [
    {"name": "btnCoinsShop", "use": "Tab"}, {"name": "btnWheelFortune", "use": "Tab"},
    {"name": "coins", "y": 100, "children": [{"name": "line0", "use": "Coins"}, {"name": "line1", "use": "Coins", "y": 50}]},
    {"name": "rotations", "y": 100, "children": [{"name": "line0", "use": "Spins"},
      {"name": "line1", "use": "Spins", "y": 50}, {"name": "line2", "use": "Spins", "y": 100}]}
  ]
})";

TEST_F(Shop, EachTabShowsAsManyLinesAsThereAreBothPacksAndClips) {
    // Each entry is a number of spins and its price. The list is set before the window logic is
    // made, which fills its lines from it.
    Slots::getInstance().getModule<UserInfo>().rotationsPriceList = {{1, 1.5}, {10, 20}};
    std::vector<std::string> bought;
    // Coin packs are reported by their index and spins by their count, so the two kinds of
    // purchase cannot be mixed up in the list.
    const auto logic = make<WindowBuyCoinsLogic>(
        simulator.stage().addChild(Movie::parse(SHOP_WITH_TABS)->instantiate()),
        [&](int index) { bought.push_back(concat("pack ", index)); },
        [&](int count) { bought.push_back(concat(count, " spins")); });

    // The button of the open tab is absent, and so are the lines of the other tab. With patience 0
    // each change must be there right after the tap.
    steps(R"(
        patience 0
        expect coins.line1 "900,000"
        expect absent rotations
        expect absent btnCoinsShop
        tap btnWheelFortune
        expect absent coins.line0
        expect rotations.line0 "$1.50"
        expect rotations.line1 "$20.00"
        expect absent rotations.line2
        tap rotations.line1
        tap btnCoinsShop
        tap coins.line1
    )");
    EXPECT_THAT(bought, ElementsAre("10 spins", "pack 1"));
}

TEST_F(Shop, ALineBuysThePackThatItShowsAlsoWhenThePricesHaveChanged) {
    steps("tap btnBuyCoins");
    Slots::getInstance().getModule<UserInfo>().mainPriceList = {{99.99, 5}};
    steps("tap WindowBuyCoins.line4\n expect request mobile/payment_android productId=coins_qv_pack_499");
}

TEST_F(Shop, AReceiptThatAnExpiredSessionLeftUnjudgedGoesOutWithTheNextSession) {
    // The server answers this one request with a session error. The receipt is neither accepted
    // nor refused, so the balance stays at 20,000 and the receipt is kept.
    steps(R"(
        reply mobile/payment_android {"error_description": "session"}
        tap btnBuyCoins
        tap WindowBuyCoins.line4
        expect AlertCommon "*could not be confirmed*"
        expect account balance 20000
    )");
    // The new session alone sends the receipt out again, without a tap. This time it is accepted:
    // 20,000 becomes 80,000 and nothing is left in the store of receipts.
    simulator.act([] { Slots::getInstance().send({MsgDef::SESSION_UPDATED, std::string("renewed")}); });
    steps(R"(expect panelTop.tfBalance "80,000")");
    EXPECT_TRUE(KeptReceipts::all().empty());
}

TEST_F(Shop, AKeptReceiptWhoseItemIsReportedAgainCountsOnce) {
    // As after a kill between keeping the receipt and consuming the item.
    steps("tap btnBuyCoins\n tap WindowBuyCoins.line5");
    Scope listening;
    steps("restart");
    // Stands in for the lobby's own listener and does half of its work: it keeps the receipt but
    // does not consume the item. Closing it and stopping billing afterwards leaves the rest of the
    // run to the lobby.
    runtime().services().billing().purchaseSucceeded.connect(listening, [&](const std::vector<Purchase>& purchases) {
        KeptReceipts::keep(Receipt::from(Value::parse(purchases.at(0).data)));
    });
    runtime().services().billing().start("");
    simulator.runtime().runFrames(3);
    listening.close();
    runtime().services().billing().stop();
    ASSERT_EQ(KeptReceipts::all().size(), 1U);

    // The lobby now meets the purchase twice, as a kept receipt and as an item reported by the
    // store. The wait of 5 gives a second request time to appear; there must be one request, one
    // count of revenue and one payment.
    steps(R"(
        expect log "billing: consumed"
        expect panelTop.tfBalance "40,000"
        wait 5
        expect 1 requests mobile/payment_android
        expect 1 log "attribution: revenue"
    )");
    EXPECT_TRUE(KeptReceipts::all().empty());
}

TEST_F(Shop, APackJudgedWhileAnEarlierOneOfItWaitsConsumesItsOwnItem) {
    // With no room for receipts, each item stays with the store until the server has judged it.
    std::vector<std::string> tokens;
    Scope listening;
    runtime().services().billing().purchaseSucceeded.connect(listening, [&](const std::vector<Purchase>& purchases) {
        // Notes the token of each purchase in the order of the reports. Both are the same product,
        // so the token is all that tells them apart.
        tokens.push_back(Value::parse(purchases.at(0).data)["purchaseToken"].text());
    });
    // The first request gets no answer, the second is accepted. The balance of 80,000 holds one
    // pack, not two.
    steps(R"(
        disk full
        reply mobile/payment_android drop
        service paid coins_qv_pack_499
        expect request mobile/payment_android
        service paid coins_qv_pack_499
        expect account balance 80000
        expect log "billing: consumed coins_qv_pack_499"
    )");
    // The item left over must be the first one, which the server has not judged. Consuming by
    // product id could have taken that one and lost its payment.
    const std::vector<Purchase> left = simulator.runtime().localServices().billing().unconsumed();
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(Value::parse(left[0].data)["purchaseToken"].text(), tokens.at(0));
}

TEST_F(Shop, AProductIdNamesTheFirstKindWhosePartItHoldsAndAnEmptyPartNamesNothing) {
    auto& net = Slots::getInstance().getModule<NetInfo>();
    // The id holds the price in cents. In floating point 0.29 * 100 falls just below 29, so
    // cutting off the decimals would give 28; the value has to be rounded.
    for (const auto& [credits, id] : {std::pair{0.29, "coins_qv_pack_29"}, {10.0, "coins_qv_pack_1000"}})
        EXPECT_EQ(Product::of({.type = net.priceIdCoins, .credits = credits}, net).id(net), id);

    struct Reading {
        std::string id;
        PackKind kind;
        int amount;
    };
    const auto expectReading = [&](const Reading& reading) {
        const Product product = Product::parse(reading.id, net);
        EXPECT_EQ(product.kind, reading.kind) << reading.id;
        EXPECT_EQ(product.amount, reading.amount) << reading.id;
    };
    for (const Reading& reading : {Reading{"coins_qv_pack_1999", PackKind::Coins, 1999},
                                   {"promo_qv_pack_999", PackKind::Promo, 999},
                                   {"10_quessa_rotations", PackKind::Rotations, 10},
                                   {"mystery_box", PackKind::Unknown, 0}})
        expectReading(reading);
    // This id holds the parts of two kinds, promo and rotations. The promo part is tried first and
    // decides.
    EXPECT_EQ(Product::parse("promo_qv_pack_5_quessa_rotations", net).kind, PackKind::Promo);

    // An empty text is contained in every id, so without a rule of its own the emptied coins part
    // would claim them all. Promo ids must still be read as promo, and unknown ones and a blank
    // record stay unknown.
    net.priceIdCoins.clear();
    expectReading({"promo_qv_pack_499", PackKind::Promo, 499});
    expectReading({"mystery_box", PackKind::Unknown, 0});
    EXPECT_EQ(PurchaseRecord{}.kind(net), PackKind::Unknown);
}

class Wheel : public Shop {
protected:
    Wheel() { steps("open wheel\n tap PopupStart.btnStart when ready\n expect absent PopupStart"); }

    static WheelOfFortuneMain& root() { return WheelOfFortuneMain::getInstance(); }
    // Hands the message straight to the wheel, without going through the lobby's sender.
    void tell(std::string_view message, const Value& data = {}) {
        simulator.act([&] { root().receive(message, data); });
    }
    // Gives the volume of the last matching channel in the list. The -1 means that no such sound
    // is playing, which a muted one with volume 0 must not be taken for.
    static double volumeOf(std::string_view sound) {
        double newest = -1;
        for (const auto& channel : runtime().audio().channels())
            if (contains(channel->sound().name(), sound))
                newest = channel->volume();
        return newest;
    }
};

TEST_F(Wheel, ComesToRestInsideTheSectorThatTheServerChose) {
    for (const int selected : {0, 19, 9, 10, 4, 15}) {
        steps(concat(R"(reply wheel/spin {"error_description": "", "result": {"win": 5, "selected": )", selected,
                     R"(, "wheels": [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1], "price": [5]}}
                     tap btnSpin when ready
                     tap btnOK when ready)"));
        const double rotation = root().findDescendant<wheel::WheelHolderCached>()->rotation();
        // Twenty sectors of 18 degrees each. For sector 4 a rotation of -80 gives -80 + 360 + 90 =
        // 370, so 10 degrees into the sector. The 360 is added because fmod keeps the sign of a
        // negative rotation. The limits of 6 and 14 keep the wheel at least 4 degrees away from
        // both edges.
        const double intoSector = std::fmod(rotation + 360 + 18 * (selected + 1), 360);
        EXPECT_GE(intoSector, 6) << selected;
        EXPECT_LE(intoSector, 14) << selected;
    }
}

TEST_F(Wheel, EndsUpWithTheServersCountOfSpinsThatItHeardOfTwice) {
    // The spin's reply holds the bought spins before the receipt's does.
    steps(R"(
        account spins 1
        reply wheel/ambuy merge {} delay 5
        service paid 3_quessa_rotations
        force luck loss
        tap btnSpin
        expect log "SWF_WHEEL_ADD_SPINS 6"
        expect later log "SWF_WHEEL_ADD_SPINS 3"
    )");
}

TEST_F(Wheel, FollowsTheLobbysSwitchesAndSpaceKey) {
    // Background and other sounds have separate switches: turning the others on raises the click
    // that is already playing from 0.5 to 1, while the intro stays at 0.
    tell(ClipGame::SWF_SOUNDS_BG_MUTE);
    tell(ClipGame::SWF_SPACE_CLICK);
    EXPECT_EQ(volumeOf("sndClick"), 0.5);
    tell(ClipGame::SWF_SOUNDS_UNMUTE);
    EXPECT_EQ(volumeOf("sndClick"), 1);
    EXPECT_EQ(volumeOf("sndIntro"), 0);

    steps("wait 2");
    // The second press of space must not start another spin, so both presses together make one
    // request.
    tell(ClipGame::SWF_SPACE_CLICK);
    steps("wait 2\n expect 1 requests wheel/spin");
}

TEST(ShopFormat, GroupsInThreesFromTheRightAndAgainFromThePoint) {
    // The digits after the point are grouped from their right end like those before it, so 5678
    // becomes "5,678". A point with nothing behind it is dropped, and three digits need no comma.
    const std::pair<const char*, const char*> cases[] = {{"0.", "0"},           {"999", "999"},
                                                         {"1000", "1,000"},     {"100000", "100,000"},
                                                         {"1234.5", "1,234.5"}, {"1234.5678", "1,234.5,678"}};
    for (const auto& [number, grouped] : cases)
        EXPECT_EQ(shop::FormatString::toPositionalNotation(number), grouped) << number;
}

} // namespace
} // namespace solvenna::lobby
