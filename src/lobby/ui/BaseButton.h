// A button over a clip whose frames are its looks: 1 up, 3 pressed, 4 disabled. Its owner keeps it, and removes it.
//
//     close_ = make<BaseButton>(art.find<Clip>("btnClose"), [this] { close(); });
#pragma once

#include "lobby/Framework.h"
#include "platform/core/Time.h"

namespace solvenna {
class Clip;
}

namespace solvenna::lobby {

class BaseButton : public BaseObject {
public:
    static constexpr int UP = 1;
    static constexpr int DOWN = 3;
    static constexpr int DISABLE = 4;

    /// Without art the button is inert.
    explicit BaseButton(Ref<Clip> graphicMC, Callback callback = {});

    /// A disabled button still plays its click.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool visible() const;
    void setVisible(bool visible);

    const Ref<Clip>& getGraphic() const { return graphic_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }

protected:
    virtual void stateUpdated();

private:
    void init();
    void setState(int state);
    void onClick();

    Ref<Clip> graphic_;
    Callback callback_;
    int state_ = UP;
    bool enabled_ = true;
};

} // namespace solvenna::lobby
