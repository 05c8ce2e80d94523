/*
 * Puts a currency before an amount formatted by NumberAnimation and writes both into a bitmap
 * text, whose visibility and disposal it also handles.
 */
#include "engine/slot/bonus/CurrencyTextField.h"

#include "engine/slot/bonus/NumberAnimation.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

CurrencyTextField::CurrencyTextField(BitmapTextField& text, std::string currency, bool pointLimit)
    : text_(text), currency_(std::move(currency)), pointLimit_(pointLimit) {}

void CurrencyTextField::setText(std::string_view caption, double amount) {
    const std::string amountText = currency_ + NumberAnimation::TruncToString2(amount, pointLimit_);
    text_->setText(caption.empty() ? amountText : replaceAll(caption, "%s", amountText));
}

void CurrencyTextField::setVisible(bool visible) {
    // The flag outlives the text, so a late call to show or hide does not touch a disposed one.
    if (!disposed_)
        text_->setVisible(visible);
}

void CurrencyTextField::dispose() {
    disposed_ = true;
    text_->dispose();
}

} // namespace solvenna::engine
