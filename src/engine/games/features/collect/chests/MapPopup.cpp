/*
 * Runs one pop-up at a time through opening, waiting and closing, and tells its user of each stage
 * by callback. popup_ is set by open and stays set until the closing run ends, so popup(), armBack
 * and close need an open pop-up. stopWalk and takeDown also accept none.
 */
#include "engine/games/features/collect/chests/MapPopup.h"

#include "engine/Tweens.h"
#include "platform/display/Placement.h"

#include <algorithm>
#include <cmath>

namespace solvenna::engine {

void MapPopup::open(const Ref<Clip>& popup, Container& layer, Callback onOpening, Callback onOpen) {
    popup_ = popup;
    popup_->gotoAndPlay(1);
    place(owner_, layer, popup_);
    if (labels_.opening.empty()) {
        onOpening();
        popup_->playTo(labels_.open, owner_, std::move(onOpen));
        return;
    }
    popup_->onFrame(labels_.opening, owner_, [this, onOpening = std::move(onOpening)] {
        popup_->play();
        onOpening();
    });
    popup_->playTo(labels_.open, owner_, std::move(onOpen));
}

void MapPopup::armBack(Callback onBack) {
    back_ = popup_->child("btnBack").onClick(owner_, [this, onBack = std::move(onBack)] {
        back_.cancel();
        onBack();
    });
}

void MapPopup::close(Callback onClosed) {
    back_.cancel();
    stopWalk();
    // The member is emptied before onClosed runs, so the callback already finds isShown false and
    // may open another map.
    const auto end = [this, onClosed = std::move(onClosed)] {
        const Ref<Clip> popup = std::exchange(popup_, {});
        popup->stop();
        popup->removeFromParent();
        onClosed();
    };
    if (labels_.closed.empty())
        popup_->playToEnd(owner_, end);
    else
        popup_->playTo(labels_.closed, owner_, end);
}

// The time grows with the distance in either direction: from frame 10 to 30 at 0.1 s each takes 2
// s. A frame outside the clip is first pulled to its nearest end.
void MapPopup::walk(Clip& clip, int frame, Seconds perFrame, Callback onEnd) {
    const int target = std::clamp(frame, 1, clip.totalFrames());
    const double distance = std::abs(target - clip.currentFrame());
    tween(owner_, clip, perFrame * distance).frame(target).linear().then([onEnd = std::move(onEnd)] {
        if (onEnd)
            onEnd();
    });
}

void MapPopup::takeDown() {
    back_.cancel();
    if (const Ref<Clip> popup = std::exchange(popup_, {}))
        popup->removeFromParent();
}

void MapPopup::stopWalk() {
    if (popup_)
        killTweensWithin(*popup_);
}

} // namespace solvenna::engine
