/*
 * Shows one window and one alert at a time, each in a layer of its own, and queues the rest. A
 * window goes from showWindow through putUp to display, and appears once its art is ready. Closing
 * fades it out, and the end of the fade brings the next one. Windows that need the game grid wait
 * in a separate list until the run state is Lobby again. Alerts follow a similar path, but one may
 * also replace another, and the alert for a lost connection returns until it is no longer needed.
 * init has to run before the rest, because it fetches the layers and makes the helpers.
 */
#include "lobby/windows/WindowsClientManager.h"

#include "entityengine/EntityEngine.h"
#include "lobby/Tweens.h"
#include "lobby/components_main/game_window/GameWindow.h"
#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/iocomm/ToEngineMessagesSender.h"
#include "lobby/sounds/SoundList.h"
#include "lobby/views/LobbyView.h"
#include "lobby/windows/BaseWindow.h"
#include "lobby/windows/WindowTable.h"
#include "lobby/windows/WindowsPrelaoder.h"
#include "lobby/windows/WindowsShadesController.h"
#include "lobby/windows/alerts/BaseAlert.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Runtime.h"
#include "platform/display/ShowWhenReady.h"
#include "platform/display/Stage.h"

namespace solvenna::lobby {

namespace {

constexpr Seconds FADE_TIME = 0.25s;
constexpr double ALERT_START_SCALE = 0.5;

Container& emptyLayer(const LobbyView& view, std::string_view name) {
    Container& layer = view.layer(name);
    layer.removeAllChildren();
    layer.setPointerEnabled(false);
    return layer;
}

// The queue must not be empty. The item is copied out first, because erasing destroys the
// original.
template <class Item>
Item takeFirst(std::vector<Item>& queue) {
    Item first = queue.front();
    queue.erase(queue.begin());
    return first;
}

// The object has to be a BaseWindow, as the result of the cast is not checked. Queue entries are,
// since the window table builds nothing else.
BaseWindow& asWindow(const Ref<DisplayObject>& object) {
    return *object.as<BaseWindow>();
}

} // namespace

// The shades take the loading pop-up, so that is made before them. The message listener comes
// last, when everything that onMessage uses exists.
void WindowsClientManager::init() {
    const LobbyView& view = getModule<LobbyView>();
    alertsContainer_ = emptyLayer(view, LobbyView::ALERTS_CONTAINER);
    windowsContainer = emptyLayer(view, LobbyView::WINDOWS_CONTAINER);
    view.layer(LobbyView::GAME_WINDOW_CONTAINER).setPointerEnabled(false);
    view.layer(LobbyView::WAIT).setVisible(false);
    view.layer(LobbyView::WAIT).setInputEnabled(false);
    gridArt_ = view.layer(LobbyView::GAMES_CATEGORIES);

    windowsPrelaoder = make<WindowsPrelaoder>(*this);
    shades_ = make<WindowsShadesController>(*windowsPrelaoder, view.getGraphic());
    gameWindow_ = make<GameWindow>();

    windowsContainer->on(EVENT_CLOSE_WINDOW, this, [this](const Event& event) {
        event.stopPropagation();
        closeCurrentWindow();
    });
    alertsContainer_->on(EVENT_CLOSE_ALERT, this, [this](const Event& event) {
        event.stopPropagation();
        closeCurrentAlert();
    });
    addListener(&WindowsClientManager::onMessage);
}

void WindowsClientManager::remove() {
    if (isRemoved())
        return;
    // Closed first, so that no run still under way can put up the game window during the clean-up.
    starting_.close();
    windowsPrelaoder->remove();
    shades_->remove();
    gameWindow_->remove();
    gameWindow_->removeFromParent();
    disableMouseLock();
    Module::remove();
}

// as() gives null for any other message, so each test also fetches the text that its branch needs.
void WindowsClientManager::onMessage(const Envelope& msg) {
    if (const std::string* error = msg.as(MsgDef::ERROR_CRITICAL)) {
        onCriticalError(*error);
    } else if (const std::string* notice = msg.as(MsgDef::ERROR_NOT_CRITICAL)) {
        logLine(*notice);
    } else if (msg.is(SignalsDef::GAME_WINDOW_CLOSE)) {
        closeGame();
    } else if (msg.is(SignalsDef::SLIDER_CREATED) && windowsContainer->numChildren() > 0) {
        // A slider made while a window is open has missed the first signal, so it is sent again.
        dispatch(SignalsDef::POPUP_SHOWED, nullptr);
    } else if (msg.is(MsgDef::CLOSE_ALL_WINDOWS)) {
        // The queue is emptied before the current window closes, or the end of its fade would
        // bring up the next one.
        for (const QueuedWindow& dropped : std::exchange(windowQueue_, {}))
            asWindow(dropped.window).remove();
        closeCurrentWindow();
    } else if (msg.is(MsgDef::START_DESTROY)) {
        finishPopups();
    }
}

// They would otherwise act on leaving the stage, when the modules that they call are gone.
void WindowsClientManager::finishPopups() {
    for (const auto& layer : {windowsContainer, alertsContainer_})
        for (const auto& child : layer->children())
            if (auto* popup = child.as<Popup>())
                popup->remove();
}

void WindowsClientManager::showWait() {
    getModule<LobbyView>().layer(LobbyView::WAIT).setVisible(true);
    showShade();
}

void WindowsClientManager::hideWait() {
    getModule<LobbyView>().layer(LobbyView::WAIT).setVisible(false);
    hideShade();
}

void WindowsClientManager::showShade() {
    shades_->showShade();
}

void WindowsClientManager::hideShade() {
    shades_->hideShade();
}

void WindowsClientManager::enableMouseLock() const {
    engine().setInputEnabled(false);
}

void WindowsClientManager::disableMouseLock() const {
    engine().setInputEnabled(true);
}

// The middle of the screen's top edge, 640 and 0 on a stage 1280 wide, converted into the space of
// the window layer.
void WindowsClientManager::setWindowPosition(DisplayObject& window) const {
    window.setPosition(windowsContainer->globalToLocal({runtime().stage().area().width / 2, 0}));
}

// Windows

bool WindowsClientManager::isWindowName(std::string_view name) {
    return findWindowKind(name) != nullptr;
}

void WindowsClientManager::showWindow(std::string_view name, const WindowData& data, bool putToQueue,
                                      bool shadeBackground) {
    const WindowKind* kind = findWindowKind(name);
    if (!kind)
        return;
    logLine(concat("window ", name));
    Ref<BaseWindow> window;
    // A window whose art is missing is reported, and must not stop its caller.
    if (runtime().loop().trap([&] { window = kind->build(shadeBackground, data); }))
        putUp({window, kind}, putToQueue);
}

// An entry that needs the lobby is only put aside, and comes back through here later. Otherwise it
// is queued behind the window on the screen, or takes that window's place without a fade.
void WindowsClientManager::putUp(const QueuedWindow& entry, bool putToQueue) {
    if (mustWaitForLobby(entry)) {
        waitingForLobby_.push_back(entry);
        return;
    }
    setWindowPosition(*entry.window);
    if (putToQueue && windowsContainer->numChildren() > 0) {
        windowQueue_.push_back(entry);
    } else {
        windowsContainer->removeAllChildren();
        display(entry);
    }
    // This is sent for a queued window as well. display sends nothing, so showNextWindow does not
    // announce it a second time.
    dispatch(SignalsDef::POPUP_SHOWED, entry.kind->announced ? entry.window.get() : nullptr);
}

void WindowsClientManager::display(const QueuedWindow& entry, bool fadesIn) {
    BaseWindow& window = asWindow(entry.window);
    if (window.shadeBackground)
        showShade();
    else
        hideShade();
    // A shaded window stays hidden until its art is made, so that its first frame only copies. The shade keeps the
    // presses meanwhile from what lies below; one without a shade shows at once.
    window.setVisible(!window.shadeBackground);
    windowsContainer->addChild(window);
    // The sound of one that waits for its art keeps time with what the player sees.
    const std::string sound = window.shadeBackground ? std::string(entry.kind->sound) : std::string();
    if (!window.shadeBackground && !entry.kind->sound.empty())
        dispatch(MsgDef::PLAY_SOUND, entry.kind->sound);
    window.init();
    // An earlier window may still be waiting for its art, and must not be revealed after this one.
    revealing_.cancel();
    // Held weakly, so that the wait does not keep a closed window alive.
    const Weak<DisplayObject> shown = entry.window;
    const auto reveal = [this, shown, fadesIn, sound] { revealed(shown, fadesIn, sound); };
    if (window.shadeBackground)
        revealing_ = showWhenReady(this, window, reveal);
    else
        reveal();
}

// The window may have gone or left its layer while its art was being made, and then neither sound
// nor fade may follow.
void WindowsClientManager::revealed(const Weak<DisplayObject>& shown, bool fadesIn, const std::string& sound) {
    BaseWindow* window = shown ? shown->as<BaseWindow>() : nullptr;
    if (!window || window->parent() != windowsContainer.get())
        return;
    if (!sound.empty())
        dispatch(MsgDef::PLAY_SOUND, sound);
    if (fadesIn) {
        window->setAlpha(0);
        tween(this, *window, FADE_TIME).alpha(1).linear();
    }
    window->revealed();
}

void WindowsClientManager::closeCurrentWindow() {
    // The shade stays if the next window in the queue has one too, so that it does not go and come
    // back between them.
    if (windowQueue_.empty() || !asWindow(windowQueue_.front().window).shadeBackground)
        hideShade();
    if (windowsContainer->numChildren() == 0)
        return;
    // One that has not shown yet goes unseen.
    revealing_.cancel();
    DisplayObject& window = windowsContainer->childAt(0);
    // Stops a fade-in that would work against the fade-out, and an earlier fade-out that would
    // call onWindowFaded as well.
    killTweensOf(window);
    tween(this, window, FADE_TIME).alpha(0).linear().then([this, &window] { onWindowFaded(window); });
}

// Goes on only if no other window has come up during the fade. The pop-ups count as hidden, and
// the space key is released, only when the queue has nothing more to show.
void WindowsClientManager::onWindowFaded(DisplayObject& window) {
    window.removeFromParent();
    // The loading pop-up holds the queue back until it goes: it takes the shade with it.
    if (showsWindow() || (windowsPrelaoder->loadShowing() && !windowQueue_.empty()))
        return;
    if (showNextWindow())
        return;
    ToEngineMessagesSender::getInstance().sendUnLockSpaceKey();
    dispatch(SignalsDef::POPUP_HIDED);
}

// Asks for the type and not for the number of children, because the layer may also hold something
// that is not a window.
bool WindowsClientManager::showsWindow() const {
    const auto& shown = windowsContainer->children();
    return std::any_of(shown.begin(), shown.end(), [](const auto& child) { return child.template as<BaseWindow>(); });
}

void WindowsClientManager::showNextWindowIfFree() {
    if (windowsContainer->numChildren() == 0)
        showNextWindow();
}

// Windows that need the lobby are moved to the waiting list until one is found that can show. With
// a game picker and then the leaderboard queued during a game, the picker is put aside and the
// leaderboard appears. False means that nothing could be shown.
bool WindowsClientManager::showNextWindow() {
    while (!windowQueue_.empty()) {
        const QueuedWindow next = takeFirst(windowQueue_);
        if (mustWaitForLobby(next)) {
            waitingForLobby_.push_back(next);
            continue;
        }
        display(next, true);
        return true;
    }
    return false;
}

// Starting, Held, Running and Closing all make such a window wait.
bool WindowsClientManager::mustWaitForLobby(const QueuedWindow& entry) const {
    return entry.kind->needsLobby && runState_ != RunState::Lobby;
}

void WindowsClientManager::showWindowsThatWaitedForLobby() {
    // The list is taken out first, because putUp may add to it again, which would upset a loop
    // over the list itself.
    for (const QueuedWindow& entry : std::exchange(waitingForLobby_, {}))
        putUp(entry, QUEUED);
}

// Alerts

void WindowsClientManager::showAlert(std::string_view name, const WindowData& data, bool putToQueue) {
    // The two connection alerts ignore the data and the queue flag. Maintenance is left out once a
    // reconnect alert is set, and otherwise appears at once.
    if (name == ALERT_CONNECTION_LOST)
        reportLostConnection(ALERT_CONNECTION_LOST);
    else if (name == ALERT_NO_CONNECTION)
        reportLostConnection(ALERT_NO_CONNECTION);
    else if (name != ALERT_MAINTENANCE)
        putUpAlert(name, data, putToQueue);
    else if (reconnectAlert_.empty())
        putUpAlert(name, data, AT_ONCE);
}

Ref<BaseAlert> WindowsClientManager::buildAlert(std::string_view name, const WindowData& data) const {
    const AlertKind* kind = findAlertKind(name);
    if (!kind)
        return {};
    logLine(concat("alert ", name));
    dispatch(SignalsDef::POPUP_SHOWED, nullptr);
    Ref<BaseAlert> alert;
    // The alert is still empty if its constructor throws, so it is placed only after a successful
    // build.
    if (runtime().loop().trap([&] { alert = kind->build(data); }))
        setWindowPosition(*alert);
    return alert;
}

// An empty layer shows the alert at once. Otherwise it is queued, or it waits in replacingAlert_
// while the current one fades. Another replacement during that fade takes the place of the one
// that waits.
void WindowsClientManager::putUpAlert(std::string_view name, const WindowData& data, bool putToQueue) {
    const Ref<BaseAlert> alert = buildAlert(name, data);
    if (!alert)
        return;
    if (alertsContainer_->numChildren() == 0) {
        growIn(*alert);
    } else if (putToQueue) {
        alertQueue_.push_back(alert);
    } else {
        replacingAlert_ = alert;
        fadeOutAlert();
    }
}

void WindowsClientManager::displayAlert(BaseAlert& alert) {
    shades_->showAlertShade();
    alertsContainer_->addChild(alert);
    dispatch(MsgDef::PLAY_SOUND, SoundList::SND_ALERT_SHOW);
}

// Grows from half size, going slightly beyond full size before it settles. An alert whose
// growsIn() is false stands there at once.
void WindowsClientManager::growIn(BaseAlert& alert) {
    displayAlert(alert);
    if (!alert.growsIn())
        return;
    alert.setAlpha(0);
    alert.setScale(ALERT_START_SCALE);
    tween(this, alert, FADE_TIME).alpha(1).scale(1).ease(Ease::BackOut);
}

void WindowsClientManager::closeCurrentAlert() {
    hideShade();
    if (alertsContainer_->numChildren() > 0)
        fadeOutAlert();
    // With more alerts in the queue the shade stays for the next one.
    if (alertQueue_.empty())
        shades_->hideAlertShade();
}

void WindowsClientManager::fadeOutAlert() {
    DisplayObject& alert = alertsContainer_->childAt(0);
    tween(this, alert, FADE_TIME).alpha(0).linear().then([this, &alert] {
        alert.removeFromParent();
        // Two fades of the same alert can end one after the other. The second then finds the next
        // alert in the layer and must not bring up yet another.
        if (alertsContainer_->numChildren() == 0)
            onAlertFaded();
    });
}

// A replacement goes before the queue, and the queue before the reconnect alert. POPUP_HIDED is
// sent only when none of them is left.
void WindowsClientManager::onAlertFaded() {
    if (replacingAlert_) {
        growIn(*std::exchange(replacingAlert_, {}));
    } else if (!alertQueue_.empty()) {
        const Ref<BaseAlert> next = takeFirst(alertQueue_);
        // Made transparent before it is added, so that it does not flash up at full strength.
        // Alerts from the queue fade in and do not grow.
        next->setAlpha(0);
        tween(this, next, FADE_TIME).alpha(1).linear();
        displayAlert(*next);
    } else if (!reconnectAlert_.empty()) {
        // It is the only way to reconnect.
        putUpAlert(reconnectAlert_, {}, AT_ONCE);
    } else {
        dispatch(SignalsDef::POPUP_HIDED);
    }
}

// Only the first report counts. The name is stored before the alert goes up, so a report that
// comes in during the following signals returns at once.
void WindowsClientManager::reportLostConnection(std::string_view alertName) {
    if (!reconnectAlert_.empty())
        return;
    reconnectAlert_ = alertName;
    putUpAlert(alertName, {}, AT_ONCE);
    if (alertName == ALERT_CONNECTION_LOST)
        dispatch(SignalsDef::CONNECTION_LOST);
    dispatch(MsgDef::DISABLE_BUY_BTN, false);
    closeGame();
}

void WindowsClientManager::onCriticalError(const std::string& text) {
    dispatch(MsgDef::LOG_ERROR, "WindowsClientManager connectionManagerCriticalErrorHandler; " + text);
    // If the very first request fails, the server is taken to be under maintenance. Later failures
    // count as a lost connection, which also closes the game.
    showAlert(getModule<ServerConnManager>().isFirstRequest() ? ALERT_MAINTENANCE : ALERT_CONNECTION_LOST);
}

} // namespace solvenna::lobby
