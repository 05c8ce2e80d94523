// An arrow that the player turns on and off to place a pick. Its clip has each look twice, after "on_" and "off_":
// "up" to rest on, "over_start" to "over_end" (or "over") as the pointer comes, "out_start" to "out" as it goes,
// "down_start" to "down_end" for a press, played with the prefix of the look being left, and "dis".
#pragma once

#include "platform/core/Connection.h"
#include "platform/core/OwnedCallback.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine::tobbrick {

class AnimatedToggleTarget final : public Object {
public:
    /// Owned by the game that places the picks.
    using ClickHandler = OwnedCallback<int, bool>;

    static constexpr std::string_view UP = "up";
    static constexpr std::string_view OVER = "over";
    static constexpr std::string_view OUT = "out";
    static constexpr std::string_view DOWN = "down";
    static constexpr std::string_view DIS = "dis";

    /// One made on stays on for good and takes no input.
    AnimatedToggleTarget(Clip& clip, int index, ClickHandler onClick, bool on);

    void setEnable(bool value);
    bool isChecked() const { return on_; }
    const std::string& state() const { return state_; }
    void dispose() { scope().close(); }

private:
    void listen();
    void click();
    void pointerOver();
    void pointerOut();
    void watchFrame();
    void setState(std::string_view state, bool on);
    std::string label(bool on, std::string_view name) const;

    Ref<Clip> clip_;
    int index_;
    ClickHandler onClick_;
    bool on_;
    bool pointerOver_ = false;
    bool pressing_ = false;
    std::string state_;
};

} // namespace solvenna::engine::tobbrick
