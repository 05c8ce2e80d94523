// The friends drawer, which slides up from behind the bottom bar by a button or a drag. Without a social login a panel
// covers it and offers one.
#pragma once

#include "lobby/Framework.h"
#include "platform/movie/Clip.h"

namespace solvenna::lobby {

class BaseButton;
class FriendsLeaderBoard;
class Tablo;

class BottomSlider final : public BaseObject {
public:
    static constexpr double DRAG_HEIGHT = 355;
    /// The least pull downwards, in stage pixels, that leaves a dragged drawer closed.
    static constexpr double MIN_DRAG_DIST = 50;
    static constexpr Seconds SLIDE_TIME = 0.8s;
    static constexpr Milliseconds CLOSE_PANEL_TIME = 6000ms;
    /// The handle goes while the drawer rises, before it reaches the games, and comes back as it sinks.
    static constexpr Seconds HANDLE_FADE_TIME = 0.3s;

    explicit BottomSlider(Clip& graphic);

    /// Once the lobby has started.
    void init();
    void remove() override;

    void toggle() { isOpen_ ? sliderBtnDownClick() : sliderBtnUpClick(); }
    /// It closes again by itself when its bar is left alone.
    void sliderBtnUpClick();
    void sliderBtnDownClick();
    void lockDrag();
    void unLockDrag();

private:
    void onMessage(const Envelope& msg);
    Ref<BaseButton> makeButton(std::string_view path, std::string_view captionKey) const;
    void updatePanels();
    void openWindow(std::string_view name);

    double restingY(bool open) const { return open ? closedY_ - DRAG_HEIGHT : closedY_; }
    void slide(bool open);
    void settle(bool open);
    void startCloseTimer();

    void onPress(Point at);
    void onMove(Point to);
    void onRelease(Point at);
    void endDrag();

    Ref<Clip> graphic_;
    Ref<Tablo> tablo_;
    Weak<FriendsLeaderBoard> board_;
    Ref<BaseButton> btnInvite_;
    Ref<BaseButton> btnLeaders_;
    Ref<BaseButton> btnConnect_;
    double closedY_;
    bool isOpen_ = false;
    Scope closeTimer_;

    /// Listens while the drawer rests closed.
    Scope grip_;
    Scope drag_;
    // In the stage's space.
    Point pressPoint_;
    Point pressPosition_;
    bool moved_ = false;
    bool canDrag_ = true;
};

} // namespace solvenna::lobby
