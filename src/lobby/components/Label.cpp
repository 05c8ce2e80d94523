/*
 * Measures the text again after each step down in font size. The shift that keeps the baseline is
 * worked out from the position and ascent noted at construction, so make a Label before anything
 * else shrinks or moves the field.
 */
#include "lobby/components/Label.h"

#include "lobby/localization/LocaleManager.h"

#include <cmath>

namespace solvenna::lobby {

namespace {

constexpr double MIN_FONT_SIZE = 1;

} // namespace

Label::Label(TextField& field) : field_(field), startY_(field.y()), startAscent_(field.ascent()) {
    field.setPointerEnabled(false);
}

void Label::fill(TextField* field, const std::string& text) {
    if (field)
        LocaleManager::changeText(Label(*field), text);
}

void Label::setText(std::string_view text) {
    field_->setText(text);
    const double limit = std::trunc(field_->box().width - 2 * TextField::GUTTER);
    while (field_->textWidth() > limit && field_->fontSize() > MIN_FONT_SIZE)
        field_->setFontSize(std::trunc(field_->fontSize()) - 1);

    // Text that is not set from the top of its box keeps its place by itself.
    const bool hangsFromTop = field_->format().verticalAlign == VerticalAlign::Top;
    // With a start y of 20, an ascent shrunk from 18 to 12 at scale 1 gives 26.
    const double y = startY_ + (startAscent_ - field_->ascent()) * field_->scaleY();
    if (hangsFromTop && y != field_->y())
        field_->setY(y);
}

} // namespace solvenna::lobby
