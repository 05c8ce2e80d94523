/*
 * Takes a game from its start parameters to play and back. A slot engine is created hidden behind
 * a preloader and polled at each frame; when it has loaded, the preloader goes, the engine is
 * shown and the wanted sounds are turned on. A clip game needs none of this and is announced as
 * loaded at once. Closing handles both kinds, a load in progress or nothing at all, and ends with
 * a message that the window itself also hears.
 */
#include "lobby/components_main/game_window/GameWindow.h"

#include "engine/Engine.h"
#include "engine/shared/DeviceType.h"
#include "lobby/components/ContentLoader.h"
#include "lobby/components_main/PanelTop.h"
#include "lobby/components_main/game_window/GamePreloader.h"
#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/iocomm/FromEngineMessagesHandler.h"
#include "lobby/iocomm/ToEngineMessagesSender.h"
#include "lobby/modules/ResourcesLoader.h"
#include "lobby/sharedinfo/NetInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/sounds/SoundsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/net/Network.h"
#include "platform/tween/Tween.h"

namespace solvenna::lobby {

using engine::Engine;

namespace {

/// The share of the preloader that the engine's progress fills.
constexpr double PROGRESS_SPAN = 0.9;

ToEngineMessagesSender& sender() {
    return ToEngineMessagesSender::getInstance();
}

} // namespace

GameWindow::GameWindow(EngineMaker makeEngine)
    : makeEngine_(makeEngine ? std::move(makeEngine) : [] { return make<Engine>(); }),
      bridge_(make<FromEngineMessagesHandler>()),
      preloader_(make<GamePreloaderUsual>()),
      startFrameRate_(Loop::DEFAULT_FRAME_RATE) {
    setName("gameWindow");
    setPointerEnabled(false);
    addListener(&GameWindow::onMessage);
}

void GameWindow::onMessage(const Envelope& msg) {
    if (msg.is(SignalsDef::GAME_WINDOW_CLOSED)) {
        // The window outlives its games, so a shift or a running tween must not carry over to the
        // next one.
        setPosition({});
        killTweensOf(this);
    } else if (msg.is(MsgDef::START_DESTROY)) {
        closeGame();
    }
}

void GameWindow::runGame(const std::string& gameconfig, const std::string& preloaderSWF, const std::string& giftToken,
                         const std::string& freeSpinsId, int freeSpinsNumber) {
    // Kept so that completeLoad() and closeGame() can give the loop this rate back, whatever
    // changes it in between.
    startFrameRate_ = runtime().loop().frameRate();

    engine::StartupParams params = startupParams(gameconfig);
    if (!giftToken.empty())
        params.gift_token = giftToken;
    if (!freeSpinsId.empty())
        params.free_spins_id = freeSpinsId;
    if (freeSpinsNumber != 0)
        params.free_spins_num = freeSpinsNumber;

    // The preloader must be set up before the engine, since createEngine() takes its value as the
    // base of the progress.
    showPreloader(preloaderSWF);
    try {
        createEngine(std::move(params));
    } catch (const std::exception& error) {
        logLine(concat("Error init casino engine: ", error.what()));
    }
}

engine::StartupParams GameWindow::startupParams(const std::string& gameconfig) const {
    const NetInfo& net = getModule<NetInfo>();
    engine::StartupParams params{.versionChecker = net.versionChecker,
                                 .deviceType = engine::DeviceType::MOBILE,
                                 .pathtoengine = getModule<ResourcesLoader>().getResourcesDir().url() + "/",
                                 .gameconfig = gameconfig,
                                 .key = net.sessionID,
                                 .connection_type = "http",
                                 .server_url = net.gameServerNew,
                                 // The game stays silent until it is shown.
                                 .IsSound = "false",
                                 .IsSoundBg = "false",
                                 .isQuessa = true,
                                 .init_level = getModule<UserInfo>().Level()};
    // Without a header the field stays as the struct has it.
    if (const Clip* header = getModule<PanelTop>().headerBg())
        params.topPanel = header->localToGlobal({header->width(), header->height()});
    return params;
}

void GameWindow::showPreloader(const std::string& moviePath) {
    // The preloader goes into the window's parent, beside the window, which is why there must be a
    // parent. The stage's centre is converted to that layer's coordinates.
    Container& layer = *Weak<Container>(parent());
    preloader_->setValue(0);
    preloader_->setPosition(layer.globalToLocal(runtime().stage().area().center()));
    layer.addChild(preloader_);

    // With no path, or one that does not resolve, the usual preloader art is shown alone. The same
    // holds if the load fails or the movie cannot be read.
    const auto file = getModule<ResourcesLoader>().getResourcesDir().tryResolve(moviePath);
    if (moviePath.empty() || !file)
        return;
    const std::string url = getModule<NetInfo>().versionChecker->check(file->url());
    runtime().network().load(loading_, url, [this, url](const LoadResult& result) {
        if (const Ref<Clip> movie = result.ok() ? tryReadMovie(result.body, url) : nullptr) {
            // It shows once its art is rasterised, as the game does.
            movie->setVisible(false);
            preloaderMovie_ = preloader_->addChild(movie);
            onFrameStart(loading_, [this] { revealPreloaderMovie(); });
        }
    });
}

void GameWindow::hidePreloader() {
    // This ends the poll as well as the movie's load, so completeLoad(), which runs inside the
    // poll, is not entered again for the same game.
    loading_.cancelAll();
    // The preloader is used again for the next game, which must not find this game's movie in it.
    if (preloaderMovie_)
        preloaderMovie_->removeFromParent();
    preloader_->removeFromParent();
}

void GameWindow::createEngine(engine::StartupParams params) {
    // Noted now for completeLoad(), because the engine starts with both kinds of sound off.
    wantsSounds_ = !SoundsManager::Mute();
    wantsMusic_ = !SoundsManager::MuteBg();
    Engine::state().DEBUG = true;
    Engine::state().testLaunch = false;

    engine_ = makeEngine_();
    engine_->setName("engine");
    engine_->init(std::move(params));
    addChild(engine_).setVisible(false);
    // It still holds the end value of an earlier run.
    Engine::state().loadingProgressPercents = 0;

    sender().activate(*engine_);
    bridge_->activate(*engine_);
    // An empty preloader gives 0.01, not 0. Engine progress of 0.5 then shows as 0.01 + 0.9 * 0.5
    // = 0.46, and the bar stays below 0.91 until the load completes.
    progressBase_ = preloader_->getValue();
    onFrameStart(loading_, [this] { pollProgress(); });
}

void GameWindow::revealPreloaderMovie() {
    // Asked again at each frame until the art is ready; once the movie is visible the check stops
    // short.
    if (preloaderMovie_ && !preloaderMovie_->visible() && runtime().stage().prepareToShow(*preloaderMovie_))
        preloaderMovie_->setVisible(true);
}

void GameWindow::pollProgress() {
    const double progress = engine_->loadingProgressPercents();
    // Art that is not rasterised yet holds its part of the screen back for a few frames, which the game need not wait
    // for here.
    if (progress >= 1)
        completeLoad();
    else
        preloader_->setValue(progressBase_ + PROGRESS_SPAN * std::min(progress, 1.0));
}

void GameWindow::completeLoad() {
    runtime().stage().setQuality(StageQuality::Low);
    hidePreloader();
    dispatch(SignalsDef::GAME_LOADED);
    // What the game had held back may have closed it.
    if (!engine_)
        return;
    dispatch(SignalsDef::TRACK_SLOT_CONTINUE_CLICK);
    runtime().loop().setFrameRate(startFrameRate_);
    engine_->setVisible(true);

    sender().sendStartPlay();
    // Only unmuting needs a message. A player who has muted the lobby gets none, and the engine
    // stays as it was started.
    if (wantsSounds_)
        sender().sendUnMuteSounds();
    if (wantsMusic_)
        sender().sendUnMuteSoundsBg();
}

void GameWindow::runMovieClipGame(const ClipGameClass& mcClass) {
    // Recorded here too, since closeGame() restores the rate after either kind of game.
    startFrameRate_ = runtime().loop().frameRate();
    clip_ = mcClass();
    sender().activateSwf(*clip_);
    addChild(clip_);
    // Nothing touches the clip after this, so a listener may close the game at once.
    dispatch(SignalsDef::GAME_LOADED);
}

void GameWindow::closeGame() {
    bridge_->deactivate();
    sender().deactivate();
    // This stops the poll before unloadEngine() empties engine_, which pollProgress() uses without
    // a check.
    hidePreloader();
    unloadEngine();
    runtime().loop().setFrameRate(startFrameRate_);
    if (const Ref<ClipGame> clip = std::exchange(clip_, nullptr))
        clip->removeFromParent();
    // A closed game is not soon back, and its art is many megabytes.
    runtime().stage().letGoOfArtTakenOff();
    dispatch(SignalsDef::GAME_WINDOW_CLOSED);
}

void GameWindow::unloadEngine() {
    // The member is emptied first, so a second close during the unload finds no engine, while the
    // local reference keeps this one alive to the end. An engine that threw in init() was not yet
    // added to the window and is dropped without onCasinoUnload().
    const Ref<Engine> ended = std::exchange(engine_, nullptr);
    if (!ended || ended->parent() != this)
        return;
    // An error here is only logged, so that the engine still leaves the window and closeGame()
    // reaches its closing message.
    try {
        ended->onCasinoUnload();
    } catch (const std::exception& error) {
        logLine(concat("onCasinoUnload error: ", error.what()));
    }
    ended->removeFromParent();
}

// Lets go of the game without onCasinoUnload() or GAME_WINDOW_CLOSED; closeGame() is the call that
// gives both.
void GameWindow::remove() {
    loading_.close();
    bridge_->remove();
    engine_.reset();
    clip_.reset();
    BaseDisplayObject::remove();
}

} // namespace solvenna::lobby
