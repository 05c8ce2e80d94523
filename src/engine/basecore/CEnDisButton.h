// A button made of art for its enabled state and, optionally, other art for its disabled state. A module switches its
// buttons by id, or all at once, with one message to its updater.
//
//     updater().add<CEnDisButton>(BUTTON_OK, art.find("BtnOk"), nullptr, [this](int) { confirm(); });
#pragma once

#include "engine/basecore/IButton.h"
#include "engine/basecore/Updatable.h"
#include "platform/core/Time.h"
#include "platform/display/Container.h"

namespace solvenna::engine {

struct ButtonOptions {
    /// The callback runs on the press instead of the click.
    bool menuStyle = false;
    bool enabled = true;
    /// For art made for this button: it is put on the board at `position`, and taken off when the button ends.
    Container* board = nullptr;
    Point position{};
};

class CEnDisButton : public Updatable, public IButton {
public:
    static constexpr Milliseconds HOLD_TIME{1500};

    static constexpr Message<ItemFilter> SET_ENABLED_ID{"SET_ENABLED_ID"};
    static constexpr Message<ItemFilter> SET_DISABLED_ID{"SET_DISABLED_ID"};
    static constexpr Message<ItemFilter> SET_VISIBLE_ID{"SET_VISIBLE_ID"};
    static constexpr Message<ItemFilter> SET_INVISIBLE_ID{"SET_INVISIBLE_ID"};
    static constexpr Message<ItemFilter> GET_ENABLE_ID{"GET_ENABLE_ID"};
    static constexpr Message<ItemFilter> GET_VISIBLE_ID{"GET_VISIBLE_ID"};
    static constexpr Message<ItemFilter> REMOVE_ID{"REMOVE_ID"};

    /// Either art may be missing.
    CEnDisButton(int id, const Ref<DisplayObject>& enabledArt, const Ref<DisplayObject>& disabledArt,
                 std::function<void(int id)> onClick, const ButtonOptions& options = {});

    void init() override {}
    void setEnable(bool enabled) override;
    void setVisible(bool visible) override;
    bool isEnable() const override { return enabled_; }
    bool isVisible() const override { return visible_; }
    int id() const override { return id_; }
    void dispose() override;

    /// Calls back when a press has lasted that long; 0 means HOLD_TIME. The click still follows the release.
    void setHoldListener(Callback listener, Milliseconds holdTime = {});

    int ProcessMessage(const Envelope& msg) override;

private:
    void placeArt(Container& board, Point position);
    void listen(bool menuStyle);
    void click();
    void watchHold();
    void applyState();

    int id_;
    Ref<DisplayObject> enabledArt_;
    Ref<DisplayObject> disabledArt_;
    std::function<void(int)> onClick_;
    bool enabled_;
    bool visible_ = true;
    Callback onHold_;
    Milliseconds holdTime_{};
    Connection holdWatch_;
};

/// A button that stays as it was made.
class CEnButton final : public CEnDisButton {
public:
    using CEnDisButton::CEnDisButton;

    void setEnable(bool /*enabled*/) override {}
    void setVisible(bool /*visible*/) override {}
};

} // namespace solvenna::engine
