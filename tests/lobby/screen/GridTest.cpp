/*
 * Plays through the lobby's game grid on a simulated screen: its layout, paging, selling and
 * locked tiles, and how it survives a visit to a game. Tests set up server replies first, because
 * the grid is laid out from the account that enterLobby() brings, and then run scripts through
 * steps() that tap, wait and expect. What scripts cannot express, such as positions and the
 * identity of tiles, is read from the strip that holds the tiles. That strip is looked up on the
 * screen at each call, so it is found again after the grid was made anew.
 */
#include "entityengine/ByClass.h"
#include "lobby/components/PromoArt.h"
#include "lobby/components_main/GamesCategories.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/views/LobbyView.h"
#include "platform/core/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/lobby/ScreenTest.h"

namespace solvenna::lobby {
namespace {

// The width of one column. A page is four columns, so turning it moves the strip by 4 * 224 = 896.
constexpr double PITCH = 224;

class GridTest : public ScreenTest {
protected:
    static Container& strip() { return onScreen<Container>("gamesCategories.iconsContainer"); }

    /// Each tile's column and row, as "column/row".
    static std::string cells() {
        Texts places;
        // The column is rounded, so a small offset in x does not matter. The row is not, so a tile
        // must sit on an exact multiple of 185.
        for (const auto& tile : strip().children())
            places.push_back(concat(roundHalfUp(tile->x() / PITCH), "/", tile->y() / 185));
        return join(places, " ");
    }

    /// Each tile's name, in the strip's order.
    static std::string names() {
        Texts found;
        for (const auto& tile : strip().children())
            found.push_back(tile->name());
        return join(found, " ");
    }

    /// Five two-row tiles and four one-row tiles.
    void enterWithTwoPages() {
        steps(R"(reply mobile/accept common=0 always merge {"result": {"opengame": "151.152.161"}})");
        enterLobby();
    }
};

TEST_F(GridTest, TallTilesComeFirstAndFillersCompleteTheLastPage) {
    enterWithTwoPages();
    // Five tall tiles fill columns 0 to 4. Two pages have eight columns, which leaves 3 * 2 = 6
    // small cells for four games, so two fillers complete them.
    EXPECT_EQ(cells(), "0/0 1/0 2/0 3/0 4/0 5/0 6/0 7/0 5/1 6/1 7/1");
    EXPECT_LT(strip().childAt(4).alpha(), 0.7) << "the column beside the page is dimmed";
    steps(R"(expect absent gamesCategories.btnLeft
             tap gamesCategories.btnRight
             expect sound categoryBack
             wait 1.1
             expect 2 of ComingGameGraphic
             expect game151.featured
             expect absent gamesCategories.btnRight)");
    EXPECT_EQ(strip().childAt(4).alpha(), 1);
}

TEST_F(GridTest, AGridMadeAnewMakesItsTilesOverFramesAndShowsThemWholeOnThePageAskedFor) {
    enterWithTwoPages();
    const std::string before = cells() + " | " + names();
    const double firstPage = strip().x();
    // The layout and position are noted before this, since strip() finds nothing of the old grid
    // afterwards.
    root().findModule<GamesCategories>()->removeSelf();

    auto& grid = root().addModule<GamesCategories>();
    grid.postInit();
    grid.setPage(1, true);
    int frames = 0;
    // The tiles appear in the strip together, so an empty strip means that they are still being
    // made. The limit of ten frames keeps a grid that never finishes from hanging the test.
    for (; strip().numChildren() == 0 && frames < 10; ++frames) {
        EXPECT_EQ(grid.getGraphic().alpha(), 0) << "nothing shows before every tile is made";
        simulator.runFrame();
    }
    EXPECT_GE(frames, 1) << "nine tiles take more than one frame";
    EXPECT_EQ(cells() + " | " + names(), before);
    EXPECT_NEAR(strip().x(), firstPage - 4 * PITCH, 4) << "the page asked for while the tiles were made";
    steps("wait 1.5");
    EXPECT_EQ(grid.getGraphic().alpha(), 1);
}

TEST_F(GridTest, ASwipeTurnsThePageAndSelectsNothingButAWobblingTapStillSelects) {
    enterWithTwoPages();
    const double firstPage = strip().x();
    steps("press bigGame186\n move to 400 300\n move to 250 300\n move to 100 300\n release\n wait 1.1\n expect no "
          "request *_186.zip");
    EXPECT_NEAR(strip().x(), firstPage - 4 * PITCH, 4);

    // Measured after the swipe, because the page turn moved the tile. The wobble is a single
    // pixel, too little to be taken for a drag.
    const Point tile = strip().child("game151").stageBounds().center();
    steps(concat("press game151\n move to ", tile.x + 1, " ", tile.y, "\n release\n expect request en_151.zip"));

    steps(R"(expect absent game151.download
             tap game151
             expect tutorial
             forget
             tap btnBackToLobby
             expect tappable game151
             expect no sound category)");
    EXPECT_NEAR(strip().x(), firstPage - 4 * PITCH, 4) << "the grid comes back on the same page";
}

TEST_F(GridTest, TheGridOutlastsAGameUnlessTheGamesItShowsChangeMeanwhile) {
    enterLobby();
    const std::string before = cells();
    // Runs the given change while the game is open, between leaving the grid and coming back to
    // it.
    const auto playAndLeave = [this](const std::function<void()>& meanwhile = {}) {
        steps("tap game151\n expect tutorial");
        if (meanwhile)
            meanwhile();
        steps("tap btnBackToLobby\n expect tappable game151");
    };
    steps("tap game151\n expect request en_151.zip\n expect absent game151.download");
    // A weak reference, because it empties when the tile is destroyed; a plain address could not
    // tell a kept tile from a new one made in the same place.
    const Weak<DisplayObject> tile = strip().child("game151");
    playAndLeave();
    EXPECT_EQ(&strip().child("game151"), tile.get()) << "the same tiles, not new ones";
    EXPECT_EQ(cells(), before);

    steps("expect absent game152.featured");
    // Adding 152 to the open games changes what the grid shows, so coming back replaces the tiles.
    // The cells stay the same, and the new tile of 152 is featured.
    playAndLeave([this] { get<UserInfo>().OpenGames.emplace_back("152"); });
    EXPECT_FALSE(tile) << "a grid made anew";
    EXPECT_EQ(cells(), before);
    steps("expect game152.featured");
}

TEST_F(GridTest, TheGridFadesInOnlyOnceItsTilesAreMade) {
    struct GridPainter final : Stage::Preparer {
        // Reports the grid, and nothing else, as not yet prepared until ready is set. The tiles
        // exist by then, so the alpha of 0 after two seconds is due to this answer.
        bool prepare(const Stage&, const DisplayObject& object, const Stage::AsShown&) override {
            return ready || object.name() != LobbyView::GAMES_CATEGORIES;
        }
        bool ready = false;
    } painter;
    const Stage& stage = simulator.stage();
    stage.addPreparer(painter);
    steps("expect iconsContainer\n wait 2");
    DisplayObject& grid = onScreen(LobbyView::GAMES_CATEGORIES);
    EXPECT_EQ(grid.alpha(), 0);
    painter.ready = true;
    steps("wait 1");
    EXPECT_EQ(grid.alpha(), 1);
    // The painter is a local of this test, so it has to leave the stage before it goes out of
    // scope.
    stage.removePreparer(painter);
}

TEST_F(GridTest, ALockedTileSelectsNothingUntilItsLevelIsReached) {
    steps(R"(reply mobile/accept common=0 merge {"result": {"lobby": {"games": {"152": {"level": 5}}}}})");
    enterLobby();
    steps("expect game152.lockIcon.level 5\n tap game152\n wait 1\n expect no request en_152.zip");
    // Reaching the needed level is enough, it need not be exceeded, and the tile on screen loses
    // its lock without entering the lobby again.
    get<UserInfo>().setLevel(5);
    steps("expect absent game152.lockIcon\n tap game152\n expect request en_152.zip");
}

TEST_F(GridTest, ALongPressOffersToRemoveAGameFromBothItsTiles) {
    enterLobby();
    // The first press is held for 1 second, moved off the tile and held for 2 more. That is longer
    // than the 2.5 seconds that bring up the prompt later, so its absence shows that moving away
    // cancels the long press.
    steps(R"(tap game186
             expect bigGame186.download
             expect absent game186.download
             press game186
             wait 1
             move to 640 20
             wait 2
             expect absent AlertPrompt
             release
             hold game186 2.5
             expect AlertPrompt "Remove Tobbrick*"
             tap AlertPrompt.btnOk
             expect game186.cloud
             expect bigGame186.cloud
             expect no file en/games/tobbrick/config.xml)");
}

TEST_F(GridTest, APricedTileSellsItsDearestPack) {
    enterLobby();
    steps(R"(tap LobbyPromoLoadable.buyBtn
             expect request mobile/payment_android productId=promo_*_999
             expect tfCoins "280,000")");
}

TEST_F(GridTest, APrizeTileOpensItsPageEvenWhenItsArtNeverComes) {
    // An empty price list makes the promotion a prize tile without a buy button. Its art fails on
    // each request, and the tile stops asking after three, but a tap still opens the page.
    steps(R"(reply mobile/accept common=0 merge {"result": {"promoAndroidPrice": [[]]}}
             reply promo/lobby* status 500 always)");
    enterLobby();
    steps(R"(wait 20
             expect 3 requests promo/lobby*
             expect absent LobbyPromoPrizesIcon.buyBtn
             tap LobbyPromoPrizesIcon
             expect log "device: open https://zembrio.example/prizes")");
}

TEST_F(GridTest, APromotionsArtShowsEachPackInItsShortestFormAsFarAsBothAreThere) {
    const auto holders = [](std::string_view prefix) {
        Texts nodes;
        for (int number = 1; number <= 3; ++number)
            nodes.push_back(concat(R"({"name": ")", prefix, number,
                                   R"(", "children": [{"name": "label_txt", "text": "art", "box": [80, 30]}]})"));
        return join(nodes, ", ");
    };
    const Ref<Clip> art = clipFrom(concat("[", holders("priceTf_"), ", ", holders("coinsTf_"), "]"));
    const auto label = [&](std::string_view holder) { return Ref<Container>(art->find<Container>(holder)); };
    // The labels are held by reference from before the call, because filling takes the holders out
    // of the art and they could no longer be found by name.
    const std::vector<Ref<Container>> shown = {label("priceTf_1"), label("coinsTf_1"), label("priceTf_2"),
                                               label("coinsTf_2")};

    PromoArt::fillPrices(*art, {{{9.99, 280000}}, {{5, 100000}}});
    Texts texts;
    for (const auto& holder : shown) {
        texts.push_back(holder->child<TextField>("label_txt").text());
        EXPECT_EQ(holder->parent(), nullptr) << "a filled holder gives way to its picture";
    }
    EXPECT_THAT(texts, ElementsAre("9.99", "280000", "5", "100000"));
    EXPECT_EQ(art->child<Container>("priceTf_3").child<TextField>("label_txt").text(), "art");
    // Two packs with a price and a coin label each make four pictures. The third pair has no pack
    // and keeps its own text.
    EXPECT_EQ(entityengine::allOfClass<Bitmap>(art->children()).size(), 4U);

    const Ref<Clip> shorter = clipFrom(concat("[", holders("priceTf_"), ", ", holders("coinsTf_"), "]"));
    // Without its coin label the second pack is skipped as a whole, so its price label keeps the
    // text "art" while the first pack is still filled.
    shorter->child("coinsTf_2").removeFromParent();
    const Ref<Container> firstPrice = shorter->find<Container>("priceTf_1");
    PromoArt::fillPrices(*shorter, {{{1.5, 20000}}, {{0.99, 9000}}});
    EXPECT_EQ(firstPrice->child<TextField>("label_txt").text(), "1.5");
    EXPECT_EQ(shorter->child<Container>("priceTf_2").child<TextField>("label_txt").text(), "art");
}

TEST_F(GridTest, ThePickersLiftTheGridOverTheWindowsButNotOverTheAlerts) {
    enterLobby();
    const GamesCategories& grid = get<GamesCategories>();
    const Container& view = *grid.getGraphic().parent();
    const int start = view.indexOf(grid.getGraphic());

    grid.toTop();
    // Later children are drawn above earlier ones. The grid goes directly after the windows and
    // not to the end, so whatever follows them stays on top of it. Both places are read after the
    // move, which can shift the windows' own index.
    EXPECT_EQ(view.indexOf(grid.getGraphic()), view.indexOf(view.child("windowsContainer")) + 1);
    grid.toStart();
    EXPECT_EQ(view.indexOf(grid.getGraphic()), start);
}

} // namespace
} // namespace solvenna::lobby
