// An amount in a text field, alone or inside a caption.
#pragma once

#include "platform/text/BitmapTextField.h"

namespace solvenna::engine {

class CurrencyTextField final : public Object {
public:
    /// `pointLimit` is that of `NumberAnimation::TruncToString2`.
    CurrencyTextField(BitmapTextField& text, std::string currency, bool pointLimit = false);

    /// The amount takes the place of each "%s" of the caption; an empty caption shows the amount alone.
    void setText(std::string_view caption, double amount);

    bool visible() const { return text_->visible(); }
    void setVisible(bool visible);

    void dispose();

private:
    Ref<BitmapTextField> text_;
    std::string currency_;
    bool pointLimit_;
    bool disposed_ = false;
};

} // namespace solvenna::engine
