/*
 * Draws the caption anew whenever the text is set or the button updates its look. The base moves
 * the clip first, so that drawCaption() finds the field of the new frame.
 */
#include "lobby/ui/ButtonWithTf.h"

#include "lobby/localization/LocaleManager.h"
#include "platform/movie/Clip.h"
#include "platform/text/BitmapTextField.h"

namespace solvenna::lobby {

ButtonWithTf::ButtonWithTf(Ref<Clip> graphicMC, std::string caption, Callback callback)
    : BaseButton(graphicMC, std::move(callback)), caption_(std::move(caption)) {
    // The base constructor cannot reach this class's stateUpdated(), so the first caption is drawn
    // here.
    drawCaption();
}

void ButtonWithTf::setCaption(std::string caption) {
    caption_ = std::move(caption);
    drawCaption();
}

void ButtonWithTf::stateUpdated() {
    BaseButton::stateUpdated();
    drawCaption();
}

void ButtonWithTf::drawCaption() {
    if (!getGraphic())
        return;
    // The old caption belongs to the field found earlier, so it is not reused.
    if (bitmapCaption_)
        bitmapCaption_->dispose();
    bitmapCaption_ = BitmapTextField::initBitmapText(*getGraphic(), CAPTION_NAME);
    LocaleManager::changeBitmapText(bitmapCaption_, caption_);
}

} // namespace solvenna::lobby
