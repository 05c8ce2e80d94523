// Counts an amount of coins in a text field up or down to each new value.
#pragma once

#include "platform/core/Time.h"
#include "platform/text/TextField.h"

namespace solvenna::lobby {

class NumberAnimation final : public Object {
public:
    static constexpr Seconds ANIMATION_TIME = 1s;

    explicit NumberAnimation(TextField& txt, std::string currency = "") : txt_(txt), currency_(std::move(currency)) {}

    void setValue(double newValue, bool animate = true);
    /// The value that shows now.
    double value() const { return value_; }

private:
    void show() const;

    Ref<TextField> txt_;
    std::string currency_;
    double value_ = 0;
};

} // namespace solvenna::lobby
