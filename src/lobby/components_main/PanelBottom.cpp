/*
 * Brings up the bottom bar in two steps. init places the art behind the grid and makes the parts;
 * postInit, run on LOBBY_INIT_COMPLETE, looks the modules up again and fills the parts from the
 * account. After that, messages refresh the gift count and the login marker and move the bar.
 * GAME_LOADED, or the end of a slide down, removes the bar together with its parts.
 */
#include "lobby/components_main/PanelBottom.h"

#include "entityengine/EntityEngine.h"
#include "lobby/Brand.h"
#include "lobby/LobbyArt.h"
#include "lobby/Tweens.h"
#include "lobby/components_main/ButtonGifts.h"
#include "lobby/components_main/LobbyResize.h"
#include "lobby/components_main/bonus/DailyGame.h"
#include "lobby/components_main/bonus/FreeCoins.h"
#include "lobby/components_main/friends/BottomSlider.h"
#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/iocomm/FacebookManager.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/localization/constants/LocalDef.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/ui/ButtonWithTf.h"
#include "lobby/views/LobbyView.h"
#include "platform/core/Runtime.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace solvenna::lobby {

namespace {

constexpr Seconds SLIDE_TIME = 0.5s;
// Below the design's height of 570, in the coordinates of the lobby art.
constexpr double HIDDEN_Y = 800;

// Pairs a button's name in the art with the Brand member that holds its address.
constexpr std::pair<std::string_view, std::string Brand::*> LINK_BUTTONS[] = {
    {"btnMoreGames", &Brand::linkMoreGames},
    {"btnPrizesShop", &Brand::linkPrizesShop},
    {"btnTop300", &Brand::linkTop300},
};

} // namespace

void PanelBottom::init() {
    graphicMC = LobbyArt::create("PanelBottomGraphic")->childAt<Clip>(0);
    getModule<LobbyView>().addChildBehindOf(*graphicMC, LobbyView::GAMES_CATEGORIES);
    Panel::init();
    // Must be read before rePositionPanels, which works out from it how far the bar stands from
    // the design's bottom edge.
    startPos = graphicMC->position();
    if (const auto* resize = findModule<LobbyResize>())
        resize->rePositionPanels();

    buttonGifts_ = engine().addModule<ButtonGifts>(graphicMC->child<Clip>("buttonGifts"));
    auto& bonuses = graphicMC->child<Clip>("dailyBonuses");
    bonuses.setPointerEnabled(false);
    freeCoins_ = make<FreeCoins>(bonuses);
    slider_ = make<BottomSlider>(graphicMC->child<Clip>("slider"));
    btnFriends_ = make<ButtonWithTf>(graphicMC->child<Clip>("btnFriends"),
                                     LocaleManager::getString(LocalDef::BUTTON_FRIENDS), [this] { slider_->toggle(); });
    attachLinks();
    showGiftsCount(*graphicMC, std::nullopt);
    addListener(&PanelBottom::onMessage);
}

void PanelBottom::postInit() {
    initLinks();
    // From here on it holds the height at which the bar was actually placed, which is where the
    // tween on GAME_WINDOW_CLOSED returns it. rePositionPanels expects the design's height, so it
    // has to run before this.
    startPos.y = graphicMC->y();
    buttonGifts_->postInit();
    showGiftsCount(*graphicMC, userInfo->GiftsCount);
    showLoginMarker();
    slider_->init();
    if (dailyGame)
        dailyGame->initPublic(userInfo->DailyBonus);
    freeCoins_->initPublic(userInfo->Bonustime);
}

void PanelBottom::remove() {
    if (isRemoved())
        return;
    // The gifts button is a module of the engine, so it is removed there; the other parts are
    // removed directly.
    engine().removeModuleByClass<ButtonGifts>();
    Module::remove();
    graphicMC->removeFromParent();
    if (dailyGame)
        dailyGame->remove();
    freeCoins_->remove();
    slider_->remove();
    btnFriends_->remove();
}

void PanelBottom::onMessage(const Envelope& msg) {
    if (isRemoved())
        return;
    if (msg.is(MsgDef::LOBBY_INIT_COMPLETE))
        postInit();
    else if (msg.is(MsgDef::GOT_USER_INFO))
        showGiftsCount(*graphicMC, userInfo->GiftsCount);
    else if (msg.is(SignalsDef::FACEBOOK_LOGIN_UPDATE))
        showLoginMarker();
    else if (const auto* then = msg.as(MsgDef::PANEL_BOTTOM_SLIDE_DOWN))
        slideDown(*then);
    else if (msg.is(SignalsDef::GAME_LOADED))
        removeSelf();
    else if (msg.is(SignalsDef::GAME_WINDOW_CLOSED))
        tween(this, graphicMC, SLIDE_TIME).y(startPos.y).linear();
}

// A button that the art lacks is skipped. The address is read at the click, so it comes from the
// brand current at that time.
void PanelBottom::attachLinks() {
    for (const auto& [name, link] : LINK_BUTTONS)
        if (DisplayObject* button = graphicMC->find(name))
            button->onClick(this, [link = link] { runtime().services().device().openAddress(Brand::current().*link); });
}

// The marker shows while the player is not logged in, the opposite of what its name suggests.
void PanelBottom::showLoginMarker() const {
    const auto* social = findModule<FacebookManager>();
    if (DisplayObject* marker = graphicMC->find("isFbConnected"); marker && social)
        marker->setVisible(!social->loginSuccess());
}

// The callback runs before the bar removes itself, so the bar still exists while it runs.
void PanelBottom::slideDown(const OwnedCallback<>& then) {
    tween(this, graphicMC, SLIDE_TIME).y(HIDDEN_Y).linear().then([this, then] {
        then();
        removeSelf();
    });
}

} // namespace solvenna::lobby
