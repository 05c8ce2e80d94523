// A button with a caption, which it draws from the field "text" of whichever frame is shown.
#pragma once

#include "lobby/ui/BaseButton.h"

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::lobby {

class ButtonWithTf : public BaseButton {
public:
    static constexpr std::string_view CAPTION_NAME = "text";

    /// The caption is a text, not a locale key.
    explicit ButtonWithTf(Ref<Clip> graphicMC, std::string caption = "", Callback callback = {});

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);

protected:
    void stateUpdated() override;

private:
    void drawCaption();

    std::string caption_;
    Ref<BitmapTextField> bitmapCaption_;
};

} // namespace solvenna::lobby
