/*
 * Opens a box either as a played run or, through setWin, at its last frame at once. Both ways
 * first remove the listeners, so an opened box takes no more picks, and both write the caption
 * through writeCaption. In a played run the caption appears partway, at the "txt" label, and the
 * caller hears of it then and not at the end.
 */
#include "engine/games/bonus/pick/wezzlin/Box.h"

#include "platform/core/Strings.h"
#include "platform/display/Shape.h"

namespace solvenna::engine::grindome {

namespace {

constexpr std::string_view HIT_AREA = "boxHitArea";
/// The lid, in the box's own space.
constexpr Rect LID{4, 28, 124, 90};
constexpr std::string_view CAPTION_FRAME = "txt";

constexpr std::string_view OPEN_FROM = "open";

// Rolling over plays from "stop" to "over", and rolling out goes on from "over" to "out".
PickTarget::StateTable states() {
    return {{PickTarget::OVER, {"stop", "over"}}, {PickTarget::OUT, {"over", "out"}}};
}

} // namespace

Box::Box(Clip& clip, int number) : PickTarget(clip, number, states(), std::string(HIT_AREA)) {
    clip.gotoAndStop("stop");
    // A shape with an alpha of 0 serves as the hit area. Its name must be the one handed to
    // PickTarget above.
    Shape& area = clip.addChild(make<Shape>(LID, Color::rgb(0x000000, 0)));
    area.setName(std::string(HIT_AREA));
    clip.setChildrenPointerEnabled(false);
}

void Box::open(std::string caption, Callback onCaption) {
    removeListeners();
    Clip& box = clip();
    box.playFromTo(OPEN_FROM, box.totalFrames(), this, {});
    // Mutable, so that the caption can be moved out when it is written; the closure is good for
    // one call. It calls onCaption untested, so open needs a callback.
    auto write = [this, caption = std::move(caption), onCaption = std::move(onCaption)]() mutable {
        writeCaption(std::move(caption));
        onCaption();
    };
    // A frame of 0 means that the art lacks the label. The closure then goes to skipWait, so that
    // the caller is not left waiting for a frame that never comes.
    if (const int frame = box.frameOf(CAPTION_FRAME); frame != 0)
        box.onFrame(frame, this, std::move(write));
    else
        skipWait(concat(box.path(), " label ", CAPTION_FRAME), this, std::move(write));
}

void Box::setWin(std::string caption) {
    removeListeners();
    clip().gotoAndStop(clip().totalFrames());
    writeCaption(std::move(caption));
}

void Box::writeCaption(std::string caption) {
    showText("mcWinTxt.txtWin", std::move(caption));
}

} // namespace solvenna::engine::grindome
