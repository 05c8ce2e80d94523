/*
 * Tweens value_ itself and rewrites the field at each step, so midway through a count value_ is
 * the number on show.
 */
#include "lobby/components/NumberAnimation.h"

#include "lobby/Tweens.h"
#include "platform/text/MoneyFormatter.h"

namespace solvenna::lobby {

void NumberAnimation::setValue(double newValue, bool animate) {
    if (animate) {
        tween(this, ANIMATION_TIME).value(value_, newValue).linear().onStep([this] { show(); });
        return;
    }
    // A tween still running would overwrite the value set here.
    killTweensOf(value_);
    value_ = newValue;
    show();
}

void NumberAnimation::show() const {
    txt_->setText(currency_ + MoneyFormatter::trimZeros(MoneyFormatter::getFull(value_)));
}

} // namespace solvenna::lobby
