/*
 * Swaps the placeholder in and out of a text field as the focus comes and goes. haveText() decides
 * whether the player's own text is there, and setFocused() leaves such text alone.
 */
#include "lobby/ui/CustomInputTextField.h"

#include "platform/core/Strings.h"
#include "platform/movie/Clip.h"
#include "platform/text/TextField.h"

namespace solvenna::lobby {

CustomInputTextField::CustomInputTextField(Clip& container, Callback changeCallBack, std::string defText)
    : container_(container), defText_(std::move(defText)) {
    if (container.hasLabel("up"))
        container.gotoAndStop("up");
    container.on(EventKind::FocusIn, this, [this] { setFocused(true); });
    container.on(EventKind::FocusOut, this, [this] { setFocused(false); });

    input_ = container.child<TextField>("inputTxt");
    input_->setEditable(true);
    input_->setAlpha(1);
    input_->setText(defText_);
    if (changeCallBack)
        input_->on(EventKind::Change, this, std::move(changeCallBack));
}

std::string CustomInputTextField::getText() const {
    return input_ ? input_->text() : "";
}

// Blanks alone count as no text, and so does typing the placeholder itself.
bool CustomInputTextField::haveText() const {
    const std::string text = solvenna::trim(getText());
    return !text.empty() && text != defText_;
}

void CustomInputTextField::deactivate() {
    // The focus handlers use input_ without a test, so they must be gone before it is reset.
    scope().close();
    container_.reset();
    input_.reset();
}

void CustomInputTextField::setFocused(bool focused) {
    if (!haveText())
        input_->setText(focused ? "" : defText_);
}

} // namespace solvenna::lobby
