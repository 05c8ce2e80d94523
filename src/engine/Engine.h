// The root of one running game. A host makes it, hands it a start-up object, puts it on the stage, watches its load
// progress reach 1, and unloads it when the player leaves. An engine is never restarted.
//
//     engine_ = make<Engine>();
//     engine_->on(ClientReceiveMsgVO::ERROR, this, [this](const Event& error) { ... });
//     engine_->init({.pathtoengine = folder, .gameconfig = "config", .key = session});
//     addChild(engine_);
#pragma once

#include "engine/core/EngineCore.h"
#include "engine/core/GameFactory.h"
#include "engine/shared/StartupParams.h"
#include "platform/core/Message.h"
#include "platform/display/Container.h"

namespace solvenna {
class Xml;
}

namespace solvenna::engine {

class AutoCodedXmlData;
class CCasinoShared;
class CModuleManager;

class Engine final : public Container {
public:
    /// What outlasts any one engine: the core keeps it, so that its parts need not include the engine.
    using State = EngineCore::State;
    static State& state() { return EngineCore::state(); }

    /// An engine for the kind of game that the program is linked with: the slot game.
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
    static void ReportError(const std::string& text) { EngineCore::ReportError(text); }
    /// Logs the text while DEBUG is on.
    static void debugOut(const std::string& text) { EngineCore::debugOut(text); }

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
