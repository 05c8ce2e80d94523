// The half of WindowsClientManager that hands the screen to a game and takes it back.
#include "lobby/Tweens.h"
#include "lobby/components_main/GamesCategories.h"
#include "lobby/components_main/PanelBottom.h"
#include "lobby/components_main/game_window/GameWindow.h"
#include "lobby/def/MsgDef.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/modules/ResourcesLoader.h"
#include "lobby/sharedinfo/GamesInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/views/LobbyView.h"
#include "lobby/windows/GiftTypes.h"
#include "lobby/windows/WindowsClientManager.h"
#include "lobby/windows/WindowsPrelaoder.h"
#include "lobby/windows/freegifts/WindowFreeSpinsGiftRun.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Runtime.h"

namespace solvenna::lobby {

namespace {

// The same half second serves the fade-in of showGameWindow and the fade-out of closeGame.
constexpr Seconds GAME_FADE_TIME = 0.5s;

/// The path comes from the server.
bool staysInContentFolder(std::string_view path) {
    // Backslashes count as separators, so "..\x" is split into ".." and "x" and refused. "/data/x"
    // begins with an empty segment and "C:/x" with one that holds a colon, and both count as
    // absolute. A ".." is refused in any place, so "a/../b" fails although it would end up inside
    // the folder.
    const std::vector<std::string> segments = split(replaceAll(trim(path), "\\", "/"), "/");
    const bool absolute = (segments.size() > 1 && segments.front().empty()) || contains(segments.front(), ":");
    return !absolute && std::find(segments.begin(), segments.end(), "..") == segments.end();
}

} // namespace

// The state is read again after GAME_RUN has been sent, because a listener may have changed it
// meanwhile. A run that is then Held goes no further here, and releaseRun takes it up. gameId_ has
// to be stored before continueRun, since both of its ways read it.
void WindowsClientManager::runGame(int gameId) {
    if (!acceptsRun() || !prepareRun(gameId))
        return;
    runState_ = RunState::Starting;
    dispatch(MsgDef::GAME_RUN, gameId);
    enableMouseLock();
    gameId_ = gameId;
    if (runState_ == RunState::Starting)
        continueRun();
}

// True only if the game can start now. An unknown id, a game the player may not play and a path
// that leaves the content folder all end in the same alert, and this happens before the path
// reaches the loader. A game that is not on the device is queued for loading, and the run ends
// there.
bool WindowsClientManager::prepareRun(int gameId) {
    const GameVO* game = GamesInfo::findGame(gameId);
    if (!game || !GamesInfo::canPlay(gameId) || !staysInContentFolder(game->config)) {
        showAlert(ALERT_CASUAL, LocaleManager::getString(LocalDef::MAIN_UPDATE_PLAYER));
        return false;
    }
    // This is replaced even if the run stops in one of the next steps. startSlotGame and
    // refetchDamagedGame read the game's paths from here.
    gameInfoObject = *game;
    if (game->isComing)
        return false;
    auto& content = getModule<ResourcesLoader>();
    if (content.haveGame(game->config))
        return true;
    content.addGameToQueue(gameId, true);
    return false;
}

// Only a Held run goes on. After cancelRun the state is Lobby, so a release that comes too late
// does nothing.
void WindowsClientManager::releaseRun() {
    if (runState_ != RunState::Held)
        return;
    runState_ = RunState::Starting;
    continueRun();
}

// The gift's token decides the way: with one, the server has to agree before the lobby moves, and
// without one the lobby slides away at once.
void WindowsClientManager::continueRun() {
    if (giftToken_.empty())
        slideLobbyAway([this] { startSlotGame(); });
    else
        acceptGift();
}

// Any answer but GIFT_ACCEPTED cancels the run, and so does a failed request. Both callbacks
// belong to starting_, so a reply that comes after forgetPendingRun no longer reaches the run.
void WindowsClientManager::acceptGift() {
    const auto onReply = [this](const Value& result) {
        if (result != GIFT_ACCEPTED) {
            cancelRun();
            return;
        }
        windowsPrelaoder->hideLoad();
        giftFreeSpins = true;
        slideLobbyAway([this] { startSlotGame(); });
    };
    getModule<ServerConnManager>().updateGiftStatus(giftToken_, concat(*gameId_), {starting_, onReply},
                                                    {starting_, [this](const std::string&) { cancelRun(); }});
}

// Takes back what runGame did: the id, the state, the message to the lobby and the mouse lock.
// Without a pending run it does nothing, so a game that is already running is not touched.
void WindowsClientManager::cancelRun() {
    if (!isRunPending())
        return;
    forgetPendingRun();
    gameId_.reset();
    // This comes before the waiting windows are shown, because putUp would put them back on the
    // waiting list in any other state.
    runState_ = RunState::Lobby;
    dispatch(MsgDef::GAME_CLOSE);
    disableMouseLock();
    showWindowsThatWaitedForLobby();
}

// Drops the callbacks first, so that nothing can go on with the run while its data is cleared. The
// state and gameId_ are left to the callers, since closeGame still needs the id for the server.
void WindowsClientManager::forgetPendingRun() {
    starting_.cancelAll();
    giftToken_.clear();
    setFreeSpins({}, 0);
    if (windowsPrelaoder->loadShowing())
        windowsPrelaoder->hideLoad();
}

// Such a game has no id. With gameId_ empty, closeGame reports no stop to the server and
// refetchDamagedGame declines.
void WindowsClientManager::runMovieClip(ClipGameClass clipClass) {
    if (!acceptsRun())
        return;
    runState_ = RunState::Starting;
    dispatch(MsgDef::GAME_RUN);
    enableMouseLock();
    gameId_.reset();
    slideLobbyAway([this, clipClass = std::move(clipClass)] { gameWindow_->runMovieClipGame(clipClass); });
}

void WindowsClientManager::slideLobbyAway(Callback startGame) {
    // closeGame may just have posted the grid's return, which would bring it up again behind the
    // new game.
    showingGrid_.cancel();
    if (auto* grid = findModule<GamesCategories>())
        grid->hide();
    // Owned by starting_, so a run that is cancelled while the panel slides never reaches
    // showGameWindow. Without a panel nobody would call it, so it is then called directly.
    const OwnedCallback<> then{starting_, [this, startGame = std::move(startGame)] { showGameWindow(startGame); }};
    if (findModule<PanelBottom>())
        dispatch(MsgDef::PANEL_BOTTOM_SLIDE_DOWN, then);
    else
        then();
}

void WindowsClientManager::showGameWindow(const Callback& startGame) {
    // closeGame puts this art back behind the top panel.
    gridArt_->removeFromParent();
    getModule<LobbyView>().layer(LobbyView::GAME_WINDOW_CONTAINER).addChild(gameWindow_).setAlpha(0);
    tween(this, gameWindow_, GAME_FADE_TIME).alpha(1).linear();
    disableMouseLock();
    gameIsRunnig = true;
    runState_ = RunState::Running;
    // Last, because a game that fails at once closes itself.
    startGame();
}

// The token and the free spins are moved out, which leaves them empty. Otherwise continueRun would
// take the next ordinary run for a gift.
void WindowsClientManager::startSlotGame() {
    getModule<ServerConnManager>().notifyGameStart(*gameId_, getModule<UserInfo>().Balance());
    gameWindow_->runGame(gameInfoObject.config, gameInfoObject.resFolder + "preloader" + movieExtension(),
                         std::exchange(giftToken_, {}), std::exchange(freeSpinsId_, {}),
                         std::exchange(freeSpinsCount_, 0));
}

// Also called when the connection is lost, so it has to work without a running game. The state
// stays Closing during the fade, and only onGameFaded makes it Lobby, so windows that need the
// lobby wait until then.
void WindowsClientManager::closeGame() {
    if (isRunPending())
        forgetPendingRun();
    runState_ = RunState::Closing;
    enableMouseLock();
    gridArt_->removeFromParent();
    getModule<LobbyView>().addChildBehindOf(*gridArt_, LobbyView::PANEL_TOP);
    dispatch(MsgDef::GAME_CLOSE);
    gameWindow_->closeGame();
    tween(this, gameWindow_, GAME_FADE_TIME).alpha(0).linear().then([this] { onGameFaded(); });
    // The grid fades in once its art is made, which it asks for in the next frame: this one lets go of the game, and
    // the whole screen changes in it.
    showingGrid_ = runtime().loop().post(this, [this] {
        if (auto* grid = findModule<GamesCategories>())
            grid->show();
    });

    auto& server = getModule<ServerConnManager>();
    server.getGifts();
    server.getUserInfoSecond();
    // The id is cleared as it is read, so a second close does not report the same game again.
    if (const auto id = std::exchange(gameId_, {}))
        server.notifyGameStop(*id, getModule<UserInfo>().Balance());
    if (windowsContainer->numChildren() > 0 && windowsContainer->childAt(0).as<WindowFreeSpinsGiftRun>())
        closeCurrentWindow();
}

// False means that the address is not one of the current game's files, and nothing has been
// changed. The id is copied first because closeGame empties gameId_, and the game is closed before
// its files are removed.
bool WindowsClientManager::refetchDamagedGame(const std::string& address) {
    auto& content = getModule<ResourcesLoader>();
    const std::optional<int> gameId = gameId_;
    const std::string config = gameInfoObject.config;
    if (!gameId || !content.holdsGameFile(config, address))
        return false;
    logLine(concat("A file of game ", *gameId, " does not load, so the game is fetched again: ", address));
    closeGame();
    content.removeGame(config);
    content.addGameToQueue(*gameId, true);
    return true;
}

void WindowsClientManager::onGameFaded() {
    gameWindow_->removeFromParent();
    disableMouseLock();
    gameIsRunnig = false;
    runState_ = RunState::Lobby;
    showWindowsThatWaitedForLobby();
}

// The values wait here until startSlotGame hands them to the game or forgetPendingRun drops them.
void WindowsClientManager::setFreeSpins(std::string freeSpinsId, int count) {
    freeSpinsId_ = std::move(freeSpinsId);
    freeSpinsCount_ = count;
}

void WindowsClientManager::bonusOrFreeSpinsControlsLock() {
    freeSpinsOrBonusIsRuning = true;
    dispatch(MsgDef::GAME_BEGIN_FREE_SPINS_OR_BONUS);
}

void WindowsClientManager::bonusOrFreeSpinsControlsUnLock() {
    freeSpinsOrBonusIsRuning = false;
    dispatch(MsgDef::GAME_END_FREE_SPINS_OR_BONUS);
}

void WindowsClientManager::updateGamesMenu() const {
    getModule<GamesInfo>().updateGames();
}

} // namespace solvenna::lobby
