/*
 * Writes amounts with commas between thousands, and runs a text from one amount to another. The
 * static functions share one formatter and differ in when they drop the decimals; a running count
 * is written by MoneyFormatter instead. The tween lives in the object's scope, through which it is
 * replaced or stopped.
 */
#include "engine/slot/bonus/NumberAnimation.h"

#include "engine/Tweens.h"
#include "platform/core/NumberText.h"
#include "platform/text/MoneyFormatter.h"

#include <cctype>

namespace solvenna::engine {

namespace {

constexpr double DECIMALS_LIMIT = 10;
constexpr std::size_t GROUP_SIZE = 3;

std::string withTwoDecimals(double amount) {
    std::string text = toFixed(MoneyFormatter::shownAmount(amount), 2);
    std::size_t cut = text.find('.');
    if (cut == std::string::npos)
        return text;
    // Works leftwards from the point: "1234567.50" becomes "1234,567.50" and then "1,234,567.50".
    // The digit check keeps a comma from following a minus sign, as in "-123.00".
    while (cut > GROUP_SIZE && std::isdigit(text[cut - GROUP_SIZE - 1])) {
        cut -= GROUP_SIZE;
        text.insert(cut, ",");
    }
    return text;
}

std::string withoutDecimals(const std::string& text) {
    return text.substr(0, text.find('.'));
}

} // namespace

std::string NumberAnimation::TruncToString2(double amount, bool pointLimit) {
    if (pointLimit)
        return TrunkTo2_0(amount, amount);
    const std::string text = withTwoDecimals(amount);
    return text.ends_with(".00") ? withoutDecimals(text) : text;
}

// The decimals are cut off, not rounded: 12.99 with a limit of 12.99 gives "12".
std::string NumberAnimation::TrunkTo2_0(double amount, double limit) {
    const std::string text = withTwoDecimals(amount);
    return limit >= DECIMALS_LIMIT ? withoutDecimals(text) : text;
}

NumberAnimation::NumberAnimation(BitmapTextField& text, Seconds animationTime, std::string currency)
    : text_(text), animationTime_(animationTime), currency_(std::move(currency)) {}

void NumberAnimation::setValue(double from, double to, bool animate) {
    // An earlier count would otherwise go on writing into the same text.
    scope().cancelAll();
    if (animate)
        tween(this, animationTime_).range(from, to, [this](double amount) { show(amount); }).linear();
    else
        show(to);
}

void NumberAnimation::show(double amount) {
    text_->setText(currency_ + MoneyFormatter::getFull(amount));
}

void NumberAnimation::dispose() {
    // Closed first, so that no count writes into the disposed text.
    scope().close();
    text_->dispose();
}

} // namespace solvenna::engine
