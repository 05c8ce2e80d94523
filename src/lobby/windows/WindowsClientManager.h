// Shows the lobby's windows and alerts by name, and runs and closes games. Windows and alerts are two stacks, alerts on
// top; each shows one item at a time and has a queue behind it. WindowTable.cpp says what each name builds, and
// GameRuns.cpp holds the half that hands the screen to a game.
#pragma once

#include "lobby/Framework.h"
#include "lobby/components_main/game_window/ClipGame.h"
#include "lobby/sharedinfo/GameVO.h"
#include "lobby/windows/WindowData.h"
#include "lobby/windows/WindowNames.h"
#include "platform/core/Time.h"
#include "platform/display/Container.h"

#include <algorithm>
#include <optional>

namespace solvenna::lobby {

class BaseAlert;
class BaseWindow;
class GameWindow;
class WindowsPrelaoder;
class WindowsShadesController;
struct WindowKind;

/// The operations that the lobby's core calls are virtual, so that its tests can put a recorder in this module's place.
class WindowsClientManager : public Module, public WindowNames {
public:
    // For the flags of showWindow() and showAlert().
    static constexpr bool QUEUED = true;
    static constexpr bool AT_ONCE = false;
    static constexpr bool UNSHADED = false;

    void init() override;
    void remove() override;

    // Windows and alerts. One that is not queued replaces the one on display; an unknown name does nothing.

    virtual void showWindow(std::string_view name, const WindowData& data = {}, bool putToQueue = false,
                            bool shadeBackground = true);
    virtual void showAlert(std::string_view name, const WindowData& data = {}, bool putToQueue = false);
    void closeCurrentWindow();
    virtual void closeCurrentAlert();
    /// Whether the name builds a window.
    static bool isWindowName(std::string_view name);

    /// Whether a window is on display. The loading pop-up does not count.
    bool showsWindow() const;
    /// Whether a window of one of these classes waits in the queue. The one on display does not count.
    template <class... Classes>
    bool haveWindows() const {
        return std::any_of(windowQueue_.begin(), windowQueue_.end(),
                           [](const QueuedWindow& queued) { return (queued.window.template as<Classes>() || ...); });
    }

    /// The wait icon, with the windows' shade.
    virtual void showWait();
    virtual void hideWait();
    void showShade();
    void hideShade();
    /// Switches the pointer off, and on again, for the whole lobby.
    void enableMouseLock() const;
    void disableMouseLock() const;
    /// Puts its origin at the middle of the screen's top edge.
    void setWindowPosition(DisplayObject& window) const;
    /// For whoever takes the last thing out of the windows' layer without closing it.
    void showNextWindowIfFree();

    // Games.

    /// Starts the game if it is there, and otherwise its download.
    void runGame(int gameId);
    /// `runMovieClip(clipGameClass<WheelOfFortuneMain>)`
    void runMovieClip(ClipGameClass clipClass);
    /// Runs in full also when there is no game.
    virtual void closeGame();
    /// When the address is one of the running slot game's own files, which did not load: the game is not installed,
    /// so it is closed, removed and fetched again, as on its first run. False for any other address.
    bool refetchDamagedGame(const std::string& address);

    /// For the next run only.
    void setFreeSpins(std::string freeSpinsId, int count);
    /// The gift to accept before the next run; empty for none.
    void setGiftGameToken(std::string token) { giftToken_ = std::move(token); }
    /// A listener of GAME_RUN may hold that run back. It must then release it or cancel it.
    void holdRun() { runState_ = RunState::Held; }
    void releaseRun();
    void cancelRun();

    /// The running slot game's id.
    virtual std::optional<int> gameIdRes() const { return gameId_; }
    bool gameRunning() const { return gameIdRes().has_value(); }
    /// The configuration path of the game that was last asked to run; empty before the first.
    virtual std::string getCurrentGameConfig() const { return gameInfoObject.config; }

    void bonusOrFreeSpinsControlsLock();
    void bonusOrFreeSpinsControlsUnLock();
    /// Unlocks the games that the player's level now allows, each with its window.
    void updateGamesMenu() const;

    Ref<WindowsPrelaoder> windowsPrelaoder;
    Ref<Container> windowsContainer;
    /// The game that was last asked to run.
    GameVO gameInfoObject;
    /// From the moment a game or a clip game is shown until it has faded out.
    bool gameIsRunnig = false;
    /// The game was started with a gift of free spins, and has not reported their end.
    bool giftFreeSpins = false;
    bool freeSpinsOrBonusIsRuning = false;

private:
    enum class RunState { Lobby, Held, Starting, Running, Closing };

    struct QueuedWindow {
        Ref<DisplayObject> window;
        const WindowKind* kind = nullptr;
    };

    void onMessage(const Envelope& msg);
    void finishPopups();

    void putUp(const QueuedWindow& entry, bool putToQueue);
    void display(const QueuedWindow& entry, bool fadesIn = false);
    /// Once the window shows: its sound, if it has one, and its fade or opening.
    void revealed(const Weak<DisplayObject>& shown, bool fadesIn, const std::string& sound);
    bool showNextWindow();
    void onWindowFaded(DisplayObject& window);
    bool mustWaitForLobby(const QueuedWindow& entry) const;
    void showWindowsThatWaitedForLobby();

    Ref<BaseAlert> buildAlert(std::string_view name, const WindowData& data) const;
    void putUpAlert(std::string_view name, const WindowData& data, bool putToQueue);
    void displayAlert(BaseAlert& alert);
    void growIn(BaseAlert& alert);
    void fadeOutAlert();
    void onAlertFaded();
    void reportLostConnection(std::string_view alertName);
    void onCriticalError(const std::string& text);

    /// The pointer lock does not keep every second request away: the grid lifts it whenever it has turned a page.
    bool acceptsRun() const { return runState_ == RunState::Lobby; }
    bool isRunPending() const { return runState_ == RunState::Held || runState_ == RunState::Starting; }
    bool prepareRun(int gameId);
    void continueRun();
    void acceptGift();
    void slideLobbyAway(Callback startGame);
    void showGameWindow(const Callback& startGame);
    void startSlotGame();
    void forgetPendingRun();
    void onGameFaded();

    Ref<Container> alertsContainer_;
    Ref<WindowsShadesController> shades_;
    std::vector<QueuedWindow> windowQueue_;
    /// Those that need the game grid, while a game has the screen.
    std::vector<QueuedWindow> waitingForLobby_;
    std::vector<Ref<BaseAlert>> alertQueue_;
    /// The one that waits for the alert on display to fade out.
    Ref<BaseAlert> replacingAlert_;
    /// The name of the reconnect alert, once the connection is lost.
    std::string_view reconnectAlert_;

    /// The wait of the window on display for its art, until it shows.
    Connection revealing_;
    Ref<GameWindow> gameWindow_;
    Ref<DisplayObject> gridArt_;
    RunState runState_ = RunState::Lobby;
    /// The grid's fade in after a game, which waits for the frame after the one that lets go of the game.
    Connection showingGrid_;
    /// What a run waits for before its game starts.
    Scope starting_;
    std::optional<int> gameId_;
    std::string giftToken_;
    std::string freeSpinsId_;
    int freeSpinsCount_ = 0;
};

} // namespace solvenna::lobby
