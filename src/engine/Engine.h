// The root of one running game. A host makes it, hands it a start-up object, puts it on the stage, watches its load
// progress reach 1, and unloads it when the player leaves. An engine is never restarted.
//
//     engine_ = make<Engine>();
//     engine_->on(ClientReceiveMsgVO::ERROR, this, [this](const Event& error) { ... });
//     engine_->init({.pathtoengine = folder, .gameconfig = "config", .key = session});
//     addChild(engine_);
#pragma once

#include "engine/shared/StartupParams.h"
#include "platform/core/Message.h"
#include "platform/display/Container.h"

#include <functional>

namespace solvenna {
class Xml;
}

namespace solvenna::engine {

class AutoCodedXmlData;
class CCasinoConfig;
class CCasinoShared;
class CModuleManager;
class ITask;

/// What makes an engine run one kind of game. The shared state's `deviceType` is set when these are called.
struct GameFactory {
    std::function<Ref<CCasinoConfig>()> makeCasinoConfig;
    std::function<Ref<ITask>(CModuleManager&)> makeTask;
};

class Engine final : public Container {
public:
    /// What outlasts any one engine.
    struct State {
        /// The completed fraction of the loading stage. It reaches 1 only when the game is ready to be shown.
        double loadingProgressPercents = 0;
        /// 0 for the configuration, 1 for the skin and 2 for the game's files.
        int loadingProgressState = 0;
        /// Prefers the plain configuration file, and switches on the debug output and the checks of the art.
        bool DEBUG = true;
        bool CODED_CONFIG = true;
        /// The game runs without a host, and logs in by itself.
        bool testLaunch = false;
    };
    static State& state();

    /// An engine for slot games.
    Engine();
    explicit Engine(GameFactory factory);
    ~Engine() override;

    /// Start-up follows when the engine is on the stage.
    void init(StartupParams params);
    const StartupParams& getParams() const;

    double loadingProgressPercents() const { return state().loadingProgressPercents; }
    int loadingProgressState() const { return state().loadingProgressState; }

    /// To every module. Before start-up and after unload it reaches nobody.
    int SendMessage(const Envelope& msg);
    template <class Payload>
    int SendMessage(const Message<Payload>& message, PayloadOf<Payload> payload) {
        return SendMessage({message, payload});
    }
    /// Empty before start-up and after unload.
    const Ref<CModuleManager>& ModuleManager() const { return manager_; }

    /// Ends the game and all that it started. It may be called at any time, also from one of the engine's own events.
    void onCasinoUnload();

    /// Null before start-up and after unload. Game code uses `shared()`.
    static CCasinoShared* GetShared();
    /// The current engine, or else a new one that has not been started.
    static Ref<Engine> GetCasinoInstance();

    /// Logs the text and brings it to the host as an "ERROR" event.
    static void ReportError(const std::string& text);
    /// Logs the text while DEBUG is on.
    static void debugOut(const std::string& text);

private:
    void OnAddedToStage();
    void loadConfiguration();
    void startGame(const Xml& document);
    void configure(const Xml& document);
    void startTask();
    void tick();

    GameFactory factory_;
    Ref<RunningGame> game_;
    Ref<CModuleManager> manager_;
    Ref<AutoCodedXmlData> configLoader_;
    Connection stageWatch_;
    bool unloaded_ = false;
};

} // namespace solvenna::engine
