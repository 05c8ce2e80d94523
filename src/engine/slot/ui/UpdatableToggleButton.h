// A two-state button of the HUD, which obeys the same updater messages as CEnDisButton.
#pragma once

#include "engine/basecore/Updatable.h"
#include "engine/slot/ui/ToggleClip.h"

namespace solvenna::engine {

class UpdatableToggleButton final : public Updatable, public ToggleClip {
public:
    static constexpr Message<ItemFilter> GET_ON_ID{"GET_ON_ID"};
    static constexpr Message<ItemFilter> SET_ON_ID{"SET_ON_ID"};
    static constexpr Message<ItemFilter> SET_OFF_ID{"SET_OFF_ID"};

    /// With `alwaysEnabled` it is enabled and disabled only by messages that name it.
    UpdatableToggleButton(int id, Clip& clip, bool on, std::function<void(int id, bool on)> onClick,
                          bool alwaysEnabled = false);

    int id() const override { return id_; }
    void dispose() override { ToggleClip::dispose(); }
    int ProcessMessage(const Envelope& msg) override;

private:
    bool obeys(const Envelope& msg, const Message<ItemFilter>& message) const;

    int id_;
    bool alwaysEnabled_;
};

} // namespace solvenna::engine
