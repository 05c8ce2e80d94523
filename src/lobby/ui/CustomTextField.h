// A text field for texts from outside, such as names: it falls back to the device's fonts for a foreign script.
#pragma once

#include "platform/text/TextField.h"

namespace solvenna::lobby {

class CustomTextField {
public:
    /// Only the first character is tested.
    static void safeSetText(TextField& field, std::string_view text);

    explicit CustomTextField(TextField& field) : field_(field) {}

    const std::string& text() const { return field_->text(); }
    void setText(std::string_view text) { safeSetText(*field_, text); }
    TextField& getOriginalTextField() const { return *field_; }

private:
    Ref<TextField> field_;
};

} // namespace solvenna::lobby
