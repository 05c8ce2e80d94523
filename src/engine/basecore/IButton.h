// What the HUD asks of any of its buttons.
#pragma once

namespace solvenna::engine {

class IButton {
public:
    virtual ~IButton() = default;

    virtual void init() = 0;
    virtual void setEnable(bool enabled) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isEnable() const = 0;
    virtual bool isVisible() const = 0;
    virtual void dispose() = 0;
    virtual int id() const = 0;
};

} // namespace solvenna::engine
