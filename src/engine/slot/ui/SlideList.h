// A list that rises out of the HUD's bar when it is opened.
#pragma once

#include "engine/slot/ui/List.h"
#include "engine/slot/ui/SlidingPanel.h"

#include <optional>

namespace solvenna::engine {

// Joins a list to a sliding panel that moves the list's own container. The panel is made in init
// and starts closed; open, hide and toggle throw before that, while isOpen simply answers false.
class SlideList final : public List {
public:
    static constexpr Seconds OPEN_TIME = 0.5s;
    static constexpr Seconds CLOSE_TIME = 0.3s;

    using List::List;

    void init() override {
        List::init();
        panel_.emplace(container(), SlidingPanel::Motion{OPEN_TIME, CLOSE_TIME, true});
    }
    void dispose() override {
        // The panel is absent if init never ran, and then the base list is still disposed.
        if (panel_)
            panel_->dispose();
        List::dispose();
    }

    bool isOpen() const { return panel_ && panel_->isOpen(); }
    void open() { panel_.value().open(); }
    void hide(bool now = false) { panel_.value().close(now); }
    void toggle() { isOpen() ? hide() : open(); }

private:
    std::optional<SlidingPanel> panel_;
};

} // namespace solvenna::engine
