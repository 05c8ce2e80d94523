/*
 * Builds the lobby's grid in steps that messages set off. GAMES_ICONS_INITED starts postInit,
 * which queues one maker for each tile; a batch of them runs per frame, and once the queue is
 * empty the tiles go to the slider and a held page turn and fade are carried out. A queue that is
 * not empty therefore means a grid still in the making, and both setPage and fade look at it
 * before they act. The art consists of layers taken from LobbyView, so removing the module takes
 * down the slider and the tiles but not those layers.
 */
#include "lobby/components_main/GamesCategories.h"

#include "entityengine/EntityEngine.h"
#include "entityengine/GlobalVars.h"
#include "lobby/Tweens.h"
#include "lobby/components_main/grid/GameIcon.h"
#include "lobby/components_main/grid/PromoTiles.h"
#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/dravoline/components/slider/SliderDravoline.h"
#include "lobby/sharedinfo/GamesInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/views/LobbyView.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Loop.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace solvenna::lobby {

namespace {

constexpr Seconds FIRST_FADE_DELAY = 0.5s;
constexpr Seconds FIRST_FADE_TIME = 0.3s;
/// The wait sign, the alerts with their shade, and the tooltip stay above a lifted grid.
constexpr int LAYERS_ABOVE_LIFTED_GRID = 4;

// Gathers what a tile is made from, in a form that can later be compared with a fresh copy. The id
// is looked up as text among the player's OpenGames, so a change there alters the result too.
GameIcon::Game describe(const GameVO& game, const UserInfo& user) {
    return {.level = game.level,
            .category = game.category,
            .id = game.id,
            .isNewIcon = game.isNew == 1,
            .isFeatureIcon = std::count(user.OpenGames.begin(), user.OpenGames.end(), concat(game.id)) > 0,
            .gameConfig = game.config,
            .isBig = game.isBig};
}

} // namespace

GamesCategories* GamesCategories::getInstance() {
    return GlobalVars::get().engine->findModule<GamesCategories>();
}

void GamesCategories::init() {
    const LobbyView& view = getModule<LobbyView>();
    graphic_ = view.layer(LobbyView::GAMES_CATEGORIES);
    graphic_->setVisible(false);
    graphic_->setPointerEnabled(false);
    wait_ = view.layer(LobbyView::WAIT);
    wait_->setVisible(false);
    wait_->setInputEnabled(false);
    addListener(&GamesCategories::onMessage);
}

// Until this has run there is no slider, which is why setPage, GOT_USER_INFO and fellBehindAGame
// test for one.
void GamesCategories::postInit() {
    slider_ = make<SliderDravoline>(*graphic_);
    // startFade takes a target above the current alpha for a fade in, so starting from 0 is what
    // makes it wait for the art.
    graphic_->setAlpha(0);
    graphic_->setVisible(true);
    wait_->setVisible(false);
    // Kept for toStart. Without a parent it stays -1, and moveToLayer then does nothing.
    if (const Container* parent = graphic_->parent())
        layerIndex_ = parent->indexOf(*graphic_);
    // The plan comes before the fade: with makers in the queue, the fade is held back until the
    // tiles are laid out. With nothing to make, it starts at once.
    planTiles();
    fade(1, FIRST_FADE_TIME, FIRST_FADE_DELAY);
    makeSomeTiles();
}

void GamesCategories::remove() {
    Module::remove();
    // The pending frame call and the queued makers capture this module and add to its tile lists,
    // so they go before the tiles do.
    making_.close();
    unmade_.clear();
    if (slider_)
        slider_->remove();
    // The member list is emptied before the loop, so nothing can reach a tile through it while the
    // tiles are being removed.
    for (const auto& tile : std::exchange(promoTiles_, {}))
        tile->remove();
    for (const auto& tile : std::exchange(gameIcons_, {}))
        tile->remove();
}

// With neither makers waiting nor a slider, as before postInit, the request is dropped.
void GamesCategories::setPage(int page, bool now) {
    if (!unmade_.empty())
        pageWhenMade_ = Page{.page = page, .now = now};
    else if (slider_)
        slider_->setPage(page, now);
}

void GamesCategories::setWait() const {
    wait_->setVisible(true);
}

// With 12 children the grid goes to index 12 - 1 - 4 = 7, which leaves the four at 8 to 11 above
// it.
void GamesCategories::toTop() const {
    if (const Container* parent = graphic_->parent())
        moveToLayer(parent->numChildren() - 1 - LAYERS_ABOVE_LIFTED_GRID);
}

void GamesCategories::toStart() const {
    moveToLayer(layerIndex_);
}

// The clamp covers a parent with few children: with 3, toTop asks for -2 and gets 0.
void GamesCategories::moveToLayer(int index) const {
    if (Container* parent = graphic_->parent(); parent && layerIndex_ != -1)
        parent->setChildIndex(*graphic_, std::clamp(index, 0, parent->numChildren() - 1));
}

void GamesCategories::onMessage(const Envelope& msg) {
    if (isRemoved())
        return;
    if (msg.is(SignalsDef::GAMES_ICONS_INITED)) {
        postInit();
    } else if (msg.isAnyOf(SignalsDef::USER_INFO_UPDATE, SignalsDef::GAME_WINDOW_CLOSED)) {
        // Unlike updateGames, this also opens coming games whose level the player has reached.
        unlockTiles(true);
    } else if (msg.is(MsgDef::GAMES_UPDATE)) {
        updateGames();
    } else if (msg.is(MsgDef::GOT_USER_INFO)) {
        // Account data that arrives before the slider exists shows the wait sign, which postInit
        // hides again. While a game runs, the tiles are left alone.
        if (!slider_)
            setWait();
        else if (!getModule<WindowsClientManager>().gameRunning())
            updateGames();
    } else if (const int* id = msg.as(MsgDef::SELECT_GAME); id && !restrictRunGames) {
        getModule<WindowsClientManager>().runGame(*id);
    } else if (msg.is(SignalsDef::GAME_LOADED)) {
        outlastedAGame_ = true;
    }
}

// The slider wants the two-row tiles first: priced promotions, the latest in front, then prizes, then the big copies
// with which the game list begins.
void GamesCategories::planTiles() {
    // Starts from an empty queue, so a plan that was not finished leaves no makers behind. Pushing
    // priced promotions to the front reverses them: from priced A, prize B, priced C the queue
    // becomes C, A, B, and then the games. The makers hold copies of their data and so don't
    // depend on the two shown lists.
    making_.cancelAll();
    unmade_.clear();
    const UserInfo& user = getModule<UserInfo>();
    shownPromotions_ = promotionTiles(user);
    shownGames_ = gameTiles(user);
    for (const PromoVO& promo : shownPromotions_)
        if (!promo.pricesVO.empty())
            unmade_.emplace_front([this, promo] { promoTiles_.emplace_back(make<LobbyPromoLoadable>(promo)); });
    for (const PromoVO& promo : shownPromotions_)
        if (promo.pricesVO.empty())
            unmade_.emplace_back([this, promo] { promoTiles_.emplace_back(make<LobbyPromoPrizesIcon>(promo)); });
    for (const GameIcon::Game& game : shownGames_)
        unmade_.emplace_back([this, game] { gameIcons_.push_back(make<GameIcon>(game)); });
}

// 20 tiles take three frames, of 8, 8 and 4, and the layout follows in the same call as the last
// 4.
void GamesCategories::makeSomeTiles() {
    for (int made = 0; made < TILES_IN_A_FRAME && !unmade_.empty(); ++made) {
        // Moved to a local because pop_front destroys the queue's slot, and the callback has to
        // outlive its own call.
        const Callback makeTile = std::move(unmade_.front());
        unmade_.pop_front();
        makeTile();
    }
    if (!unmade_.empty()) {
        callNextFrame(making_, [this] { makeSomeTiles(); });
        return;
    }
    // The order matters: the tiles go in first, then the page is turned, and the fade comes last,
    // so the grid appears on the page asked for. Taking each held request with exchange keeps it
    // from being repeated.
    layOutTiles();
    if (const auto page = std::exchange(pageWhenMade_, std::nullopt))
        slider_->setPage(page->page, page->now);
    // The art of the tiles is first asked for in the next frame: laying them out has taken this one's share.
    if (const auto wanted = std::exchange(fadeWhenMade_, std::nullopt))
        fading_ = callNextFrame(this, [this, wanted] { startFade(wanted->alpha, wanted->time, wanted->delay); });
}

// Joins the two lists in the order in which the makers were queued, promotions before games.
void GamesCategories::layOutTiles() {
    std::vector<Ref<DisplayObject>> tiles(promoTiles_.begin(), promoTiles_.end());
    tiles.insert(tiles.end(), gameIcons_.begin(), gameIcons_.end());
    if (!tiles.empty())
        slider_->addElements(std::move(tiles));
}

// Keeps the order of promoList, on which both the queue and the comparison in fellBehindAGame
// depend.
std::vector<PromoVO> GamesCategories::promotionTiles(const UserInfo& user) {
    std::vector<PromoVO> tiles;
    std::ranges::copy_if(user.promoList, std::back_inserter(tiles),
                         [](const PromoVO& promo) { return promo.type == PromoTypeDef::LOBBY; });
    return tiles;
}

std::vector<GameIcon::Game> GamesCategories::gameTiles(const UserInfo& user) {
    std::vector<GameIcon::Game> tiles;
    for (const GameVO& game : GamesInfo::games())
        tiles.push_back(describe(game, user));
    return tiles;
}

// False until GAME_LOADED has been seen. From then on a missing slider counts as behind; otherwise
// fresh lists are compared with those the tiles came from, and a mere change of order counts as a
// difference.
bool GamesCategories::fellBehindAGame() const {
    const UserInfo& user = getModule<UserInfo>();
    return outlastedAGame_ && (!slider_ || shownPromotions_ != promotionTiles(user) || shownGames_ != gameTiles(user));
}

// Works one way: a level that falls locks nothing again. Tiles still in the queue are not reached.
void GamesCategories::unlockTiles(bool alsoComing) const {
    const int level = getModule<UserInfo>().Level();
    for (const auto& tile : gameIcons_)
        if (tile->locked() && tile->level() <= level && (alsoComing || !GamesInfo::isComingGame(tile->getID())))
            tile->setLocked(false);
}

// A later request replaces a held one, so hide() called while the tiles are being made cancels the
// first fade in.
void GamesCategories::fade(double alpha, Seconds time, Seconds delay) {
    if (!unmade_.empty()) {
        fadeWhenMade_ = Fade{.alpha = alpha, .time = time, .delay = delay};
        return;
    }
    startFade(alpha, time, delay);
}

void GamesCategories::startFade(double alpha, Seconds time, Seconds delay) {
    // Both a running tween and a fade still waiting for art are stopped, or an older request could
    // work against this one.
    killTweensOf(graphic_);
    fading_.cancel();
    // The fade belongs to the art, which stays when this module is made anew.
    const auto start = [graphic = graphic_, alpha, time, delay] {
        tween(*graphic, graphic, time).alpha(alpha).linear().delay(delay);
    };
    // Its tiles are made before it fades in, so that no frame of the fade waits for them.
    if (alpha <= graphic_->alpha() || runtime().stage().prepareToShow(*graphic_)) {
        start();
        return;
    }
    // Asks again at the start of each frame until the stage reports the art ready, then cancels
    // itself so that the fade starts once.
    fading_ = onFrameStart(this, [this, start] {
        if (!runtime().stage().prepareToShow(*graphic_))
            return;
        fading_.cancel();
        start();
    });
}

} // namespace solvenna::lobby
