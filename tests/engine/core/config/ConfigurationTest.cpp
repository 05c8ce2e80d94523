/*
 * Checks how configuration documents turn into settings, paths and texts. Values that are left
 * out, empty or out of range give way to defaults, and repeated elements follow different rules:
 * the last casino element counts for settings, the first group for texts.
 */
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/config/CTextConfig.h"
#include "support/RuntimeTest.h"

namespace solvenna::engine {
namespace {

using ::testing::ElementsAre;
using ConfigurationTest = test::RuntimeTest;

TEST_F(ConfigurationTest, ALaterElementOrEntryReplacesAnEarlierOne) {
    const auto config = make<CCasinoConfig>();
    config->Init(Xml::parseDocument(R"(
        <casino idle_time="9"><modules><module id="help" caption="Old"/></modules></casino>
        <casino max_load="-3" currency="" animation_fps="24.5" ui_bg_color="0x102030" enable_update="false">
          <modules><module id="help" caption="New" src="help" pack="extras"/></modules>
          <commons><all><common src="a"/><common src="b"/></all></commons>
          <test_game id="7" login="tester"/>
        </casino>)"));
    // The earlier element's 9 is not carried over: the later one has no idle_time, so the default
    // applies.
    EXPECT_EQ(config->IdleTime, 5);
    // The -3 is raised to 1, and the empty currency below counts as not given.
    EXPECT_EQ(config->MaxLoad, 1);
    EXPECT_EQ(config->Currency, "$");
    EXPECT_EQ(config->AnimationFPS, 24.5);
    EXPECT_EQ(config->UIBgColor, 0x102030U);
    EXPECT_FALSE(config->EnableUpdate);
    EXPECT_EQ(config->AllCommons.size(), 2U);
    EXPECT_EQ(config->TestGame.Login, "tester");
    EXPECT_EQ(config->GetGameConfig()->Caption(), "New");
    // The module's src becomes a .sx file and its pack a .px file, in that order.
    EXPECT_THAT(config->GetGameConfig()->GetFilesToDownload(), ElementsAre("help.sx", "extras.px"));
}

TEST_F(ConfigurationTest, AConfiguredPathCannotLeaveTheGamesFolder) {
    const auto config = make<CCasinoConfig>();
    config->BasePath = "storage:/game/";
    EXPECT_EQ(config->contentUrl("sounds/"), "storage:/game/sounds/");
    // The second path goes into art and then up twice, which ends one folder above the base. The
    // third starts at the root.
    for (const char* path : {"../other/art", "art/../../key", "/etc/passwd"})
        EXPECT_THROW(config->contentUrl(path), Error) << path;
}

TEST_F(ConfigurationTest, TextsComeFromTheFirstGroupAndTakeParameters) {
    const auto texts = make<CTextConfig>();
    texts->Init(
        Xml::parseDocument(R"(<casino><texts><game win="%s of %s" blank=""/><game lose="No"/></texts></casino>)"));
    EXPECT_EQ(texts->GetTextWithParam("game", "win", {3}), "3 of %s");
    // Parameters fill the %s marks from left to right. A mark without a parameter stays as it is,
    // and a surplus parameter is dropped.
    EXPECT_EQ(texts->GetTextWithParam("game", "win", {3, "ten", 0}), "3 of ten");
    EXPECT_FALSE(texts->GetTextStrict("game", "blank"));
    // "lose" stands in the second game group, which is not searched, so the caller gets a text
    // that names what is lacking.
    EXPECT_EQ(texts->GetText("game", "lose"), R"(text with id = "game" and name = "lose" doesn't exist)");
}

} // namespace
} // namespace solvenna::engine
