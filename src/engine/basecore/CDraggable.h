// Lets the player drag a window inside a box of its parent's space. Presses on its buttons and input fields don't drag.
#pragma once

#include "engine/basecore/Updatable.h"
#include "platform/display/DisplayObject.h"

namespace solvenna::engine {

class CDraggable final : public Updatable {
public:
    static constexpr Message<ItemFilter> SET_ENABLED_ID{"SET_ENABLED_ID"};
    static constexpr Message<ItemFilter> SET_DISABLED_ID{"SET_DISABLED_ID"};
    static constexpr Message<ItemFilter> REMOVE_ID{"REMOVE_ID"};

    CDraggable(int id, DisplayObject& target, double width, double height);

    bool Enabled() const { return enabled_; }
    /// Disabling also ends a drag in progress.
    void setEnabled(bool enabled);

    void dispose() override { drag_.cancelAll(); }
    int ProcessMessage(const Envelope& msg) override;

private:
    void beginDrag(Point pointer);
    void follow(Point pointer);

    int id_;
    Ref<DisplayObject> target_;
    double width_;
    double height_;
    bool enabled_ = true;
    Point offset_;
    Scope drag_;
};

} // namespace solvenna::engine
