/*
 * Two flags, enabled_ and visible_, decide which art shows, and applyState brings both pieces of
 * art in line with them. Clicks come from the enabled art and go to the callback with the button's
 * id. A press also starts a repeating check of how long it has lasted, which the release ends.
 */
#include "engine/basecore/CEnDisButton.h"

#include "platform/core/Loop.h"
#include "platform/display/Button.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

namespace {

constexpr Seconds HOLD_CHECK_INTERVAL = 500ms;
/// Keeps the clock's rounding from putting the listener off by a whole interval.
constexpr Seconds CLOCK_TOLERANCE = 1ms;

void setResponsive(DisplayObject& art, bool responsive) {
    if (auto* button = art.as<Button>()) {
        button->setEnabled(responsive);
        button->setPointerEnabled(responsive);
    } else {
        art.setClickable(responsive);
    }
}

} // namespace

CEnDisButton::CEnDisButton(int id, const Ref<DisplayObject>& enabledArt, const Ref<DisplayObject>& disabledArt,
                           std::function<void(int)> onClick, const ButtonOptions& options)
    : id_(id),
      enabledArt_(enabledArt),
      disabledArt_(disabledArt),
      onClick_(std::move(onClick)),
      enabled_(options.enabled) {
    if (options.board)
        placeArt(*options.board, options.position);
    if (enabledArt_)
        listen(options.menuStyle);
    if (disabledArt_)
        setResponsive(*disabledArt_, false);
    // Must follow listen(), which makes the enabled art responsive: a button that starts disabled
    // without disabled art is switched off again here.
    applyState();
}

void CEnDisButton::placeArt(Container& board, Point position) {
    for (const auto& art : {enabledArt_, disabledArt_})
        if (art)
            place(this, board, art).setPosition(position);
}

void CEnDisButton::listen(bool menuStyle) {
    setResponsive(*enabledArt_, true);
    enabledArt_->on(menuStyle ? EventKind::PointerDown : EventKind::Click, this, [this] { click(); });
    enabledArt_->onPress(this, [this] { watchHold(); });
    enabledArt_->onRelease(this, [this] { holdWatch_.cancel(); });
}

void CEnDisButton::click() {
    // With separate disabled art, the enabled art is hidden but stays responsive, so the flag is
    // checked here as well.
    if (enabled_ && onClick_)
        onClick_(id_);
}

void CEnDisButton::setHoldListener(Callback listener, Milliseconds holdTime) {
    onHold_ = std::move(listener);
    holdTime_ = holdTime > Milliseconds::zero() ? holdTime : HOLD_TIME;
}

void CEnDisButton::watchHold() {
    // A hold is noticed only at a check, so a hold time of 1200 ms is reported at about 1500 ms.
    // At the default of 1500 ms, a third check that reads 1499.5 ms still counts, where without
    // the tolerance it would wait for the fourth.
    holdWatch_.replace(callEvery(this, HOLD_CHECK_INTERVAL, [this, pressedAt = now()] {
        if (now() - pressedAt + CLOCK_TOLERANCE < holdTime_)
            return;
        // Cancelled first, so one press reports one hold. The listener is called through a copy,
        // so it may set another listener while it runs.
        holdWatch_.cancel();
        if (const Callback listener = onHold_)
            listener();
    }));
}

void CEnDisButton::setEnable(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled)
        applyState();
}

void CEnDisButton::setVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible)
        applyState();
}

void CEnDisButton::applyState() {
    if (disabledArt_)
        disabledArt_->setVisible(visible_ && !enabled_);
    if (!enabledArt_)
        return;
    // With both pieces of art, a visible button shows one of them. Without disabled art, the
    // enabled art stays in view when disabled and only stops responding.
    enabledArt_->setVisible(visible_ && (enabled_ || !disabledArt_));
    if (!disabledArt_)
        setResponsive(*enabledArt_, enabled_);
}

void CEnDisButton::dispose() {
    // Its listeners and the hold watch end, and the art that it put on the board leaves.
    scope().close();
}

// The two GET messages answer 1 for yes, and 0 both for no and for another button's id. An empty
// id that reaches several buttons therefore asks whether at least one of them says yes.
int CEnDisButton::ProcessMessage(const Envelope& msg) {
    if (isFor(id_, msg, SET_ENABLED_ID) || isFor(id_, msg, SET_DISABLED_ID))
        setEnable(msg.is(SET_ENABLED_ID));
    else if (isFor(id_, msg, SET_VISIBLE_ID) || isFor(id_, msg, SET_INVISIBLE_ID))
        setVisible(msg.is(SET_VISIBLE_ID));
    else if (isFor(id_, msg, REMOVE_ID))
        RemoveSelf();
    else
        return (isFor(id_, msg, GET_ENABLE_ID) && enabled_) || (isFor(id_, msg, GET_VISIBLE_ID) && visible_);
    return 1;
}

} // namespace solvenna::engine
