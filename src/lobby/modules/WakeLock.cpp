/*
 * Switches stage quality, keep-awake and frame rate as the application comes to the front or
 * leaves it, and tells the other modules. The back key is taken at the stage and undoes one thing
 * per press: the payment wall, then the running game, then the exit prompt.
 */
#include "lobby/modules/WakeLock.h"

#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/iocomm/payment/PaymentWall.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace solvenna::lobby {

namespace {

Device& device() {
    return runtime().services().device();
}

} // namespace

void WakeLock::init() {
    device().activated.connect(this, [this] { activate(); });
    device().deactivated.connect(this, [this] { deactivate(); });
    // A key goes to the focused object, and is then caught on its way down, or else to the stage itself.
    for (const EventPhase phase : {EventPhase::Capture, EventPhase::Bubble})
        runtime().stage().on(
            EventKind::KeyDown, this, [this](const Event& event) { onKeyDown(event); }, phase);
    // Start counts as coming to the front, so the settings hold without waiting for the first
    // signal; the frame rate is then FIRST_FRAME_RATE.
    activate();
}

void WakeLock::activate() {
    runtime().stage().setQuality(StageQuality::Low);
    dispatch(MsgDef::APP_ACTIVATE);
    device().setKeepAwake(true);
    runtime().loop().setFrameRate(currentFrameRate_);
}

void WakeLock::deactivate() {
    runtime().stage().setQuality(StageQuality::High);
    dispatch(MsgDef::APP_DEACTIVATE);
    device().setKeepAwake(false);
    // Remembered for the next activate(), which sets it again.
    currentFrameRate_ = runtime().loop().frameRate();
}

void WakeLock::onKeyDown(const Event& event) {
    if (event.keyCode != keys::BACK)
        return;
    // The key ends here, so objects further along its way don't act on it too.
    event.stopPropagation();
    goBack();
}

void WakeLock::goBack() {
    if (PaymentWall::getInstance().close())
        return;
    // With no game running, one press opens the exit prompt and the next closes it; the exchange
    // clears the flag, so a third press asks again.
    auto& windows = getModule<WindowsClientManager>();
    if (windows.gameIsRunnig)
        windows.closeGame();
    else if (std::exchange(alertShowed_, false))
        windows.closeCurrentAlert();
    else
        askToExit();
}

void WakeLock::askToExit() {
    alertShowed_ = true;
    const PromptData prompt{.text = LocaleManager::getString(LocalDef::MAIN_EXIT_APP),
                            .yesCallback = {this, [this] { exit(); }},
                            .noCallback = {this, [this] { alertShowed_ = false; }}};
    getModule<WindowsClientManager>().showAlert(WindowsClientManager::ALERT_PROMPT, prompt);
}

void WakeLock::exit() {
    alertShowed_ = false;
    dispatch(SignalsDef::TRACK_QUIT);
    device().exit();
}

} // namespace solvenna::lobby
