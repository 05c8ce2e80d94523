// Hosts the running game, be it a slot engine behind its preloader or a clip game.
#pragma once

#include "entityengine/BaseDisplayObject.h"
#include "lobby/Framework.h"
#include "lobby/components_main/game_window/ClipGame.h"

namespace solvenna::engine {
class Engine;
struct StartupParams;
} // namespace solvenna::engine

namespace solvenna::lobby {

class FromEngineMessagesHandler;
class GamePreloader;

class GameWindow : public BaseDisplayObject {
public:
    using EngineMaker = std::function<Ref<engine::Engine>()>;

    /// Makes slot engines unless it is told otherwise.
    explicit GameWindow(EngineMaker makeEngine = {});

    /// The window must be on the stage. The paths are relative to the content folder; an empty text stands for none.
    void runGame(const std::string& gameconfig, const std::string& preloaderSWF, const std::string& giftToken = "",
                 const std::string& freeSpinsId = "", int freeSpinsNumber = 0);
    /// `runMovieClipGame(clipGameClass<WheelOfFortuneMain>)`
    void runMovieClipGame(const ClipGameClass& mcClass);
    /// Ends whatever runs, if anything, and sends GAME_WINDOW_CLOSED.
    void closeGame();

    void remove() override;

private:
    void onMessage(const Envelope& msg);
    engine::StartupParams startupParams(const std::string& gameconfig) const;
    void showPreloader(const std::string& moviePath);
    void hidePreloader();
    void revealPreloaderMovie();
    void createEngine(engine::StartupParams params);
    void pollProgress();
    void completeLoad();
    void unloadEngine();

    EngineMaker makeEngine_;
    Ref<engine::Engine> engine_;
    Ref<ClipGame> clip_;
    Ref<FromEngineMessagesHandler> bridge_;
    Ref<GamePreloader> preloader_;
    Weak<DisplayObject> preloaderMovie_;
    /// The poll, and the load of the preloader's movie.
    Scope loading_;
    double startFrameRate_;
    double progressBase_ = 0;
    bool wantsSounds_ = false;
    bool wantsMusic_ = false;
};

} // namespace solvenna::lobby
