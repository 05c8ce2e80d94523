// A two-state button of a list. It takes no messages: its owner drives it.
#pragma once

#include "engine/slot/ui/ToggleClip.h"

namespace solvenna::engine {

class ToggleButton final : public Object, public ToggleClip {
public:
    using ClickHandler = std::function<void(const std::string& clipName, bool on)>;

    ToggleButton(Clip& clip, bool on, ClickHandler onClick)
        : ToggleClip(clip, on, RestingLook::Up, std::bind_front(std::move(onClick), clip.name())) {}

    int id() const override { return 0; }
};

} // namespace solvenna::engine
