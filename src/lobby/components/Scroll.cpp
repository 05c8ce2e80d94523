/*
 * Moves a container behind its window by means of a thumb on a track. The wheel, a press on the
 * track and a drag all end in scrollTo, which sets the thumb at once and lets the container glide
 * after it. Call update again when the content's height changes, since here only start calls it.
 */
#include "lobby/components/Scroll.h"

#include "lobby/Tweens.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace solvenna::lobby {

namespace {

constexpr Seconds SCROLL_TIME = 1s;
constexpr double WHEEL_STEP = 10;
/// How much further than the art's height the container's end comes into view.
constexpr double CORRECTION = 12;

} // namespace

Scroll::Scroll(Container& graphic, Container& container)
    : graphic_(graphic),
      container_(container),
      scroller_(graphic.child("scroller")),
      track_(graphic.child("scrollTrack")) {
    if (graphic.stage())
        start();
    else
        graphic.on(EventKind::AddedToStage, this, [this] { start(); });
}

void Scroll::start() {
    // Coming back to the stage must not register the handlers a second time.
    graphic_->off(EventKind::AddedToStage, this);
    update();

    const auto heightOf = [this](const Event& event) { return graphic_->globalToLocal(event.stagePosition).y; };
    container_->on(EventKind::Wheel, this,
                   [this](const Event& event) { scrollTo(scroller_->y() - event.wheelDelta * WHEEL_STEP); });
    scroller_->onPress(this, [this, heightOf](const Event& event) { grabThumb(heightOf(event)); });
    track_->onPress(this,
                    [this, heightOf](const Event& event) { scrollTo(heightOf(event) - scroller_->height() / 2); });
    // Heard on the stage, so letting go away from the thumb ends the drag too.
    runtime().stage().onRelease(this, [this] { drag_.cancelAll(); });
}

void Scroll::update() {
    const bool fits = container_->height() < windowHeight();
    scroller_->setVisible(!fits);
    track_->setHandCursor(!fits);
    if (fits) {
        killTweensOf(container_);
        container_->setY(0);
        scroller_->setY(0);
    } else if (const double gap = windowHeight() - container_->y() - container_->height(); gap > 0) {
        // With a window of 300 and content of 500 at y -250, the gap is 50: the content moves to
        // -200 and the thumb to its lowest place.
        container_->moveBy(0, gap);
        scroller_->setY(range());
    }
}

void Scroll::deactivate() {
    scope().close();
    drag_.close();
}

void Scroll::grabThumb(double pointerY) {
    drag_.cancelAll();
    // Pressed at 130 with the thumb at 120, grab is 10, which keeps the thumb from jumping to the
    // pointer.
    runtime().stage().on(EventKind::PointerMove, drag_, [this, grab = pointerY - scroller_->y()](const Event& event) {
        scrollTo(graphic_->globalToLocal(event.stagePosition).y - grab);
    });
}

void Scroll::scrollTo(double thumbY) {
    // A range of 0 would be divided by below.
    if (!overflows() || range() <= 0)
        return;
    scroller_->setY(std::clamp(thumbY, 0.0, range()));
    // Content of 500 in art of 300 travels 212, so a thumb at 100 of a range of 200 sends the
    // container to -106.
    const double travel = container_->height() - graphic_->height() + CORRECTION;
    tween(this, container_, SCROLL_TIME).y(-scroller_->y() / range() * travel);
}

bool Scroll::overflows() const {
    return container_->height() > windowHeight();
}

double Scroll::range() const {
    return track_->height() - scroller_->height();
}

double Scroll::windowHeight() const {
    return container_->mask() ? container_->mask()->height() : track_->height();
}

} // namespace solvenna::lobby
