// A drum picker. Its art holds "items", whose children "item1", "item2"... each hold a field "text"; the selected
// element shows in the middle one. The owner reads the selection when it needs it.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Value.h"

namespace solvenna {
class Container;
class TextField;
} // namespace solvenna

namespace solvenna::lobby {

class SliderPanel final : public Object {
public:
    /// A selection outside the list is moved to its nearest end.
    SliderPanel(Container& art, std::vector<Value> data, int selectedId = 0);

    void init();
    /// Absent for an empty list.
    Value getSelected() const;
    int getSelectedId() const { return selectedId_; }
    void remove();

private:
    void onPress(double pointerY);
    void onMove(double pointerY);
    void onRelease();
    /// Whether there is an element in the direction of the present offset.
    bool canStep() const;
    void stepSelection();
    void fillSlots() const;

    Ref<Container> art_;
    Ref<Container> items_;
    std::vector<Ref<TextField>> slots_;
    std::vector<Value> data_;
    int selectedId_;
    double slotHeight_ = 0;
    double restY_ = 0;
    double origin_ = 0;
    /// Positive when the pointer has moved up.
    double offset_ = 0;
    Scope drag_;
};

} // namespace solvenna::lobby
