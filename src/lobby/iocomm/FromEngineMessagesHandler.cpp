/*
 * Turns the events of a running game into lobby actions: account updates, panel changes, windows
 * and locks of the space key. activate() attaches the handlers to a game's display object and
 * deactivate() detaches them, so one game is served at a time. Some events act at once; the others
 * are wrapped as actions that wait in a list until GAME_LOADED and then run in order of arrival.
 * Level-ups are announced either by comparing levels around a bonus or by a coupon that waits for
 * the next account reply.
 */
#include "lobby/iocomm/FromEngineMessagesHandler.h"

#include "engine/shared/ClientReceiveMsgVO.h"
#include "lobby/components_main/PanelTop.h"
#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/iocomm/ToEngineMessagesSender.h"
#include "lobby/sharedinfo/BadgesInfo.h"
#include "lobby/sharedinfo/GamesInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/utils/FormatString.h"
#include "lobby/windows/WindowsClientManager.h"
#include "lobby/windows/select_friends/WindowSelectFriendsForGifts.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Strings.h"

#include <cmath>

namespace solvenna::lobby {

namespace {

using Events = engine::ClientReceiveMsgVO;
using Windows = WindowsClientManager;

constexpr int REPORTS_BEFORE_REFRESH = 2;

struct Opening {
    std::string_view event;
    std::string_view window;
};

// The handlers keep references to the entries of these tables, so the tables must outlive them. Do
// not move them into a function as plain locals.
constexpr Opening SPECIAL_WINS[] = {{Events::BIG_WIN, Windows::WIN_BIG_WIN},
                                    {Events::EXTRA_WIN, Windows::WIN_EXTRA_BIG_WIN},
                                    {Events::MEGA_WIN, Windows::WIN_MEGA_BIG_WIN}};
constexpr Opening COIN_SHORTAGES[] = {{Events::NO_COINS, Windows::WIN_ZERO_COINS},
                                      {Events::OUT_OF_COINS, Windows::WIN_RUN_OUT_COINS}};
constexpr Opening RESULTS[] = {{Events::FREE_SPINS_COUPON, Windows::WIN_FREE_SPINS_OVER},
                               {Events::BONUS_GAME_END, Windows::WIN_BONUS_ROUND_OVER}};

// Payloads are lists parted by semicolons, and their fields are known by position alone.
Value fieldsOf(const std::string& payload) {
    return split(payload, ";");
}

void lockGame() {
    ToEngineMessagesSender::getInstance().sendLockSpaceKey();
}

} // namespace

FromEngineMessagesHandler::FromEngineMessagesHandler() {
    addListener(&FromEngineMessagesHandler::onMessage);
}

void FromEngineMessagesHandler::activate(DisplayObject& source) {
    // Drops the listeners, flags and waiting actions of the game before, so that nothing of it
    // reaches the new one.
    deactivate();
    source_ = source;
    listenForAccount();
    listenForPanel();
    listenForBonuses();
    listenForWindows();
}

void FromEngineMessagesHandler::deactivate() {
    // This cancels the event handlers and also a next-frame unlock that is still pending, since
    // both hang on the same attachment.
    attachment_.cancelAll();
    source_.reset();
    loaded_ = false;
    awaitsLevelWindow_ = false;
    damagedFile_.clear();
    actions_.clear();
}

void FromEngineMessagesHandler::remove() {
    BaseObject::remove();
    deactivate();
}

void FromEngineMessagesHandler::onMessage(const Envelope& msg) {
    if (!source_)
        return;
    // The level coupon goes through addAction(), so an account reply during loading opens no
    // window yet. The loaded mark is touched only for GAME_LOADED, and a second one does nothing.
    if (msg.is(MsgDef::GOT_USER_INFO))
        addAction([this] { showLevelCoupon(); });
    else if (msg.is(SignalsDef::GAME_LOADED) && !std::exchange(loaded_, true))
        runActions();
}

void FromEngineMessagesHandler::listenForAccount() {
    atOnce(Events::BALANCE_UPDATE, [this](const std::string& balance) { user().showBalance(toNumber(balance)); });
    atOnce(Events::TOTAL_INFO, [this](const std::string& payload) { takeTotalInfo(payload); });
    atOnce(Events::GAME_PARAMS, [](const std::string& json) { GamesInfo::gameParams() = Value::parse(json); });
}

void FromEngineMessagesHandler::listenForPanel() {
    atOnce(Events::VISIBLE_FEATURE_BTN,
           [this](const std::string& flag) { getModule<PanelTop>().visibleFeaturePanel(toInt(flag) == 1); });
    atOnce(Events::SHOW_FEATURE_ANI, [this](const auto&) { getModule<PanelTop>().animateFeaturePanel(); });
    atOnce(Events::DISABLE_BUY_BUTTON,
           [this](const std::string& flag) { dispatch(MsgDef::DISABLE_BUY_BTN, flag == "true"); });
}

// The start events note the player's level at once, even during loading, because account updates
// are not delayed either. If the note waited, a level gained meanwhile would be taken for the
// starting level, and checkLevelUp() would see no rise.
void FromEngineMessagesHandler::listenForBonuses() {
    for (const auto start : {Events::BONUS_START, Events::FREE_SPINS_START, Events::BONUS_FREE_SPINS_START,
                             Events::FREE_SPINS_GIFT_START, Events::FREE_SPINS_GIFT_SPIN})
        atOnce(start, [this](const auto&) { markStartLevel(); });

    whenLoaded(Events::BONUS_FREE_SPINS_START, [this](const auto&) { windows().bonusOrFreeSpinsControlsLock(); });
    whenLoaded(Events::BONUS_FREE_SPINS_FINISH, [this](const auto&) {
        windows().bonusOrFreeSpinsControlsUnLock();
        checkLevelUp();
    });
    whenLoaded(Events::FREE_SPINS_GIFT_START, [this](const auto&) {
        windows().showWindow(Windows::WIN_GIFT_FREE_SPINS, {}, Windows::AT_ONCE, Windows::UNSHADED);
    });
    whenLoaded(Events::FREE_SPINS_GIFT_SPIN, [this](const auto&) { windows().closeCurrentWindow(); });
    whenLoaded(Events::FREE_SPINS_END, [this](const auto&) {
        // Once all gifts are sent there is nothing to share, so neither the window nor the lock
        // nor the level check follows.
        if (WindowSelectFriendsForGifts::allSent())
            return;
        windows().giftFreeSpins = false;
        showResult(Windows::WIN_SHARE_FREESPINS, {});
    });
    for (const Opening& result : RESULTS)
        whenLoaded(result.event,
                   [this, &result](const auto& payload) { showResult(result.window, fieldsOf(payload)); });
}

void FromEngineMessagesHandler::listenForWindows() {
    for (const Opening& win : SPECIAL_WINS)
        whenLoaded(win.event, [this, &win](const auto& payload) { windows().showWindow(win.window, Value(payload)); });
    for (const Opening& shortage : COIN_SHORTAGES)
        whenLoaded(shortage.event, [this, &shortage](const auto&) { queueAndLock(shortage.window); });

    whenLoaded(Events::BADGES, [this](const std::string& payload) { showBadge(payload); });
    whenLoaded(Events::COUPONS, [this](const std::string& payload) { takeCoupon(payload); });
    whenLoaded(Events::MONEY_ERROR, [this](const auto&) { windows().showAlert(Windows::ALERT_MONEY_ERROR); });
    whenLoaded(Events::OPEN_GAME_OPTIONS, [this](const auto&) {
        windows().showWindow(Windows::WIN_GAME_OPTIONS);
        lockGame();
    });
    // These cannot wait: a game that fails while it loads is never shown. A file of the game's own that did not load
    // would fail the same way at every run, so the error that follows does not count as a lost connection.
    atOnce(Events::FILE_ERROR, [this](const std::string& address) { damagedFile_ = address; });
    // The noted address is used up here, so one file error excuses only the next error. The alert
    // appears when refetchDamagedGame() returns false.
    atOnce(Events::ERROR, [this](const std::string& text) {
        dispatch(MsgDef::LOG_ERROR_ADVANCED, "From Engine ERROR: " + text);
        if (!windows().refetchDamagedGame(std::exchange(damagedFile_, {})))
            windows().showAlert(Windows::ALERT_CONNECTION_LOST);
    });
}

// Each handler is registered under attachment_, which is what lets deactivate() drop them
// together.
void FromEngineMessagesHandler::atOnce(std::string_view type, Handler handler) {
    source_->on(type, attachment_, [handler = std::move(handler)](const Event& event) { handler(event.data); });
}

// The payload is copied into the action, because the event is gone by the time a delayed action
// runs.
void FromEngineMessagesHandler::whenLoaded(std::string_view type, Handler handler) {
    atOnce(type, [this, handler = std::move(handler)](const std::string& payload) {
        addAction([handler, payload] { handler(payload); });
    });
}

void FromEngineMessagesHandler::addAction(Callback action) {
    if (loaded_)
        action();
    else
        actions_.push_back(std::move(action));
}

// An action may close the game, and the rest are then dropped.
void FromEngineMessagesHandler::runActions() {
    // The waiting list is moved out first, so an action that adds another does not disturb the
    // loop; the new one runs at once. loaded_ is checked each time because deactivate() clears it,
    // while its clearing of actions_ cannot reach the moved list.
    for (const Callback& action : std::exchange(actions_, {}))
        if (loaded_)
            action();
}

// The game writes 0, or no number, for what it does not know.
void FromEngineMessagesHandler::takeTotalInfo(const std::string& payload) {
    // Field 0 is not read. With "x;0;1500" the level stays and the experience becomes 1500. An
    // experience of 0.3 rounds to 0 and is ignored, while 0.6 is taken as 0.6, since the rounding
    // only serves the test.
    const Value fields = fieldsOf(payload);
    const int level = fields[1].integer();
    const double experience = fields[2].number();
    UserInfo& account = user();
    account.setLevel(level != 0 ? level : account.Level());
    account.setExp(!std::isnan(experience) && roundHalfUp(experience) != 0 ? experience : account.Exp());

    // Counts reports in a row whose experience has reached the next level's mark. With a mark of
    // 1000, reports of 1000 and 1100 make the second one ask the server for the account; a 990
    // between them would start the count again.
    expCounter_ = account.Exp() >= account.NextLevelExp ? expCounter_ + 1 : 0;
    if (expCounter_ == REPORTS_BEFORE_REFRESH) {
        expCounter_ = 0;
        getModule<ServerConnManager>().getUserInfoSecond();
    }
}

void FromEngineMessagesHandler::markStartLevel() {
    startLevel_ = user().Level();
}

void FromEngineMessagesHandler::checkLevelUp() {
    if (startLevel_ == UNKNOWN_LEVEL || user().Level() <= startLevel_)
        return;
    // Moves the mark before the window opens, so that one rise is announced once. From level 4 to
    // 5 the window opens and the mark becomes 5; the next check at level 5 does nothing.
    markStartLevel();
    windows().showWindow(Windows::WIN_NEW_LEVEL);
}

void FromEngineMessagesHandler::queueAndLock(std::string_view window, const WindowData& data) const {
    windows().showWindow(window, data, Windows::QUEUED);
    lockGame();
}

void FromEngineMessagesHandler::showResult(std::string_view window, const WindowData& data) {
    queueAndLock(window, data);
    checkLevelUp();
}

// Only the first name in the list counts, after spaces are removed. An unknown badge, one of
// another category and the jackpot badge open no window, so the game has to be released instead.
void FromEngineMessagesHandler::showBadge(const std::string& payload) {
    const Badge* badge = BadgesInfo::findBadge(split(FormatString::removeSpaces(payload), ",").front());
    if (badge && badge->category == BadgesInfo::SLOTS && badge->name != BadgesInfo::WON_JACKPOT)
        queueAndLock(Windows::WIN_BADGE_FIVEINROW, Value(badge->publishImgUrl));
    else
        unlockUnlessWindowOpens();
}

void FromEngineMessagesHandler::takeCoupon(const std::string& payload) {
    const Value fields = fieldsOf(payload);
    // The kind stands last, after however many fields the coupon carries.
    const std::string kind = fields[fields.size() - 1].text();
    if (kind == "new_level") {
        // The level window needs the reward, so it opens with the next account reply.
        levelCoupon_ = fields;
        // Tells a pending unlock check that a window is still to come, although none is showing
        // yet.
        awaitsLevelWindow_ = true;
        getModule<ServerConnManager>().getUserInfoSecond();
    } else {
        if (kind == "badge")
            windows().showWindow(Windows::WIN_BADGE_WIN_PAYLINE, fields, Windows::QUEUED);
        else
            logLine("Undefined coupon received " + kind);
        // This also runs after a badge window was queued; the check in the next frame then finds
        // the window and keeps the lock.
        unlockUnlessWindowOpens();
    }
    // The lock is sent now, and the check arranged above runs in the next frame. The unlock
    // therefore comes after the lock and is not overridden by it.
    lockGame();
}

// Runs for each account reply. Without a stored coupon it only lowers the flag, and taking the
// coupon out makes it open one window only.
void FromEngineMessagesHandler::showLevelCoupon() {
    awaitsLevelWindow_ = false;
    if (const auto coupon = std::exchange(levelCoupon_, std::nullopt)) {
        // The coupon already announces this level, so the mark is moved to keep checkLevelUp()
        // from showing it again.
        markStartLevel();
        windows().showWindow(Windows::WIN_NEW_LEVEL, *coupon, Windows::QUEUED);
    }
}

// The game starts to wait only after its event has returned. Any window unlocks it by closing.
void FromEngineMessagesHandler::unlockUnlessWindowOpens() {
    // Tied to the attachment, so that leaving the game within the frame cancels the check. Both
    // conditions are read in that later frame, when a window opened by the same event can already
    // be seen.
    callNextFrame(attachment_, [this] {
        if (!awaitsLevelWindow_ && !windows().showsWindow())
            ToEngineMessagesSender::getInstance().sendUnLockSpaceKey();
    });
}

UserInfo& FromEngineMessagesHandler::user() const {
    return getModule<UserInfo>();
}

WindowsClientManager& FromEngineMessagesHandler::windows() const {
    return getModule<WindowsClientManager>();
}

} // namespace solvenna::lobby
