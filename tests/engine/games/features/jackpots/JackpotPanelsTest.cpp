// The jackpot displays of particular games, and the common one that may stand in for them, played against scripted
// spins in Ostrival.
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/JackpotWinnerRecord.h"
#include "engine/games/features/jackpots/CommonJackpotFeature.h"
#include "engine/games/features/jackpots/JackpotPanelFeatures.h"
#include "engine/slot/bonus/BonusGame.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"
#include "support/engine/FeatureTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr const char* OSTRIVAL = "games/ostrival/config";
// The winners' picture addresses begin with this, and picturesOf counts requests by the "graph/"
// part and what follows it.
constexpr const char* ORIGIN = "http://127.0.0.1:8437/social/graph/";

// Describes one panel as the features expect to find it. Frame 1 is labelled enabled and frame 2
// disabled, which the bet test reads back. The mcNextWinner clip has its change_winner label on
// frame 10 of 20, so a new winner's name appears partway through and not when the clip starts.
std::string panelJson(std::string_view name) {
    return concat(R"({"name": ")", name, R"(", "frames": 2, "labels": {"enabled": 1, "disabled": 2}, "children": [
        {"name": "mcJackpot", "children": [
            {"name": "txtValue", "text": "", "box": [200, 40]}, {"name": "txtName", "text": "", "box": [200, 40]},
            {"name": "mcAvatarHolder", "children": []}]},
        {"name": "mcNextWinner", "frames": 20, "labels": {"change_winner": 10}},
        {"name": "mcNotAvailable", "frames": 5}]})");
}

// Puts the panels side by side under one unnamed root. The names passed in must be those that the
// feature under test looks for.
std::string artOf(std::vector<std::string_view> panels) {
    std::vector<std::string> nodes;
    for (const std::string_view panel : panels)
        nodes.push_back(panelJson(panel));
    return concat(R"({"children": [)", join(nodes, ", "), "]}");
}

// The major winner has a default, so a test can change the minor one alone. For "ada" the picture
// address ends in "graph/ada/picture", the form that picturesOf searches for.
Value winners(std::string_view minor, std::string_view major = "max") {
    return Value::object({{"minor", Value::object({{"name", minor}, {"pic", concat(ORIGIN, minor, "/picture")}})},
                          {"major", Value::object({{"name", major}, {"pic", concat(ORIGIN, major, "/picture")}})}});
}

class JackpotPanelsTest : public FeatureTest {
protected:
    // The art and the opening reply must be in place before the start, which reads both. The spy
    // is set after it, so actions counts messages from then on and not those of the start itself.
    void startWith(const std::string& feature, std::vector<std::string_view> panels, const Value& amounts) {
        addAsset(feature, artOf(std::move(panels)));
        patchReply("bets", Value::object({{"jvalue", amounts}, {"feature", winners("ada")}}));
        start(OSTRIVAL);
        spy().onMessage = [this](const Envelope& msg) {
            actions += msg.is(FeaturePanelMessages::SHOW_ACTION) ? 1 : 0;
            return 0;
        };
    }

    // May return while the mcNextWinner clip is still on its way to the label, so tests that read
    // a new name let the game run on for a second.
    void spinWith(const Value& members) {
        scriptSpin({.extra = members});
        spin();
        runUntilIdle();
    }

    // Stores the bet before sending the message, so that whoever handles it reads the new value.
    void setBet(double perLine) {
        BonusGame::serverInterface().SetCurrentBet(perLine);
        send(CTablePageMessages::UPDATE_TABLE_WIN);
    }

    // Reads a field by its path, for example "mcJackpotMini.mcJackpot.txtValue".
    std::string shown(std::string_view feature, std::string_view panel, std::string_view field) {
        return fieldText(feature, concat(panel, ".mcJackpot.", field));
    }
    Clip& panel(std::string_view feature, std::string_view name) { return asset(feature).child<Clip>(name); }
    // Counts requests and not pictures shown, so a picture that is used again without a new
    // request does not raise it.
    std::size_t picturesOf(std::string_view who) { return requests(concat("graph/", who, "/picture")).size(); }
    /// A log line that begins so.
    bool hasLine(std::string_view start) const {
        return std::ranges::any_of(logLines(), [start](const std::string& line) { return line.starts_with(start); });
    }

    int actions = 0;
};

TEST_F(JackpotPanelsTest, ShowsTheStartAtOnceAndANewWinnerWhenAnotherPlayerTakesAJackpot) {
    startWith("RenquishJackpotFeature", {"mcJackpotMini", "mcJackpotMaxi"}, Value::array({100, 5000}));
    EXPECT_EQ(shown("RenquishJackpotFeature", "mcJackpotMini", "txtValue"), "100");
    EXPECT_EQ(shown("RenquishJackpotFeature", "mcJackpotMaxi", "txtValue"), "5,000");
    EXPECT_EQ(shown("RenquishJackpotFeature", "mcJackpotMini", "txtName"), "ada");
    // The winner known at the start is written directly, without the clip that announces a change.
    EXPECT_FALSE(panel("RenquishJackpotFeature", "mcJackpotMini").child<Clip>("mcNextWinner").isPlaying());
    runFor(1s);
    EXPECT_EQ(picturesOf("ada"), 1U);
    EXPECT_EQ(eventsOf("SHOW_FEATURE_BTN").size(), 1U);

    // The winner's record of this reply is shown when the clip passes its label.
    spinWith(Value::object({{"jvalue", Value::array({20, 5000})}, {"feature", winners("bo")}}));
    // Either state proves that the change began: the clip may still be running, or it may already
    // have passed its label.
    EXPECT_TRUE(panel("RenquishJackpotFeature", "mcJackpotMini").child<Clip>("mcNextWinner").isPlaying() ||
                shown("RenquishJackpotFeature", "mcJackpotMini", "txtName") == "bo");
    // The maxi's amount is the same 5000 as before, so there is no new winner to announce.
    EXPECT_FALSE(panel("RenquishJackpotFeature", "mcJackpotMaxi").child<Clip>("mcNextWinner").isPlaying());
    runFor(1s);
    EXPECT_EQ(shown("RenquishJackpotFeature", "mcJackpotMini", "txtName"), "bo");
    // 20 is written with decimals, unlike the 100 and the 5,000 of the start.
    EXPECT_EQ(shown("RenquishJackpotFeature", "mcJackpotMini", "txtValue"), "20.00");
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(picturesOf("bo"), 1U);
    // Once played, the clip is back on its first frame, ready for the next winner.
    EXPECT_EQ(panel("RenquishJackpotFeature", "mcJackpotMini").child<Clip>("mcNextWinner").currentFrame(), 1);

    // The player's own win is no news; the next fall is compared with the amount from before it.
    spinWith(Value::object({{"jvalue", Value::array({10, 4000})}, {"jwin", Value::array({1, 0})}}));
    // The amounts fell, but jwin came with them and marks the win as the player's own, so no
    // action is added.
    EXPECT_EQ(actions, 1);
    // 12 is above the 10 of the last reply but below the 20 from before the player's win, so the
    // mini counts as fallen.
    spinWith(Value::object({{"jvalue", Value::array({12, 4000})}, {"feature", winners("bo")}}));
    runFor(1s);
    EXPECT_EQ(actions, 2);
    // The same picture again, and the maxi panel's too, were fetched once.
    EXPECT_EQ(picturesOf("bo"), 1U);
    EXPECT_EQ(picturesOf("max"), 1U);
    expectSettled();
}

TEST_F(JackpotPanelsTest, OpensEachPanelFromItsBet) {
    struct Case {
        double bet;
        const char* mini;
        const char* maxi;
    };
    startWith("RenquishJackpotFeature", {"mcJackpotMini", "mcJackpotMaxi"}, Value::array({100, 5000}));
    // 0.5 leaves both panels closed, 1 is enough for the mini and 10 for the maxi as well; 20
    // shows that a higher bet keeps them open.
    for (const Case& c : {Case{0.5, "disabled", "disabled"},
                          {1, "enabled", "disabled"},
                          {10, "enabled", "enabled"},
                          {20, "enabled", "enabled"}}) {
        setBet(c.bet);
        EXPECT_EQ(panel("RenquishJackpotFeature", "mcJackpotMini").currentFrameLabel(), c.mini) << c.bet;
        EXPECT_EQ(panel("RenquishJackpotFeature", "mcJackpotMaxi").currentFrameLabel(), c.maxi) << c.bet;
    }
    // The last case left both panels open, so this step takes the maxi from open to closed, and
    // the notice has to play.
    setBet(0.5);
    EXPECT_TRUE(panel("RenquishJackpotFeature", "mcJackpotMaxi").child<Clip>("mcNotAvailable").isPlaying());
}

TEST_F(JackpotPanelsTest, MembersDifferInZeroAndInBonuses) {
    startWith("WimbletoftJackpotFeature", {"mcSmallJackpot", "mcBigJackpot"}, Value::array({0, 300}));
    // This display writes a zero out, where Thornquay's and the common one leave the field empty.
    EXPECT_EQ(shown("WimbletoftJackpotFeature", "mcSmallJackpot", "txtValue"), "0");
    EXPECT_EQ(eventsOf("SHOW_FEATURE_BTN").size(), 0U);
    send(MessagesVO::START_BONUS);
    EXPECT_FALSE(asset("WimbletoftJackpotFeature").visible());
    send(MessagesVO::END_BONUS);
    EXPECT_TRUE(asset("WimbletoftJackpotFeature").visible());
    // The display is visible again by now, so the last check sees what the paytable does and not
    // what is left of the bonus.
    send(MessagesVO::PAYTABLE_OPEN);
    EXPECT_FALSE(asset("WimbletoftJackpotFeature").visible());
}

TEST_F(JackpotPanelsTest, WithoutAmountsEvenTheZeroShowingCounterStaysEmpty) {
    // A list without entries is not a list of zeros: with no amount for a panel, not even "0" is
    // written.
    startWith("WimbletoftJackpotFeature", {"mcSmallJackpot", "mcBigJackpot"}, Value::array({}));
    EXPECT_EQ(shown("WimbletoftJackpotFeature", "mcSmallJackpot", "txtValue"), "");
    EXPECT_EQ(shown("WimbletoftJackpotFeature", "mcBigJackpot", "txtValue"), "");
}

TEST_F(JackpotPanelsTest, APictureThatFailsToLoadLeavesTheHolderEmpty) {
    startWith("RenquishJackpotFeature", {"mcJackpotMini", "mcJackpotMaxi"}, Value::array({100, 5000}));
    runFor(1s);
    const Container& holder = panel("RenquishJackpotFeature", "mcJackpotMini")
                                  .child<Container>("mcJackpot")
                                  .child<Container>("mcAvatarHolder");
    // Guards the childAt call below, which needs a first child.
    ASSERT_EQ(holder.numChildren(), 1);
    // The reference is used again after the next spin, so the test relies on this container
    // staying in the holder while its content changes.
    const Container& picture = holder.childAt<Container>(0);
    EXPECT_EQ(picture.numChildren(), 1);

    // The address ends in "none" where the others end in "picture", so this load is the one that
    // fails. The fall from 100 to 20 is what brings the new winner up.
    const Value broken =
        Value::object({{"minor", Value::object({{"name", "cy"}, {"pic", concat(ORIGIN, "cy/none")}})}});
    spinWith(Value::object({{"jvalue", Value::array({20, 5000})}, {"feature", broken}}));
    runFor(1s);
    EXPECT_EQ(shown("RenquishJackpotFeature", "mcJackpotMini", "txtName"), "cy");
    // The name changes although the load failed, and the first winner's picture must not stay
    // beside it.
    EXPECT_EQ(picture.numChildren(), 0);
    EXPECT_TRUE(hasLine("IO_ERROR: "));
}

TEST_F(JackpotPanelsTest, TheNoAvatarPictureIsNeverLoadedAndAnAddressThatCannotStartIsLogged) {
    startWith("RenquishJackpotFeature", {"mcJackpotMini", "mcJackpotMaxi"}, Value::array({100, 5000}));
    // Set after the start, so the first winner's picture loads as usual and is there to be kept.
    // The value equals the address of the first case below, character for character.
    shared().CasinoConfig->NullUrl = concat(ORIGIN, "nobody/picture");
    runFor(1s);
    const Container& holder = panel("RenquishJackpotFeature", "mcJackpotMini")
                                  .child<Container>("mcJackpot")
                                  .child<Container>("mcAvatarHolder");
    const struct {
        const char* pic;
        double amount;
    } CASES[] = {{"http://127.0.0.1:8437/social/graph/nobody/picture", 90}, {"file:///etc/picture", 80}};
    // The amounts fall from 100 to 90 and then to 80, because without a fall the reply would
    // announce no winner and no picture would be considered.
    for (const auto& [pic, amount] : CASES) {
        SCOPED_TRACE(pic);
        const Value winner = Value::object({{"minor", Value::object({{"name", "dee"}, {"pic", pic}})}});
        spinWith(Value::object({{"jvalue", Value::array({amount, 5000})}, {"feature", winner}}));
        runFor(1s);
        EXPECT_EQ(shown("RenquishJackpotFeature", "mcJackpotMini", "txtName"), "dee");
    }
    EXPECT_EQ(picturesOf("nobody"), 0U);
    EXPECT_TRUE(hasLine("load error: not a web address: file:///etc/picture"));
    // The first winner's picture stays until another loads.
    EXPECT_EQ(holder.childAt<Container>(0).numChildren(), 1);
}

TEST_F(JackpotPanelsTest, OnTheDesktopANameIsTestedAgainstTheArtsFontAndOnAPhoneAgainstTheFieldsOwn) {
    for (const bool desktop : {false, true}) {
        SCOPED_TRACE(desktop);
        startWith("RenquishJackpotFeature", {"mcJackpotMini", "mcJackpotMaxi"}, Value::array({100, 5000}));
        const TextField& name = asset("RenquishJackpotFeature").child<TextField>("mcJackpotMini.mcJackpot.txtName");
        // Read before the device type is set, so a false on the desktop further down must come
        // from writing the new name.
        EXPECT_TRUE(name.embedFonts());
        // The panels' art is a phone's; only the test font of the name follows the device.
        shared().deviceType = desktop ? DeviceType::WEB : DeviceType::MOBILE;
        spinWith(Value::object({{"jvalue", Value::array({20, 5000})}, {"feature", winners("eve")}}));
        runFor(1s);
        EXPECT_EQ(shown("RenquishJackpotFeature", "mcJackpotMini", "txtName"), "eve");
        // The sample art carries no such font, so on the desktop every name falls to the device's fonts.
        EXPECT_EQ(name.embedFonts(), !desktop);
        // Each pass needs a game of its own. The name field belongs to the art of this one and
        // must not be used after this call.
        unload();
    }
}

TEST_F(JackpotPanelsTest, ThornquaysOnePanelShowsAnEmptyZeroAndStaysOnAPhonesBonus) {
    startWith("ThornquayJackpotFeature", {"mcJackpotPanel"}, Value::array({0}));
    EXPECT_EQ(shown("ThornquayJackpotFeature", "mcJackpotPanel", "txtValue"), "");
    send(MessagesVO::START_BONUS);
    // The same message hides Wimbletoft's display.
    EXPECT_TRUE(asset("ThornquayJackpotFeature").visible());
}

TEST_F(JackpotPanelsTest, TheCommonFeatureStandsInWhenTheGameAsks) {
    // Set before the start, because that is when the game picks its features.
    setParam("use_common_jackpot_feature", true);
    // These panels have two frames without labels, so the checks below go by number: 1 is open and
    // 2 is closed.
    addAsset("CommonJackpotFeature", R"({"children": [
        {"name": "jackpotMini_mc", "frames": 2, "children": [{"name": "jackpot_txt", "text": ""}, {"name": "availability_txt", "text": "BET 1"}]},
        {"name": "jackpotMaxi_mc", "frames": 2, "children": [{"name": "jackpot_txt", "text": ""}, {"name": "availability_txt", "text": "BET 10"}]}]})");
    startWith("RenquishJackpotFeature", {"mcJackpotMini", "mcJackpotMaxi"}, Value::array({1500, 0}));
    ASSERT_TRUE(findModule<CommonJackpotFeature>());
    // The art of Renquish's display was added too, so its absence comes from the parameter and not
    // from missing art.
    EXPECT_FALSE(findModule<RenquishJackpotFeature>());
    EXPECT_EQ(fieldText("CommonJackpotFeature", "jackpotMini_mc.jackpot_txt"), "1,500");
    EXPECT_EQ(fieldText("CommonJackpotFeature", "jackpotMaxi_mc.jackpot_txt"), "");

    setBet(1);
    EXPECT_EQ(asset("CommonJackpotFeature").child<Clip>("jackpotMaxi_mc").currentFrame(), 2);
    setBet(10);
    EXPECT_EQ(asset("CommonJackpotFeature").child<Clip>("jackpotMaxi_mc").currentFrame(), 1);

    // A list that stops short leaves the other panel as it was.
    spinWith(Value::object({{"jvalue", Value::array({1200})}}));
    runFor(5s);
    EXPECT_EQ(fieldText("CommonJackpotFeature", "jackpotMini_mc.jackpot_txt"), "1,200");
    EXPECT_EQ(fieldText("CommonJackpotFeature", "jackpotMaxi_mc.jackpot_txt"), "");
    EXPECT_TRUE(BonusGame::serverInterface().GetTableWin().empty());
}

TEST_F(JackpotPanelsTest, AWinnerIsWrittenWhereTheServerInterfaceHasRoom) {
    startWith("ThornquayJackpotFeature", {"mcJackpotPanel"}, Value::array({700}));
    CSlotGameServerInterface& server = BonusGame::serverInterface();
    // Index 1 is the major jackpot. The amounts have a single entry, so there is no second one to
    // reset: the name is recorded and the 700 stays.
    JackpotWinnerRecord::write(server, 1, "me", "http://host/me.png");
    EXPECT_EQ(server.GetFeatureData()["major"]["name"].text(), "me");
    EXPECT_THAT(server.jackpotsValue(), ElementsAre(700));
    // Index 0 has an entry in the amounts, and writing the winner sets it to zero.
    JackpotWinnerRecord::write(server, 0, "me", "http://host/me.png");
    EXPECT_THAT(server.jackpotsValue(), ElementsAre(0));

    // The feature data is now a plain number with no place for a winner. Writing must leave it as
    // it is, and reading gives a record without a name.
    server.SetFeatureData("12");
    JackpotWinnerRecord::write(server, 0, "me", "http://host/me.png");
    EXPECT_EQ(server.GetFeatureData().text(), "12");
    EXPECT_FALSE(JackpotWinnerRecord::of(server.GetFeatureData(), 0).name);
}

} // namespace
} // namespace solvenna::test
