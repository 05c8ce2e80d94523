/*
 * Shows whichever of two buttons matches the current state, so a click on the visible one asks for
 * the opposite state. init() must come before setOn() and setVisible(), which use the buttons it
 * finds.
 */
#include "lobby/ui/ToggleBtn.h"

#include "platform/display/Container.h"

namespace solvenna::lobby {

ToggleBtn::ToggleBtn(Container& container, std::string name, std::function<void(bool)> clickHandler)
    : container_(container), name_(std::move(name)), clickHandler_(std::move(clickHandler)) {}

void ToggleBtn::init() {
    btnOn_ = container_->child(name_ + "On");
    btnOff_ = container_->child(name_ + "Off");
    btnOn_->onClick(this, [this] { switchTo(false); });
    btnOff_->onClick(this, [this] { switchTo(true); });
    visible_ = true;
    setOn(true);
}

void ToggleBtn::setOn(bool on) {
    isOn_ = on;
    showState();
}

void ToggleBtn::setVisible(bool visible) {
    visible_ = visible;
    showState();
}

void ToggleBtn::switchTo(bool on) {
    // The state changes before the handler runs, so isOn() already agrees with its argument. A
    // direct setOn() does not call the handler.
    setOn(on);
    if (clickHandler_)
        clickHandler_(on);
}

void ToggleBtn::showState() {
    btnOn_->setVisible(visible_ && isOn_);
    btnOff_->setVisible(visible_ && !isOn_);
}

} // namespace solvenna::lobby
