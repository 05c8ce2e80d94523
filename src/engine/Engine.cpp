/*
 * Runs one game from its start parameters to its unloading. `init` stores the parameters; once the
 * engine is on a stage, it adds the module manager and schedules the loading of the configuration
 * for the next frame. The loaded document goes through `configure` and then `startTask`, which
 * creates the game's task. From then on `tick` drives modules and assets on each frame, and
 * `SendMessage` passes the host's messages on. `onCasinoUnload` takes it all down again and works
 * only once.
 */
#include "engine/Engine.h"

#include "engine/basecore/CModuleManager.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/CCurrentOptions.h"
#include "engine/core/CFullscreen.h"
#include "engine/core/CGlobalModule.h"
#include "engine/core/ITask.h"
#include "engine/core/RuntimeInfo.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/config/CTextConfig.h"
#include "engine/core/loader/AutoCodedXmlData.h"
#include "engine/core/loader/CasinoDecoder.h"
#include "engine/core/loader/mobile/AssetManager.h"
#include "engine/core/server/CServerInterface.h"
#include "engine/core/window/CLAloneGameConnection.h"
#include "engine/core/window/CLFormConnection.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

/// A host takes 1 for a game that is ready, which a configuration that has merely arrived is not.
constexpr double MAX_CONFIG_PROGRESS = 0.988;

// The engine that is current for this runtime. The pointer is weak, so it does not keep the engine
// alive.
Weak<Engine>& currentEngine() {
    return runtime().state<Weak<Engine>>();
}

void publishConfigProgress(const LoadProgress& progress) {
    Engine::state().loadingProgressState = 0;
    Engine::state().loadingProgressPercents = std::min(progress.fraction(), MAX_CONFIG_PROGRESS);
}

// Start parameters win over the configuration. Login and password are replaced only as a pair, so
// that one given alone is never combined with the other from the file; the remaining values are
// replaced one by one.
void applyOverrides(const StartupParams& params, CCasinoConfig& config) {
    if (params.login && params.pass) {
        config.TestGame.Login = *params.login;
        config.TestGame.Pass = *params.pass;
    }
    config.CipherKey = params.serverversion.value_or(config.CipherKey);
    config.ConnectionType = params.connection_type.value_or(config.ConnectionType);
    config.ServerURL = params.server_url.value_or(config.ServerURL);
}

void applyStartOptions(StartupParams& params) {
    for (std::string* sound : {&params.IsSound, &params.IsSoundBg})
        *sound = concat(sound->empty() || *sound == "true");
    OptionSwitches options;
    options.ReadFromObject(params);
    shared().Options->Apply(options);
}

void openHostLink() {
    if (Engine::state().testLaunch) {
        shared().LConnection = make<CLAloneGameConnection>();
        // Replaces the ID that `configure` took from the start parameters, so this function must
        // run after that assignment.
        shared().CurrentGame.GameId = shared().CasinoConfig->TestGame.Id;
    } else {
        shared().LConnection = make<CLFormConnection>();
    }
}

void endGame(CCasinoShared& game) {
    // There is no connection yet when the engine is unloaded before `openHostLink` has run.
    if (game.LConnection) {
        game.LConnection->FastQuit();
        game.LConnection->scope().close();
    }
    game.dispose();
}

// Empties each branch before taking it off its parent, so nothing touches a child after its
// removal. Each removal moves the next child to index 0.
void emptyTree(Container& container) {
    while (container.numChildren() > 0) {
        DisplayObject& child = container.childAt(0);
        if (Container* branch = child.asContainer())
            emptyTree(*branch);
        child.removeFromParent();
    }
}

} // namespace

Engine::Engine() : Engine(GameFactory::linked()) {}

Engine::Engine(GameFactory factory) : factory_(std::move(factory)) {
    // The newest engine becomes the current one, even if an older one still exists.
    currentEngine() = this;
}

Engine::~Engine() = default;

void Engine::init(StartupParams params) {
    // The checker has to be copied out here, since `params` is moved from below.
    if (params.versionChecker)
        CasinoDecoder::state().versionChecker = params.versionChecker;
    game_ = RunningGame::begin();
    startupParams() = std::move(params);
    LobbyDataSender::bind(*this);
    setPointerEnabled(false);
    if (stage())
        OnAddedToStage();
    else
        stageWatch_ = on(EventKind::AddedToStage, this, [this] { OnAddedToStage(); });
}

const StartupParams& Engine::getParams() const {
    // An empty set stands in before `init` and after unloading, so that callers always get a valid
    // reference.
    static const StartupParams NONE;
    return game_ ? game_->values.get<StartupParams>() : NONE;
}

void Engine::OnAddedToStage() {
    stageWatch_.cancel();
    onFrameStart(this, [this] { tick(); });
    manager_ = add<CModuleManager>(runtime().loop().frameRate());

    shared().deviceType = getParams().deviceType;
    if (!shared().isWeb())
        state().CODED_CONFIG = false;
    shared().CasinoConfig = factory_.makeCasinoConfig();
    shared().CasinoConfig->SuperPath = getParams().pathtoengine;

    // The host hears of a failure as an event of its own, never from inside the call that put the engine on the stage.
    callNextFrame(this, [this] { loadConfiguration(); });
}

void Engine::loadConfiguration() {
    if (getParams().gameconfig.empty()) {
        ReportError("ERROR: No gameconfig specified");
        return;
    }
    configLoader_ = make<AutoCodedXmlData>(
        this, getParams().pathtoengine + getParams().gameconfig, [this](const Xml& document) { startGame(document); },
        [](const std::string& name) {
            LobbyDataSender::sendUpFileError(name);
            ReportError("File: " + name + " unable to load");
        },
        publishConfigProgress);
}

void Engine::startGame(const Xml& document) {
    // Whatever either step throws is reported as a start error and does not reach the loader that
    // made the call.
    try {
        configure(document);
        startTask();
    } catch (const std::exception& error) {
        ReportError(concat("Start task error: ", error.what()));
    }
}

void Engine::configure(const Xml& document) {
    StartupParams& params = startupParams();
    CCasinoConfig& config = *shared().CasinoConfig;
    config.Init(document);
    shared().TextConfig->Init(document);
    runtime().loop().setFrameRate(config.BaseFPS);
    config.resolveBasePath();
    shared().CurrentGame = {params.game_id, params.form_id, params.base_id, params.key};
    if (config.SaveHistory)
        debugOut("History is saving...");
    // Overrides come after `Init`, which reads the document, so that the start parameters have the
    // last word.
    applyOverrides(params, config);
    applyStartOptions(params);
    openHostLink();
}

void Engine::startTask() {
    CCasinoShared& game = shared();
    if (const IGameConfig* entry = game.CasinoConfig->GetGameConfig())
        game.Game = entry->GetGameConfig();
    // Both a missing entry and an entry without a game end here, before any module is added.
    if (!game.Game) {
        ReportError("Game not found in config");
        return;
    }
    game.Game->isQuessa = getParams().isQuessa;
    manager_->Add<CGlobalModule>();
    if (state().testLaunch)
        manager_->Add<CFullscreen>(*this);
    game.Task = factory_.makeTask(*manager_);
    game.Task->init();
    game.CasinoSounds->soundsMap = game.Game->SoundsMapping;
    debugOut(RuntimeInfo::GetInfo());
}

void Engine::tick() {
    manager_->Update();
    AssetManager::updateAssets();
}

int Engine::SendMessage(const Envelope& msg) {
    // The session takes the lobby's balance from the moment it exists, long before the HUD that shows it.
    if (const double* balance = msg.as(MessagesVO::FROM_CLIENT_BALANCE_UPDATE))
        if (CCasinoShared* game = game_ && !unloaded_ ? game_->values.find<CCasinoShared>() : nullptr)
            if (auto* session = game->ServerInterface.as<CServerInterface>())
                session->takeLobbyBalance(*balance);
    // A balance taken above is still passed on, so the modules see it too. Without a manager,
    // before the stage is reached or after unloading, the answer is 0.
    return manager_ ? manager_->SendMessage(msg) : 0;
}

void Engine::onCasinoUnload() {
    // The flag is set before anything is taken down, so a second call, even one made during the
    // teardown, does nothing.
    if (std::exchange(unloaded_, true))
        return;
    scope().close();
    if (manager_)
        manager_->dispose();
    runtime().audio().stopAll();
    // The shared state lives in the values of `game_`, so the game has to be ended before `game_`
    // is reset below.
    if (CCasinoShared* game = game_ ? game_->values.find<CCasinoShared>() : nullptr)
        endGame(*game);
    AssetManager::dispose();
    LobbyDataSender::dectroy();

    manager_.reset();
    configLoader_.reset();
    game_.reset();
    // A newer engine may have taken this place since, and its entry must stay.
    if (currentEngine().get() == this)
        currentEngine().reset();
    emptyTree(*this);
}

// Gives null when no game state is found and also once that state has been disposed of, so callers
// must check.
CCasinoShared* Engine::GetShared() {
    auto* game = findGameState<CCasinoShared>();
    return game && !game->isDisposed() ? game : nullptr;
}

Ref<Engine> Engine::GetCasinoInstance() {
    // A new engine registers itself in its constructor, so later calls find the same one for as
    // long as somebody holds it.
    return currentEngine() ? Ref<Engine>(currentEngine()) : make<Engine>();
}

} // namespace solvenna::engine
