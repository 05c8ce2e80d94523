/*
 * Translates updater messages for one id into calls on the toggle clip, and answers questions
 * about its state with 1 or 0.
 */
#include "engine/slot/ui/UpdatableToggleButton.h"

#include "engine/basecore/CEnDisButton.h"

namespace solvenna::engine {

// Binding the id in front turns the two-argument handler into the one-argument callback that
// ToggleClip calls after a click.
UpdatableToggleButton::UpdatableToggleButton(int id, Clip& clip, bool on, std::function<void(int, bool)> onClick,
                                             bool alwaysEnabled)
    : ToggleClip(clip, on, RestingLook::Over, std::bind_front(std::move(onClick), id)),
      id_(id),
      alwaysEnabled_(alwaysEnabled) {}

int UpdatableToggleButton::ProcessMessage(const Envelope& msg) {
    const auto asks = [&](const Message<ItemFilter>& message) { return isFor(id_, msg, message); };
    if (obeys(msg, CEnDisButton::SET_ENABLED_ID) || obeys(msg, CEnDisButton::SET_DISABLED_ID))
        setEnable(msg.is(CEnDisButton::SET_ENABLED_ID));
    else if (asks(CEnDisButton::SET_VISIBLE_ID) || asks(CEnDisButton::SET_INVISIBLE_ID))
        setVisible(msg.is(CEnDisButton::SET_VISIBLE_ID));
    else if (asks(SET_ON_ID) || asks(SET_OFF_ID))
        setOn(msg.is(SET_ON_ID));
    else if (asks(CEnDisButton::REMOVE_ID))
        RemoveSelf();
    else
        return (asks(CEnDisButton::GET_ENABLE_ID) && isEnable()) ||
               (asks(CEnDisButton::GET_VISIBLE_ID) && isVisible()) || (asks(GET_ON_ID) && isOn());
    // A command that was carried out returns 1 even if it changed nothing, whereas a question
    // returns 1 only when the answer is yes.
    return 1;
}

bool UpdatableToggleButton::obeys(const Envelope& msg, const Message<ItemFilter>& message) const {
    // An always enabled button also needs a value in the message; without one the message matches
    // no later branch and returns 0.
    return isFor(id_, msg, message) && (!alwaysEnabled_ || msg.as(message)->has_value());
}

} // namespace solvenna::engine
