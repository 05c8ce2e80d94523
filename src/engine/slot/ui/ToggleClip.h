// What the HUD's two-state buttons share: a clip that shows "upOn", "overOff" and so on as the pointer comes and goes.
#pragma once

#include "engine/basecore/IButton.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

class ToggleClip : public IButton {
public:
    static constexpr std::string_view HIT_ZONE = "hit";
    static constexpr std::string_view STATE_UP = "up";
    static constexpr std::string_view STATE_OVER = "over";
    static constexpr std::string_view STATE_DOWN = "down";
    static constexpr std::string_view STATE_DIS = "dis";

    void init() override;
    void setEnable(bool enabled) override;
    void setVisible(bool visible) override;
    bool isEnable() const override { return state_ != STATE_DIS; }
    bool isVisible() const override { return clip_ && clip_->visible(); }
    void dispose() override;

    bool isOn() const { return on_; }
    /// Tells nobody.
    void setOn(bool on);

protected:
    /// How a button at rest looks while the pointer is over it.
    enum class RestingLook : std::uint8_t { Up, Over };

    ToggleClip(Clip& clip, bool on, RestingLook underPointer, std::function<void(bool on)> onToggled);

private:
    void follow(std::string_view state);
    void click();
    void redraw();

    Ref<Clip> clip_;
    bool on_;
    RestingLook underPointer_;
    std::function<void(bool)> onToggled_;
    std::string_view state_ = STATE_UP;
    bool pointerOver_ = false;
    Scope listening_;
};

} // namespace solvenna::engine
