// A ready-made button that shows its up, over or down look by itself. Its looks are not children: no path finds them.
#pragma once

#include "platform/display/DisplayObject.h"

#include <array>

namespace solvenna {

class Button : public DisplayObject {
public:
    static constexpr std::string_view KIND = "button";

    enum class State : std::uint8_t { Up, Over, Down };

    /// `over` defaults to `up`, `down` to `over`, and `hit`, whose art takes the pointer, to `up`.
    explicit Button(Ref<DisplayObject> up, Ref<DisplayObject> over = {}, Ref<DisplayObject> down = {},
                    Ref<DisplayObject> hit = {});
    ~Button() override;

    /// A disabled button keeps its up look and shows no hand. It still takes the pointer, until
    /// `setPointerEnabled(false)`.
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    [[nodiscard]] State state() const { return state_; }
    /// The art of a state, for instance to fill in a caption.
    [[nodiscard]] DisplayObject& look(State state) const { return *looks_.at(static_cast<std::size_t>(state)); }

protected:
    [[nodiscard]] Rect contentBounds(const Matrix& matrix, Extent extent) const override;
    [[nodiscard]] bool hasArtAt(Point local) const override;
    [[nodiscard]] render::SharedDrawing describeContent() const override;
    [[nodiscard]] DisplayObject* pointerTargetAt(Point local) override;
    void react(const Event& event) override;

private:
    void show(State state);

    std::array<Ref<DisplayObject>, 3> looks_;
    Ref<DisplayObject> hit_;
    State state_ = State::Up;
    bool enabled_ = true;
};

} // namespace solvenna
