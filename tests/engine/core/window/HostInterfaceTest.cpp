/*
 * Plays the host page on the other end of the engine's connection and checks what passes between
 * them. The host notes each message it receives in heard, while tellEngine sends one the other way
 * and runs the frames that deliver it. Closing the game, the message boxes and the payloads for
 * the lobby are tested with the same fixture, the last through lobbyEvents.
 */
#include "engine/core/CCurrentOptions.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/core/components/MessageBox.h"
#include "engine/core/window/CLFormConnection.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/engine/ModuleTest.h"

namespace solvenna::engine {
namespace {

using ::testing::ElementsAre;

class HostInterfaceTest : public test::ModuleTest {
protected:
    HostInterfaceTest() {
        host->SetReceiver(CLConnectionReceiver([this](const Value& arguments) { heard.push_back(arguments.text()); }));
        // The host's connection id is stored as BaseId before the link is made, so the link has an
        // address to write to.
        shared().CurrentGame = {.FormId = "form", .BaseId = host->ConnectionId()};
        shared().LConnection = make<CLFormConnection>();
    }

    void tellEngine(const std::vector<Value>& message) {
        // The host already holds "test", so the engine's end is found under "test0".
        EXPECT_TRUE(host->Send("test0", "Process", message));
        runFrames(2);
    }

    /// It takes the name that the engine would like.
    Ref<CAutoLocalConnection> host = make<CAutoLocalConnection>("test");
    std::vector<std::string> heard;
};

TEST_F(HostInterfaceTest, TheLinkOffersItsNameUntilTheHostAnswers) {
    runFor(2.5s);
    tellEngine({"ConnectionEstablished"});
    tellEngine({"ConnectionEstablished"});
    runFor(3s);
    // Two offers go out in the first 2.5 s and none in the 3 s after the answer. The host
    // confirmed twice, but ResetWait is sent once.
    EXPECT_THAT(heard, ElementsAre("SetConnectionId,form,test0", "SetConnectionId,form,test0", "ResetWait,form"));
}

TEST_F(HostInterfaceTest, OptionsTravelBothWaysAndTheBackgroundSwitchFallsBackToOn) {
    shared().Options->ApplyParam(true, false, false);
    // "no" is read as false and "TRUE" as true whatever its case, and the unknown name is ignored.
    // The message does not mention the background sound, which is then on.
    tellEngine({"SetOptions", "IsSound=no&Other=1&IsFullScreen=TRUE"});
    EXPECT_TRUE(shared().Options->IsSoundBg);
    shared().LConnection->SetOptions();
    runFrames();
    EXPECT_THAT(heard, ElementsAre("SetOptions,IsSound=false&IsFullScreen=true,form"));
}

TEST_F(HostInterfaceTest, AVetoHoldsAgainstTheHostButNotAgainstTheExitButton) {
    shared().CanQuitFunc = [] { return false; };
    tellEngine({"OnQueryClose"});
    // The refusal is silent: the host gets no answer to its question.
    EXPECT_TRUE(heard.empty());

    addAsset("MessageBoxWin", R"([{"name": "Txt", "text": "", "y": 100},
        {"name": "BtnOk", "button": {"up": {"rect": [0, 0, 50, 50], "fill": "#0f0"}}},
        {"name": "BtnCancel", "button": {"up": {"rect": [60, 0, 50, 50], "fill": "#f00"}}}])");
    auto& below = manager().Add<MessageBox>("MessageBoxWin", "Log in again", MessageBox::EXIT);
    manager().Add<MessageBox>("MessageBoxWin", "Sure?", MessageBox::EXIT, MessageBox::ACTION);
    // The point lies on BtnCancel, which covers 60 to 110, and the upper box gets the tap. Its
    // second message, ACTION, goes out, and the box below keeps its text.
    sim().stage().tap({70, 10});
    EXPECT_EQ(spy().count(MessageBox::ACTION), 1);
    EXPECT_EQ(below.findDescendant<TextField>()->text(), "Log in again");
    // Now the lower box gets the tap, on BtnOk. Its EXIT message reaches the host as Quit although
    // CanQuitFunc still says no.
    sim().stage().tap({10, 10});
    runFrames();
    EXPECT_THAT(heard, ElementsAre("Quit,form"));
    // A box that is still open would answer IS_LIVE, so 0 means that both have closed.
    EXPECT_EQ(manager().SendMessage(MessageBox::IS_LIVE), 0);
}

TEST_F(HostInterfaceTest, ABoxWithoutArtDoesNotStayOpen) {
    manager().Add<MessageBox>("MessageBoxWin", "Hello");
    EXPECT_EQ(manager().SendMessage(MessageBox::IS_LIVE), 0);
    // The text is written to the log, so the message is not lost with the box.
    EXPECT_TRUE(hasLogged("Hello"));
}

TEST_F(HostInterfaceTest, PayloadsAreWrittenAsTheLobbyReadsThem) {
    const Coupon coupon(R"({"id": "c1", "type": "spins", "limit": "3", "value": 10.9})"_value);
    EXPECT_TRUE(coupon.IsCoupon());
    // An id of 0 means that there is no coupon, even when a type is given.
    EXPECT_FALSE(Coupon(R"({"id": 0, "type": "spins"})"_value).IsCoupon());
    LobbyDataSender::sendUpBigWin(250, coupon, false);
    LobbyDataSender::sendUpCoupon("badge", coupon);
    LobbyDataSender::sendUpBalanceInfo(1234.5);
    LobbyDataSender::sendShowFeatureBtn(true);
    LobbyDataSender::sendDisableBuyBtn(true);
    LobbyDataSender::dectroy();
    // Nothing is sent after dectroy, so this call has no entry in the list below.
    LobbyDataSender::sendUpRunOutCoins();
    // The coupon's value of 10.9 is cut to 10, and amounts of money get two decimals. One switch
    // is written as 1 and the other as true.
    EXPECT_THAT(lobbyEvents, ElementsAre("BIG_WIN c1;spins;3;10;250.00;false", "COUPONS c1;spins;3;10;badge",
                                         "BALANCE_UPDATE 1234.50", "SHOW_FEATURE_BTN 1", "DISABLE_BUY_BUTTON true"));
}

} // namespace
} // namespace solvenna::engine
