// A text field that lowers its font size until its text fits, and keeps its baseline. A plain value.
#pragma once

#include "platform/text/TextField.h"

namespace solvenna::lobby {

class Label {
public:
    explicit Label(TextField& field);

    /// For a text that is written once, in the language's font. Does nothing without a field:
    /// `Label::fill(art.find<TextField>("titleTf"), LocaleManager::getString(key))`.
    static void fill(TextField* field, const std::string& text);

    const std::string& text() const { return field_->text(); }
    /// Never raises the size again.
    void setText(std::string_view text);
    int length() const { return field_->length(); }
    double ascent() const { return field_->ascent(); }

    const TextFormat& defaultTextFormat() const { return field_->format(); }
    void setTextFormat(TextFormat format) { field_->setFormat(std::move(format)); }
    bool embedFonts() const { return field_->embedFonts(); }
    void setEmbedFonts(bool embed) { field_->setEmbedFonts(embed); }
    bool visible() const { return field_->visible(); }
    void setVisible(bool visible) { field_->setVisible(visible); }
    TextField& textField() const { return *field_; }

private:
    Ref<TextField> field_;
    double startY_;
    double startAscent_;
};

} // namespace solvenna::lobby
