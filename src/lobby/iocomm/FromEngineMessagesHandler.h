// Turns what a running slot game reports into account changes, messages, windows and alerts. The account changes at
// once; whatever opens a window waits until the game is shown.
#pragma once

#include "lobby/Framework.h"
#include "lobby/windows/WindowData.h"
#include "platform/core/Time.h"
#include "platform/display/DisplayObject.h"

namespace solvenna::lobby {

class UserInfo;
class WindowsClientManager;

class FromEngineMessagesHandler final : public BaseObject {
public:
    FromEngineMessagesHandler();

    void activate(DisplayObject& source);
    /// Actions that still wait never run.
    void deactivate();
    void remove() override;

private:
    using Handler = std::function<void(const std::string& payload)>;
    static constexpr int UNKNOWN_LEVEL = -1;

    void onMessage(const Envelope& msg);
    void listenForAccount();
    void listenForPanel();
    void listenForBonuses();
    void listenForWindows();
    void atOnce(std::string_view type, Handler handler);
    void whenLoaded(std::string_view type, Handler handler);
    void addAction(Callback action);
    void runActions();

    void takeTotalInfo(const std::string& payload);
    void markStartLevel();
    void checkLevelUp();
    void queueAndLock(std::string_view window, const WindowData& data = {}) const;
    void showResult(std::string_view window, const WindowData& data);
    void showBadge(const std::string& payload);
    void takeCoupon(const std::string& payload);
    void showLevelCoupon();
    void unlockUnlessWindowOpens();

    UserInfo& user() const;
    WindowsClientManager& windows() const;

    Weak<DisplayObject> source_;
    /// What is registered for the attached game.
    Scope attachment_;
    bool loaded_ = false;
    /// Named by the game just before the error that it causes.
    std::string damagedFile_;
    std::vector<Callback> actions_;

    /// Reports in a row whose experience had reached the next level.
    int expCounter_ = 0;
    /// It outlasts its game, and then waits for whichever account reply comes in the next one.
    std::optional<Value> levelCoupon_;
    /// The attached game has asked for the reply that opens the level window.
    bool awaitsLevelWindow_ = false;
    int startLevel_ = UNKNOWN_LEVEL;
};

} // namespace solvenna::lobby
