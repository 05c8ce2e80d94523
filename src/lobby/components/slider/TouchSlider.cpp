/*
 * Places items at equal steps inside a container and scrolls by moving that container away from
 * its start position. Stage events run through onPress(), onMove() and onRelease(), and the
 * release hands the drag to upLogic(), where the kinds of list differ: the base turns pages, while
 * a vertical TouchSliderList glides on. Both end in glideTo(), whose tween refreshes the scroll
 * indicator at each step. The optimized list uses that same refresh to show and hide its rows.
 */
#include "lobby/components/slider/TouchSlider.h"

#include "lobby/Tweens.h"
#include "lobby/def/MsgDef.h"
#include "lobby/sounds/SoundList.h"
#include "lobby/ui/AnimatedButton.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <cmath>

namespace solvenna::lobby {

namespace {

constexpr double REFERENCE_DOTS_PER_INCH = 132;

// An item that does not derive from ISliderItem is passed over.
void tell(DisplayObject& item, void (ISliderItem::*what)()) {
    if (auto* listener = item.as<ISliderItem>())
        (listener->*what)();
}

} // namespace

double TouchSlider::calcDragDistance(double inVal) {
    return inVal * runtime().services().device().dotsPerInch() / REFERENCE_DOTS_PER_INCH;
}

double TouchSlider::withRubberBand(double wanted, double low, double high) {
    // Inside the bounds this equals the wanted position, which then stays unchanged. Beyond them,
    // a wanted 130 with a high bound of 100 gives 130 - 30 / 1.5 = 110.
    const double bound = wanted > high ? high : std::max(wanted, low);
    return wanted + (bound - wanted) / END_SLOW_COEF;
}

// The container's position at this moment becomes the zero of all scrolling, so it must be in
// place before the slider is made.
TouchSlider::TouchSlider(Container& container, Type type)
    : container_(container),
      type_(type),
      startPosition_(container.position()),
      minDragDistance_(calcDragDistance(MIN_DRAG_DISTANCE_DEF)) {}

void TouchSlider::setPrevNextButtons(DisplayObject& btnPrev, DisplayObject& btnNext) {
    btnPrev_ = btnPrev;
    btnNext_ = btnNext;
    arrows_ = {make<AnimatedButton>(btnPrev, [this] { onArrow(-1); }),
               make<AnimatedButton>(btnNext, [this] { onArrow(1); })};
    updatePrevNext();
}

void TouchSlider::setScrollIndicator(Container& scroll) {
    scroll_ = scroll;
    updateScrollIndicator();
}

void TouchSlider::activate() {
    // A second call must not add the listeners twice, or each event would be handled twice.
    if (!stageListeners_.isEmpty())
        return;
    Stage* stage = container_ ? container_->stage() : nullptr;
    if (!stage) {
        logLine("ERROR: No stage link");
        return;
    }
    stage->onPress(stageListeners_, [this](const Event& event) { onPress(event.stagePosition); });
    stage->on(EventKind::PointerMove, stageListeners_, [this](const Event& event) { onMove(event.stagePosition); });
    stage->onRelease(stageListeners_, [this](const Event& event) { onRelease(event.stagePosition); });
}

void TouchSlider::deactivate() {
    stageListeners_.cancelAll();
    if (!container_)
        return;
    killTweensOf(container_);
    endDrag();
}

void TouchSlider::lockDrag() {
    canDrag_ = false;
    deactivate();
}

void TouchSlider::unLockDrag() {
    canDrag_ = true;
    activate();
}

void TouchSlider::addItem(DisplayObject& item) {
    // The first item sets the size along the axis unless one is already set. All items are then
    // spaced by it, whatever their own size.
    if (int& size = isVertical() ? itemHeight_ : itemWidth_; size == 0)
        size = toInt(isVertical() ? item.height() : item.width());
    // The count is read before the item joins the list, so it is the new item's index: with a step
    // of 110 the third item lies at 220.
    place(item, getItemsCount() * step());
    container_->addChild(item);
    items_.emplace_back(item);
    if (locked_)
        return;
    updatePrevNext();
    updateScrollIndicator();
}

void TouchSlider::removeItem(const DisplayObject& item) {
    std::erase_if(items_, [&](const auto& listed) { return listed.get() == &item; });
    if (locked_)
        return;
    updatePositions();
    updateScrollIndicator();
}

void TouchSlider::clear() {
    killTweensOf(container_);
    container_->removeAllChildren();
    container_->setPosition(startPosition_);
    items_.clear();
    currentPage_ = 0;
    updatePrevNext();
    updateScrollIndicator();
}

bool TouchSlider::contains(const DisplayObject& item) const {
    return std::any_of(items_.begin(), items_.end(), [&](const auto& listed) { return listed.get() == &item; });
}

DisplayObject& TouchSlider::getItem(int index) const {
    return *at(items_, index, "the slider's items");
}

void TouchSlider::unLockPaint() {
    locked_ = false;
    updatePrevNext();
    updatePositions();
    updateScrollIndicator();
}

void TouchSlider::updatePositions() {
    for (int index = 0; index < getItemsCount(); ++index)
        place(getItem(index), index * step());
    checkScroll();
}

// After removals the container can stand beyond the shorter list's end; this brings it back once
// it is DRAG_END_DISTANCE or more too far.
void TouchSlider::checkScroll() {
    if (scrolled() >= scrollRange() + DRAG_END_DISTANCE)
        setPage(lastPage());
}

void TouchSlider::checkActiveItems() const {
    for (const auto& item : items_)
        tell(*item, &ISliderItem::setNonActive);
    const int first = currentPage_ * visibleItems_;
    for (int index = first; index < std::min(first + visibleItems_, getItemsCount()); ++index)
        tell(getItem(index), &ISliderItem::setActive);
}

// A short last page is moved back so that it ends with the last item.
void TouchSlider::setPage(int page) {
    // A page equal to numPages() is let through and becomes the last page below.
    if (page < 0 || page > numPages())
        return;
    currentPage_ = std::min(page, lastPage());
    updatePrevNext();
    // With 10 items, 4 visible and a step of 100, page 2 would start at 800 but stops at the range
    // of 600. The maximum with 0 covers a list shorter than its window, whose range is negative.
    glideTo(std::min(currentPage_ * visibleItems_ * step(), std::max(scrollRange(), 0.0)));
}

void TouchSlider::destroy() {
    // An empty container marks a slider already destroyed, so destroy() followed by remove() does
    // the work once.
    if (!container_)
        return;
    deactivate();
    // The loop walks a copy, so an item that takes itself off the list in its destroy() does not
    // upset it.
    for (const auto& item : std::vector(items_))
        tell(*item, &ISliderItem::destroy);
    clear();
    for (const auto& arrow : std::exchange(arrows_, {}))
        arrow->destroy();
    container_.reset();
    btnPrev_ = btnNext_ = nullptr;
    scroll_.reset();
}

void TouchSlider::remove() {
    BaseObject::remove();
    destroy();
}

void TouchSlider::upLogic(double distance) {
    // A drag towards the start of the axis is negative and turns forward. A drag that is too short
    // turns by 0, which still glides the container back to its current page. At 264 dots per inch
    // the least distance is 200 pixels.
    turnBy(std::abs(distance) < minDragDistance_ ? 0 : distance > 0 ? -1 : 1);
}

void TouchSlider::updateScrollIndicator() {
    if (!scroll_)
        return;
    scroll_->setVisible(getItemsCount() > visibleItems_);
    // The clamp keeps the thumb within its track while the container is dragged past an end.
    const double ratio = scrollRange() > 0 ? std::clamp(scrolled() / scrollRange(), 0.0, 1.0) : 0;
    scroll_->child("scroller").setY(scroll_->child("scrollTrack").height() * ratio);
}

void TouchSlider::glideTo(double scrolled) {
    const Point goal = startPosition_ - (isVertical() ? Point{0, scrolled} : Point{scrolled, 0});
    tween(this, container_, SET_PAGE_TIME).position(goal).onStep([this] { updateScrollIndicator(); });
}

void TouchSlider::place(DisplayObject& object, double position) const {
    isVertical() ? object.setY(position) : object.setX(position);
}

void TouchSlider::turnBy(int pages) {
    setPage(std::clamp(currentPage_ + pages, 0, lastPage()));
}

void TouchSlider::onArrow(int pages) {
    turnBy(pages);
    dispatch(MsgDef::PLAY_SOUND, SoundList::SND_BUTTON_CLICK);
}

void TouchSlider::updatePrevNext() {
    if (!btnPrev_)
        return;
    btnPrev_->setVisible(currentPage_ > 0);
    btnNext_->setVisible(currentPage_ < lastPage());
}

void TouchSlider::onPress(Point at) {
    if (!canDrag_ || getItemsCount() <= visibleItems_ || !container_->stageBounds().contains(at))
        return;
    pressPosition_ = container_->localToGlobal();
    pressPoint_ = pointer_ = previousPointer_ = at;
    // A horizontal list also refuses a press above the container's origin.
    isDrag_ = isVertical() || at.y >= pressPosition_.y;
}

void TouchSlider::onMove(Point to) {
    if (!isDrag_)
        return;
    // Recorded before the threshold test, so that lastMoveStep() is the difference of the last two
    // pointer events however small they were.
    previousPointer_ = std::exchange(pointer_, to);
    // Even a move below the threshold stops a running glide, so it must count as a move: the
    // release then goes through upLogic().
    isMove_ = true;
    killTweensOf(container_);
    if (std::abs(along(to - pressPoint_)) < (isVertical() ? MOVE_THRESHOLD_VERTICAL : MOVE_THRESHOLD_HORIZONTAL))
        return;

    // The sum is made in the stage's space and only then converted, so the container keeps up with
    // the pointer even if its parent is scaled.
    const double wanted = along(container_->parent()->globalToLocal(pressPosition_ + to - pressPoint_));
    const double start = along(startPosition_);
    place(*container_, withRubberBand(wanted, start - scrollRange() - DRAG_END_DISTANCE, start + DRAG_END_DISTANCE));
    // The items get no pointer events during a drag, so letting go over one does not act as a tap
    // on it. endDrag() turns them on again.
    container_->setChildrenPointerEnabled(false);
    updateScrollIndicator();
}

void TouchSlider::onRelease(Point at) {
    if (isDrag_ && isMove_)
        upLogic(along(at - pressPoint_));
    endDrag();
}

void TouchSlider::endDrag() {
    if (isMove_)
        container_->setChildrenPointerEnabled(true);
    isDrag_ = isMove_ = false;
}

int TouchSliderList::getCurrentItemPos() const {
    // Half a step is added to reach the nearest item: with a step of 100, a scroll of 260 gives
    // 3.1 and so item 3.
    return isVertical() ? toInt((scrolled() + step() / 2) / step()) : 0;
}

void TouchSliderList::upLogic(double distance) {
    if (!isVertical()) {
        TouchSlider::upLogic(distance);
    } else if (scrolled() <= -DRAG_END_DISTANCE) {
        setPage(0);
    } else if (scrolled() >= scrollRange() + DRAG_END_DISTANCE) {
        setPage(lastPage());
    } else if (std::abs(lastMoveStep()) >= MOVE_THRESHOLD_VERTICAL) {
        // The last move is turned from pixels into rows. A pointer moving up gives a negative
        // step: from row 3, a last move of -20 aims at row 8. A slower move than the threshold
        // leaves the list where it was let go.
        const int target = toInt(getCurrentItemPos() - lastMoveStep() * SCROLL_SPEED_COEF);
        glideTo(step() * std::clamp(target, 0, std::max(getItemsCount() - visibleItems(), 0)));
    }
}

void TouchSliderListOptimized::addItem(DisplayObject& item) {
    // The first row gives the step, and a hidden row has no size.
    if (isVertical() && getItemsCount() == 0)
        tell(item, &ISliderItem::show);
    TouchSliderList::addItem(item);
}

void TouchSliderListOptimized::updateScrollIndicator() {
    // unLockPaint() calls this again, so the rows are sorted out once after a batch.
    if (isPaintLocked())
        return;
    TouchSliderList::updateScrollIndicator();
    const int top = getCurrentItemPos();
    for (int index = 0; index < getItemsCount(); ++index) {
        // One row above the window and some below it are kept ready: with 4 visible and row 3 on
        // top, rows 2 to 8 are shown.
        const bool isNear = index >= top - 1 && index <= top + visibleItems() + 1;
        tell(getItem(index), isNear ? &ISliderItem::show : &ISliderItem::hide);
    }
}

} // namespace solvenna::lobby
