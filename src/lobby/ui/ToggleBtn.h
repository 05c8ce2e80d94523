// An on/off switch made of two buttons of a container, named NAME + "On" and NAME + "Off". It plays no sound.
#pragma once

#include "platform/core/Object.h"

#include <functional>
#include <string>

namespace solvenna {
class Container;
class DisplayObject;
} // namespace solvenna

namespace solvenna::lobby {

class ToggleBtn final : public Object {
public:
    /// The handler gets the new state after each click.
    ToggleBtn(Container& container, std::string name, std::function<void(bool)> clickHandler = {});

    /// Finds the two buttons, and starts switched on.
    void init();

    bool isOn() const { return isOn_; }
    void setOn(bool on);
    bool visible() const { return visible_; }
    void setVisible(bool visible);

private:
    void switchTo(bool on);
    void showState();

    Weak<Container> container_;
    std::string name_;
    std::function<void(bool)> clickHandler_;
    Ref<DisplayObject> btnOn_;
    Ref<DisplayObject> btnOff_;
    bool isOn_ = true;
    bool visible_ = true;
};

} // namespace solvenna::lobby
