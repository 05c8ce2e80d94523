// Sends the lobby's messages to the hosted game: a slot engine or a clip game. Without one they are dropped.
#pragma once

#include "engine/shared/MessagesVO.h"
#include "platform/core/Object.h"

namespace solvenna::engine {
class Engine;
}

namespace solvenna::lobby {

class ClipGame;

/// Marks the windows that keep the game locked while they wait in the queue: badges, coin shortages and big wins.
class ILockKeepingWindow {
public:
    virtual ~ILockKeepingWindow() = default;
};

class ToEngineMessagesSender {
public:
    /// The current lobby's sender. The lobby's core also calls it when there is no game window.
    static ToEngineMessagesSender& getInstance();

    void activate(engine::Engine& engine);
    void activateSwf(ClipGame& clip);
    void deactivate();

    void sendStartPlay();
    void sendContinuePlaying();
    void sendReelsClick();
    void sendToggleFeaturePanel();
    void sendUpdateGameParams(const engine::GameOptionsVO& options);
    void sendNewSession(const std::string& sessionid);

    /// Only a balance that the game has not had: one that a lobby reply has brought since the last.
    void sendUpdateBalance();
    void sendUpdateJackpot(double value);
    void sendCollectJackpot();
    void sendWheelAddSpins(int totalSpins);

    /// Special-win windows pass ConstantsVO::SPECIAL_WIN to both.
    void sendLockSpaceKey(const std::optional<std::string>& value = {});
    /// Withheld while a lock-keeping window waits in the queue. Its value then travels with the next unlock.
    void sendUnLockSpaceKey(const std::optional<std::string>& value = {});
    void sendUnLockSpaceKeyCoins(bool ranOutOfCoins);

    void sendMuteSounds();
    void sendUnMuteSounds();
    void sendMuteSoundsBg();
    void sendUnMuteSoundsBg();

private:
    void toEngine(const Envelope& msg) const;
    void toClip(std::string_view msg, const Value& data = {}) const;

    Weak<engine::Engine> engine_;
    Weak<ClipGame> clip_;
    std::optional<std::string> withheldValue_;
    /// The balance version of the account's balance that the game has had, or that it has read itself.
    int balanceSent_ = -1;
};

} // namespace solvenna::lobby
