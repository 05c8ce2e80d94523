// A drum of the offered languages. Saving another one restarts the lobby in it.
#pragma once

#include "lobby/windows/BaseWindow.h"

namespace solvenna::lobby {

class SliderPanel;

class WindowChangeLanguage final : public BaseWindow {
public:
    explicit WindowChangeLanguage(bool shade);

    void remove() override;

private:
    void save();

    Ref<SliderPanel> languages_;
};

} // namespace solvenna::lobby
