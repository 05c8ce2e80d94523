// An amount in a text field, counted from one value to another; and the two ways in which bonus games write amounts.
//
//     addPart<NumberAnimation>(bitmapText(outro, "TxtWinBonusGame"), 2s, host().currency()).setValue(0, win);
#pragma once

#include "platform/core/Time.h"
#include "platform/text/BitmapTextField.h"

namespace solvenna::engine {

class NumberAnimation final : public Object {
public:
    /// "1,234.50" and "12". With the limit, two decimals below 10 and none from there on: "0.00" and "1,234".
    static std::string TruncToString2(double amount, bool pointLimit = false);
    /// Two decimals, unless `limit` is 10 or more.
    static std::string TrunkTo2_0(double amount, double limit = -1);

    explicit NumberAnimation(BitmapTextField& text, Seconds animationTime = 1s, std::string currency = {});

    /// Counts evenly, in the place of a count that is under way. The text first changes in the next frame.
    void setValue(double from, double to, bool animate = true);
    /// Stops counting and disposes of the bitmap text.
    void dispose();

private:
    void show(double amount);

    Ref<BitmapTextField> text_;
    Seconds animationTime_;
    std::string currency_;
};

} // namespace solvenna::engine
