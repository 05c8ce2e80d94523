/*
 * Parses small pieces of game XML and checks the value objects that come out, mostly for input
 * that is empty, out of range or oddly written. The fixture's read wraps a fragment in a game
 * element and hands it to readGame, so a test writes just the elements it is about. The last test
 * needs no game: it passes semicolon-separated texts straight to the parsers of server features.
 */
#include "engine/slot/config/GameReader.h"
#include "engine/slot/utils/FeatureStrings.h"
#include "support/RuntimeTest.h"

namespace solvenna::engine {
namespace {

using namespace ::testing;

class GameReaderTest : public test::RuntimeTest {
protected:
    static Ref<GameVO> read(const std::string& children) {
        return readGame(Xml::parse("<game>" + children + "</game>"), "151");
    }
};

TEST_F(GameReaderTest, ParametersConvertAndAnEmptyOneKeepsItsDefault) {
    const auto game = read(R"(<game_params is_ways="TRUE" need_sort="1" enable_stop="" ways_count="2.7" wild="2,14"
                                           free_spin_count="" type_slot_mover="downSymbol"/>
                              <groups nudge="1,3"><group sequence="3,2,1"/><other/></groups>)");
    const GameParams& params = game->Params;
    // A flag written as 1 does not count as true: need_sort="1" reads as false, while TRUE in
    // capitals is accepted. The mover type downSymbol is what makes isCascading hold.
    EXPECT_TRUE(params.IsWays && !params.NeedToSort && params.EnableStop && params.isCascading());
    // A fraction is cut, not rounded: 2.7 gives 2.
    EXPECT_EQ(params.waysCount, 2);
    EXPECT_THAT(params.Wild, ElementsAre(2, 14));
    EXPECT_THAT(params.FreeSpinCount, ElementsAre(5, 10, 15));
    EXPECT_THAT(params.NudgeGroups, ElementsAre("1", "3"));
    EXPECT_THAT(game->Groups, SizeIs(1));
}

TEST_F(GameReaderTest, ListsKeepTheOrderThatTheirUsersExpect) {
    const auto game = read(R"(
        <reel_symbols><reel symbols="9"/></reel_symbols>
        <reel_symbols><reel symbols="1,2"/><reel/><reel symbols="3"/></reel_symbols>
        <winSounds><winSound betToWinRatio="5"/><winSound betToWinRatio="20"/></winSounds>
        <sounds_mapping><replace><s id="a" to="b"/></replace><replace><s id="c" to="d"/></replace></sounds_mapping>
        <sequence_mover><set name="regular"><reels><r reelId="1" sequence="4"/><r reelId="0" sequence="1,2,3"/></reels>
        </set></sequence_mover>)");
    // The second reel_symbols element replaces the first, and its empty reel is dropped, so the 3
    // moves up to index 1.
    EXPECT_THAT(game->ReelSymbols, ElementsAre(ElementsAre(1, 2), ElementsAre(3)));
    // Sounds are ordered from the highest ratio down, so 20 comes first although the XML names 5
    // before it.
    EXPECT_EQ(game->winSounds.front().betToWinRatio, 20);
    // Just the first replace block is read; the pair c, d is ignored.
    EXPECT_THAT(game->SoundsMapping, ElementsAre(Pair("a", "b")));
    // Reels are placed by reelId, not by their order in the XML, and a sequence is turned round:
    // 1,2,3 becomes 3,2,1 on reel 0.
    EXPECT_THAT(game->sequenceMoverParams["regular"].reelsSequence, ElementsAre(ElementsAre(3, 2, 1), ElementsAre(4)));
}

TEST_F(GameReaderTest, AMotionValueThatIsNotPositiveKeepsItsDefault) {
    const auto game =
        read(R"(<reels_motion><base v="1200" a1="0" a2="fast" a3="-1"/><base fv="1500"/></reels_motion>)");
    // The second base element adds its fv without undoing the v of 1200 that the first one set.
    EXPECT_THAT(game->ReelsMotion.Base.Normal, FieldsAre(17000, 17000, 5000, 1200));
    EXPECT_EQ(game->ReelsMotion.Base.Fire.V, 1500);
    EXPECT_EQ(game->ReelsMotion.FreeSpin.Normal.V, 900);
}

TEST_F(GameReaderTest, AnUnknownBonusTypeOrReelRejectsTheGame) {
    EXPECT_EQ(read(R"(<bonus_games><game id="3"/></bonus_games>)")->findBonusGame("3")->Type, "normal");
    EXPECT_THAT([] { read(R"(<bonus_games><game type="freespin"/></bonus_games>)"); },
                ThrowsMessage<Error>("Тип бонусной игры = freespin не поддерживается"));
    // A reel id far outside the grid has to end in an Error.
    EXPECT_THROW(read(R"(<sequence_mover><s><reels><r reelId="7000000"/></reels></s></sequence_mover>)"), Error);
}

TEST_F(GameReaderTest, LineEffectsThatCannotBeMadeAreLeftOut) {
    // A name that no filter reads is passed over; one that this filter lacks loses the effect.
    const auto game = read(R"(<lines><style><thickness>0</thickness><color>0xFF0000</color><effects>
        <effect className="SparkleFilter"/>
        <effect className="BlurFilter"><params knockout="true"/></effect>
        <effect className="GlowFilter"><params color="00FF00" alpha="1" blurX="9" quality="HIGH" inner="True"/></effect>
        <effect className="BlurFilter"><params blurY="6" highlightAlpha="0.5"/></effect>
        </effects></style><positions><line>0,1,2</line><line/><line>1,,2</line></positions></lines>)");
    const LinesParamsVO& lines = game->linesParamsVO.value();
    EXPECT_EQ(lines.thickness, 3);
    EXPECT_EQ(lines.color, 0xFF0000U);
    // HIGH becomes quality 3 and True is read whatever its case. The blur with highlightAlpha
    // survives, while the one with knockout is lost.
    EXPECT_TRUE(lines.filters ==
                (FilterList{GlowFilter{.color = Color::rgb(0x00FF00), .blurX = 9, .quality = 3, .inner = true},
                            BlurFilter{.blurY = 6}}));
    // An empty line still yields one position, 0, and the gap in 1,,2 also reads as 0, so later
    // reels keep their places.
    EXPECT_THAT(lines.linePositions, ElementsAre(ElementsAre(0, 1, 2), ElementsAre(0), ElementsAre(1, 0, 2)));
    EXPECT_THAT(logLines(), AllOf(SizeIs(2), Each(StartsWith("[ERROR] {parsing lines effects}"))));
}

TEST_F(GameReaderTest, TheShadeBehindTheWinsFallsBackOnItsDefaults) {
    const auto shade = [](const std::string& children) {
        return read("<animation_background>" + children + "</animation_background>")->animationBackground.value();
    };
    EXPECT_THAT(shade("<style><color>FF8000</color><alpha>0</alpha></style>"),
                FieldsAre(0xFF8000U, 0.3, Eq(std::nullopt)));
    // A rect without its height is dropped whole, and a color that is no hex number becomes 0.
    EXPECT_THAT(
        shade("<style><color>red</color><alpha>0.5</alpha></style><rect><x>1</x><y>2</y><width>3</width></rect>"),
        FieldsAre(0U, 0.5, Eq(std::nullopt)));
    EXPECT_EQ(shade("<rect><x>1</x><y>2</y><width>3</width><height>4</height></rect>").rect, (Rect{1, 2, 3, 4}));
}

TEST(FeatureStringsTest, MalformedTextsGiveDefaults) {
    using Converter = ServerResponsesConverter;
    EXPECT_THAT(Converter::makeCollectFreespinsFeatureVO("3.9;10;25.5"), Optional(FieldsAre(3, 10, 25.5)));
    EXPECT_FALSE(Converter::makeCollectFreespinsFeatureVO("3;10;25.5;1"));
    // The values are taken in pairs, and the 9 left over without a partner is dropped.
    EXPECT_THAT(Converter::makeNoddlewicksCollectFeatureVOs("1;5;0;10;2;7;9"),
                ElementsAre(FieldsAre(1, 5), FieldsAre(0, 10), FieldsAre(2, 7)));
    EXPECT_THAT(Converter::makeEbbenhallCollectFeatureVOs("1;5;0;10;2;7;9"), AllOf(SizeIs(4), Each(FieldsAre(0, 15))));

    EXPECT_THAT(WildReelServerResponseVO::from("1;2;3;4;5;30;123.45;"),
                FieldsAre(ElementsAre(1, 2, 3, 4, 5), 30, 123.45));
    // Parsing stops at the empty second number: it is kept as NaN, the reels after it are missing,
    // and the last two fields fall back on 50 and 0.
    EXPECT_THAT(WildReelServerResponseVO::from("1;;3;4;5;6;7"), FieldsAre(ElementsAre(1, IsNan()), 50, 0));
}

} // namespace
} // namespace solvenna::engine
