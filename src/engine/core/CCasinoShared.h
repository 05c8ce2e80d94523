// The running game's services and play flags, which every module reaches as `shared()`.
#pragma once

#include "engine/basecore/GameState.h"
#include "engine/shared/DeviceType.h"

#include <functional>
#include <map>
#include <string>

namespace solvenna::engine {

class CBaseResources;
class CCasinoConfig;
class CCasinoSounds;
class CCurrentOptions;
class CParamsAniContainer;
class CTextConfig;
class GameVO;
class ILConnection;
class IServerInterface;
class ITask;
class SharedObjectManager;

/// The host's ids for this game, and its session key.
struct CCurrentGame {
    std::string GameId;
    std::string FormId;
    std::string BaseId;
    std::string Key;
};

class CCasinoShared final : public Object {
public:
    /// Starts with an empty mixer, resources and texts, and default settings and options.
    CCasinoShared();
    ~CCasinoShared() override;

    /// Ends the task, the session, the mixer and the resources. The records stay readable until the game's state ends,
    /// so that code whose own event unloaded the game runs out harmlessly.
    void dispose();
    bool isDisposed() const { return disposed_; }

    bool isMobile() const { return deviceType == DeviceType::MOBILE; }
    bool isWeb() const { return deviceType == DeviceType::WEB; }

    Ref<CBaseResources> BaseResources;
    CCurrentGame CurrentGame;
    Ref<CCurrentOptions> Options;
    Ref<CCasinoSounds> CasinoSounds;
    Ref<ITask> Task;
    Ref<CCasinoConfig> CasinoConfig;
    Ref<CTextConfig> TextConfig;
    Ref<ILConnection> LConnection;
    /// Empty until the task logs in.
    Ref<IServerInterface> ServerInterface;
    Ref<GameVO> Game;
    /// Empty in a game without state animations.
    Ref<CParamsAniContainer> ParamsAni;
    Ref<SharedObjectManager> sharedObjManager;
    int deviceType = 0;

    /// May veto quitting through the host link.
    std::function<bool()> CanQuitFunc;

    // The paytable

    int CurrentTablePageIdx = 1;
    double TablePageTime = 0;
    bool TableOverShow = false;
    int ExtraSymbol = 0;

    // Spinning

    bool IsRotating = false;
    bool isTurbo = false;
    /// Auto spins are running.
    bool IsAutoStart = false;
    /// The hold-to-auto-spin toggle is on screen.
    bool IsAutoSpinToggle = false;
    /// The next display of pay lines may play its sound.
    bool CanLineSound = false;
    /// By reel index: the vertical offset of a moving reel that carries an extended symbol.
    std::map<int, double> reelPosition;
    /// Appended to the names of symbol art, for the chosen symbol set.
    std::string symbolPostfix;

    // Free spins and bonus games

    /// True until the last free spin ends.
    bool IsFreeRotating = false;
    /// True until their results have been closed.
    bool IsFreeRotationActive = false;
    /// The free spins are a friend's gift, or come from a coupon.
    bool IsGiftFreeRotatingFromLobby = false;
    bool IsFreeRotatingFromLobby = false;
    /// The game began with an unfinished bonus. Never cleared.
    bool IsBonus = false;
    bool IsBonusStarted = false;

    // Showing wins

    /// By art name: how many instances the win display must prepare.
    std::map<std::string, int> needLoadWinAnimation;
    /// A feature is still changing symbols, so the notice of a big win must wait.
    bool isCantStartBigWin = false;
    bool isFeatureActive = false;
    /// The lobby shows a window, and the win presentation waits for it.
    bool isWinPaused = false;
    /// The shown balance must stay as it is.
    bool isLockBalance = false;

private:
    bool disposed_ = false;
};

/// Throws while no game runs.
inline CCasinoShared& shared() {
    return gameState<CCasinoShared>();
}

} // namespace solvenna::engine
