// Lists that the player drags. They lay the items of a container out in one row or column and move that container; the
// art masks it. The owner configures one, fills it, activates it once it is on the stage, and removes it.
#pragma once

#include "lobby/Framework.h"
#include "platform/core/Time.h"
#include "platform/display/Container.h"

namespace solvenna::lobby {

class AnimatedButton;

/// An item may derive from this as well, to hear what its list does with it.
class ISliderItem {
public:
    virtual ~ISliderItem() = default;

    /// Whether it lies on the current page; told by checkActiveItems().
    virtual void setActive() {}
    virtual void setNonActive() {}
    /// Whether it lies near the visible window; told again and again by a TouchSliderListOptimized.
    virtual void show() {}
    virtual void hide() {}
    /// The list is being destroyed.
    virtual void destroy() {}
};

/// Turns a page when a drag is long enough.
class TouchSlider : public BaseObject {
public:
    enum Type { TYPE_HORIZONTAL = 0, TYPE_VERTICAL = 1 };

    static constexpr Seconds SET_PAGE_TIME = 1s;
    static constexpr double DRAG_END_DISTANCE = 50;
    static constexpr double MIN_DRAG_DISTANCE_DEF = 100;
    static constexpr double END_SLOW_COEF = 1.5;

    /// A distance at 132 dots per inch, in this screen's pixels.
    static double calcDragDistance(double inVal);
    /// A dragged position that gives way by a third of its overshoot beyond the bounds.
    static double withRubberBand(double wanted, double low, double high);

    TouchSlider(Container& container, Type type);

    // Configuration, before items are added.
    void setMargin(int margin) { itemsMargin_ = margin; }
    void setVisibleItems(int count) { visibleItems_ = std::max(count, 1); }
    void setItemWidth(int width) { itemWidth_ = width; }
    void setPrevNextButtons(DisplayObject& btnPrev, DisplayObject& btnNext);
    /// Art with the children "scroller" and "scrollTrack".
    void setScrollIndicator(Container& scroll);

    void activate();
    void deactivate();
    void lockDrag();
    void unLockDrag();

    virtual void addItem(DisplayObject& item);
    /// The item stays in the container until the caller moves it.
    void removeItem(const DisplayObject& item);
    void clear();
    bool contains(const DisplayObject& item) const;
    DisplayObject& getItem(int index) const;
    const std::vector<Ref<DisplayObject>>& getItems() const { return items_; }
    int getItemsCount() const { return static_cast<int>(items_.size()); }

    /// Brackets many additions or removals, so that the list is laid out once.
    void lockPaint() { locked_ = true; }
    void unLockPaint();
    void updatePositions();
    void checkScroll();
    void checkActiveItems() const;

    void setPage(int page);
    int currentPage() const { return currentPage_; }
    int numPages() const { return (getItemsCount() + visibleItems_ - 1) / visibleItems_; }
    virtual int getCurrentItemPos() const { return 0; }

    void destroy();
    void remove() override;

protected:
    static constexpr double MOVE_THRESHOLD_HORIZONTAL = 20;
    static constexpr double MOVE_THRESHOLD_VERTICAL = 10;

    /// What a release does, after a drag of that distance along the axis.
    virtual void upLogic(double distance);
    virtual void updateScrollIndicator();

    bool isVertical() const { return type_ == TYPE_VERTICAL; }
    bool isPaintLocked() const { return locked_; }
    int visibleItems() const { return visibleItems_; }
    int lastPage() const { return std::max(numPages() - 1, 0); }
    /// From one item to the next.
    double step() const { return (isVertical() ? itemHeight_ : itemWidth_) + itemsMargin_; }
    /// How far the container has moved towards the list's end, and how far it can.
    double scrolled() const { return along(startPosition_) - along(container_->position()); }
    double scrollRange() const { return step() * (getItemsCount() - visibleItems_); }
    /// The pointer's last move along the axis.
    double lastMoveStep() const { return along(pointer_ - previousPointer_); }
    void glideTo(double scrolled);

private:
    double along(Point point) const { return isVertical() ? point.y : point.x; }
    void place(DisplayObject& object, double position) const;
    void turnBy(int pages);
    void onArrow(int pages);
    void updatePrevNext();
    void onPress(Point at);
    void onMove(Point to);
    void onRelease(Point at);
    void endDrag();

    Ref<Container> container_;
    Type type_;
    Point startPosition_;
    double minDragDistance_;
    int itemsMargin_ = 0;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    int visibleItems_ = 1;
    int currentPage_ = 0;
    std::vector<Ref<DisplayObject>> items_;

    Ref<DisplayObject> btnPrev_;
    Ref<DisplayObject> btnNext_;
    std::vector<Ref<AnimatedButton>> arrows_;
    Ref<Container> scroll_;

    Scope stageListeners_;
    // In the stage's space.
    Point pressPoint_;
    Point pressPosition_;
    Point pointer_;
    Point previousPointer_;
    bool canDrag_ = true;
    bool isDrag_ = false;
    bool isMove_ = false;
    bool locked_ = false;
};

/// When vertical it does not page, but glides on with the speed of the last move.
class TouchSliderList : public TouchSlider {
public:
    static constexpr double SCROLL_SPEED_COEF = 0.25;

    using TouchSlider::TouchSlider;

    /// The item nearest the top of the window.
    int getCurrentItemPos() const override;

protected:
    void upLogic(double distance) override;
};

/// Shows only the rows near the window. Its items are ISliderItems.
class TouchSliderListOptimized : public TouchSliderList {
public:
    using TouchSliderList::TouchSliderList;

    void addItem(DisplayObject& item) override;

protected:
    void updateScrollIndicator() override;
};

} // namespace solvenna::lobby
