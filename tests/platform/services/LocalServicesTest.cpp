/*
 * Drives the local billing, social, push, device and web view services and compares what they
 * report with what was asked of them. Billing results reach a test through heard: it acts, then
 * answers() checks that nothing has come yet, runs one second and takes what arrived. restart()
 * builds new services over the same simulated files, so whatever survives it was read back from
 * storage. The fixture connects billing alone; tests of the other services connect their own
 * signals.
 */
#include "platform/services/local/LocalServices.h"

#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/RuntimeTest.h"

namespace solvenna {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using Outcome = ServiceBehaviour::Outcome;
using Support = ServiceBehaviour::Support;

class LocalServicesTest : public test::RuntimeTest {
protected:
    /// Another run on the same device.
    void restart() {
        // emplace destroys the old services before building the new ones, so a run hands on
        // nothing but its files. The billing signals are reached through the new object and have
        // to be connected again each time.
        services.emplace(sim().files());
        Billing& billing = services->billing();
        billing.ready.connect(this, [this] { heard.emplace_back("ready"); });
        billing.notSupported.connect(this, [this] { heard.emplace_back("not supported"); });
        billing.purchaseFailed.connect(this, [this](const std::string& why) { heard.push_back(why); });
        billing.purchaseSucceeded.connect(this, [this](const std::vector<Purchase>& purchases) {
            // One entry is added per report, not per purchase. The product ids are appended to it
            // in the order given, so three purchases in one report read "bought coins coins
            // spins".
            heard.emplace_back("bought");
            reported = purchases;
            for (const Purchase& purchase : purchases)
                heard.back() += " " + Value::parse(purchase.data)["productId"].text();
        });
    }

    void SetUp() override { restart(); }

    /// What the services report next, none of which may have come yet.
    std::vector<std::string> answers() {
        // A report made inside the call under test would already be in heard and fail here, which
        // pins the reports as asynchronous. Leftovers from an earlier step fail here too, so each
        // step has to take its own answers.
        EXPECT_THAT(heard, IsEmpty());
        runFor(1s);
        // Returning the entries also empties heard, as the check above needs on the next call.
        return std::exchange(heard, {});
    }

    std::optional<LocalServices> services;
    std::vector<std::string> heard;
    // Holds the latest successful report only; each new one replaces it.
    std::vector<Purchase> reported;
};

TEST_F(LocalServicesTest, APaidPurchaseIsReportedAgainUntilItIsConsumed) {
    services->billing().start("key");
    EXPECT_THAT(answers(), ElementsAre("ready"));
    services->billing().purchase("coins");
    EXPECT_THAT(answers(), ElementsAre("bought coins"));
    const Purchase first = reported.at(0);
    // Both purchases and the stop happen before any time runs, so this run reports neither. They
    // are paid for all the same and turn up after the restart.
    services->billing().purchase("coins");
    services->billing().purchase("spins");
    services->billing().stop();
    EXPECT_THAT(answers(), IsEmpty());

    restart();
    services->billing().start("key");
    EXPECT_THAT(answers(), ElementsAre("ready", "bought coins coins spins"));
    // Two purchases of one product: consuming the later one leaves the earlier.
    ASSERT_EQ(reported.at(0).data, first.data);
    // Consuming goes by the id of the single purchase. If it went by product, both coins would
    // vanish and the next run would report spins alone.
    services->billing().consume(reported.at(1).itemId);

    restart();
    services->billing().start("key");
    EXPECT_THAT(answers(), ElementsAre("ready", "bought coins spins"));
    EXPECT_EQ(reported.at(0).data, first.data);
}

/// A simulated run makes its purchases and sessions from its seed, so that the seed repeats it to the letter.
TEST_F(LocalServicesTest, SeededIdsRepeatWithTheSeedAndNeverWithinARun) {
    // All three contexts share the same files, and only the seed differs, so it is the seed that
    // makes the ids agree or differ.
    StandInContext first(sim().files());
    StandInContext again(sim().files());
    StandInContext other(sim().files());
    first.seedIds(7);
    again.seedIds(7);
    other.seedIds(8);
    const std::string id = first.uniqueId();
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(again.uniqueId(), id);
    EXPECT_NE(first.uniqueId(), id);
    EXPECT_NE(other.uniqueId(), id);

    // No seed is given here, and two ids in a row must still differ.
    StandInContext secure(sim().files());
    EXPECT_NE(secure.uniqueId(), secure.uniqueId());
}

TEST_F(LocalServicesTest, APurchaseThatFailsIsNotPaidFor) {
    services->behaviour().billing = Support::Refused;
    services->billing().start("key");
    services->billing().purchase("coins");
    // A refused start does not hold the purchase back for later: it is answered with an error of
    // its own, after the refusal.
    EXPECT_THAT(answers(), ElementsAre("not supported", "the billing service is not ready"));

    // Assigning the whole struct also puts billing back to its default, which lifts the refusal
    // set above.
    services->behaviour() = {.purchase = Outcome::Cancel};
    services->billing().start("key");
    // Takes the report of the start out of heard; otherwise the next answers() would fail its
    // check for an empty list.
    answers();
    services->billing().purchase("coins");
    EXPECT_THAT(answers(), ElementsAre("cancelled"));
    EXPECT_THAT(services->billing().unconsumed(), IsEmpty());
}

TEST_F(LocalServicesTest, OnlyASuccessfulLoginOpensASessionAndItOutlastsTheRun) {
    using Login = SocialNetwork::LoginEvent;
    std::vector<Login> events;
    services->social().loginChanged.connect(this, [&](Login event) { events.push_back(event); });
    services->social().initialize("application");
    for (const Outcome outcome : {Outcome::Cancel, Outcome::Fail, Outcome::Succeed}) {
        // Checked before each attempt, so the second and third rounds show that a cancelled and a
        // failed login leave no session behind.
        EXPECT_FALSE(services->social().isAuthenticated());
        services->behaviour().login = outcome;
        services->social().authenticate("email");
        runFor(1s);
    }
    EXPECT_THAT(events, ElementsAre(Login::Cancelled, Login::Failed, Login::LoggedIn));

    restart();
    // The new run calls neither initialize nor authenticate, so the session can only come from the
    // files. The assertion stops the test here because the token is read next.
    ASSERT_TRUE(services->social().isAuthenticated());
    // The access token must not show up in the log.
    EXPECT_FALSE(hasLogged(services->social().accessToken()));
    // Logging out has to reach the files as well, or the next run would find the old session
    // again.
    services->social().logout();
    restart();
    EXPECT_FALSE(services->social().isAuthenticated());
}

TEST_F(LocalServicesTest, ARequestDialogNamesItsRecipientsLessTheExcluded) {
    SocialNetwork& social = services->social();
    social.dialogClosed.connect(this, [this](auto, const Value& result) { heard.push_back(result.toJson()); });
    social.initialize("application");
    social.showRequestDialog({.recipients = "7,8,9", .excludedIds = "8"});
    // The request dialog has not reported yet when the outcome changes, but it still ends with a
    // result. The outcome is therefore settled when a dialog is shown, not when it reports.
    services->behaviour().dialog = Outcome::Cancel;
    social.showFeedDialog({});
    // Indices count the recipients that remain: with 8 excluded, 9 moves up to to[1]. A cancelled
    // dialog reports a null value.
    EXPECT_THAT(answers(), ElementsAre(R"({"request":"1","to[0]":"7","to[1]":"9"})", "null"));
}

TEST_F(LocalServicesTest, TheDeviceKeepsItsIdAndItsPushToken) {
    // Asks for a token and waits for it, keeping the registration in a local until the answer is
    // in. Every call registers anew, so equal results mean that the token was kept.
    const auto token = [this] {
        const auto registration = services->push().startRegistration("1", false);
        registration->tokenRegistered.connect(this, [this](const std::string& text) { heard.push_back(text); });
        return answers().at(0);
    };
    const auto first = std::pair(services->device().id().value(), token());
    EXPECT_THAT(first.second, MatchesRegex("<([0-9a-f]{8} ){3}[0-9a-f]{8}>"));
    restart();
    EXPECT_EQ(std::pair(services->device().id().value(), token()), first);

    // Missing support shows in two ways: the device id comes back empty, while registering for
    // push throws.
    services->behaviour() = {.push = Support::Absent, .identity = Support::Absent};
    EXPECT_FALSE(services->device().id());
    EXPECT_THROW(token(), Error);
}

TEST_F(LocalServicesTest, ALaunchWaitsForAListenerAndIsDeliveredOnce) {
    const auto listen = [this] {
        return services->device().onLaunch(this, [this](const auto& arguments) { heard.push_back(arguments.at(0)); });
    };
    // Launched with nobody listening and left for a second, the arguments must still reach the
    // listener that comes later.
    services->device().launch({"link"});
    runFor(1s);
    const Connection first = listen();
    EXPECT_THAT(answers(), ElementsAre("link"));
    first.cancel();
    // The first listener used the launch up, so a second one is told nothing.
    listen();
    EXPECT_THAT(answers(), IsEmpty());
}

TEST_F(LocalServicesTest, OpensOnlyWebStoreAndMailAddresses) {
    services->device().addressOpened.connect(this, [this](const std::string& address) { heard.push_back(address); });
    for (const char* address : {"https://a.example", "file:///bin/sh", "/bin/sh", "--help", "mailto:a@b.example"})
        services->device().openAddress(address);
    // No time is run before this check, so addressOpened fires within openAddress. Refused
    // addresses are dropped without an exception.
    EXPECT_THAT(heard, ElementsAre("https://a.example", "mailto:a@b.example"));
}

TEST_F(LocalServicesTest, AWebViewShowsItsPageAboveEverythingUntilItIsClosedOrDropped) {
    sim().network().setHandler([](const HttpRequest&) {
        return SimulatedReply::ok(R"(<title>Shop</title><body><h1>Pay here</h1><a href="/confirm">Pay</a>)");
    });
    Stage& stage = sim().stage();
    auto view = services->webViews().open("https://pay.example/page");
    view->loaded.connect(this, [this] { heard.emplace_back("loaded"); });
    // Added after the view was opened, yet the view is looked up at index 1 below, so it has to
    // stay above later children.
    stage.add<Container>();
    EXPECT_THAT(answers(), ElementsAre("loaded"));
    // The page text holds the heading alone; the title is left out and the link is a child of its
    // own.
    EXPECT_EQ(stage.childAt<Container>(1).child<TextField>("page").text(), "Pay here");
    stage.tap(stage.reachablePoint(stage.child("webView.link")).value());
    EXPECT_THAT(answers(), ElementsAre("loaded"));
    // The link's "/confirm" is resolved against the host of the page that holds it.
    EXPECT_EQ(sim().network().requests().back().url, "https://pay.example/confirm");
    view->close();
    EXPECT_FALSE(stage.has("webView"));

    view = services->webViews().open("https://pay.example/page");
    // Dropping the handle also ends the view. Frames are run before the check here, whereas
    // close() above took the view off the stage at once.
    view.reset();
    runFrames(2);
    EXPECT_FALSE(stage.has("webView"));
}

} // namespace
} // namespace solvenna
