/*
 * Tests each reel as it stops against the wheel taken when the spin's result arrived, and keeps
 * the list of highlighted reels in the order in which they were found. The length of that list is
 * the count towards the goal, so both conditions read it before they add to it. A new spin, a
 * bonus or a lost chance empties the list and plays the closing animations.
 */
#include "engine/slot/controller/ReelHighlightController.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

ReelHighlightController::ReelHighlightController(CSlots& view, const ReelHighlightVO& options)
    : view_(view), options_(options) {}

void ReelHighlightController::init() {
    // The wheel must be taken before the reels are checked. Doing both here highlights the result
    // that is already on the reels when the module starts.
    takeWheel();
    for (int reel = 0; reel < CSlots::Width(); ++reel)
        checkReel(reel);
}

int ReelHighlightController::ProcessMessage(const Envelope& msg) {
    if (msg.isAnyOf(MessagesVO::START_SLOTS, MessagesVO::START_BONUS, MessagesVO::START_FREE_ROTAION))
        endShown();
    else if (msg.is(MessagesVO::GOT_SPIN))
        takeWheel();
    else if (const int* reel = msg.as(MessagesVO::REEL_STOPPED))
        checkReel(*reel);
    else
        return 0;
    return 1;
}

void ReelHighlightController::takeWheel() {
    // During free spins the wheel of the last ordinary spin is kept.
    if (!shared().IsFreeRotating)
        wheel_ = serverInterface().GetWheel();
}

void ReelHighlightController::checkReel(int reel) {
    if (shared().IsFreeRotating)
        return;
    const std::vector<int> window = CSlots::windowOf(wheel_, reel);
    const bool counts = std::find_first_of(window.begin(), window.end(), options_.symbols.begin(),
                                           options_.symbols.end()) != window.end();
    // A condition that is neither of the two highlights nothing.
    if (options_.condition == CONDITION_REGULAR)
        checkRegular(reel, counts);
    else if (options_.condition == CONDITION_SEQUENTIAL)
        checkSequential(reel, counts);
}

void ReelHighlightController::checkRegular(int reel, bool counts) {
    const int reelsToCome = CSlots::Width() - reel - 1;
    // The goal is out of reach when even a match on every reel to come would not do. With five
    // reels, a goal of 3 and one highlight, a miss on reel 2 gives 1 + 0 + 2 = 3 and the highlight
    // stays; a miss on reel 3 as well gives 1 + 0 + 1 = 2 and ends it.
    if (countOf(shown_) + (counts ? 1 : 0) + reelsToCome < options_.goal)
        endShown();
    else if (counts)
        show(reel);
}

void ReelHighlightController::checkSequential(int reel, bool counts) {
    // The next reel of the run is the offset plus the reels already shown: with offset 1 and two
    // shown, only reel 3 extends it. A break ends the highlights only while the goal is unmet; a
    // run that has reached it stays.
    if (counts && reel == options_.offset + countOf(shown_))
        show(reel);
    else if (countOf(shown_) < options_.goal)
        endShown();
}

void ReelHighlightController::show(int reel) {
    // It leaves with the module, unless its end has taken it away before.
    Clip* clip = findAsset(options_.animation, reel);
    if (clip) {
        placeAt(this, *view_, *clip, 0).setPosition(view_->reelsPositions().at(reel));
        clip->playOnce();
    }
    shown_.push_back({reel, clip});
}

void ReelHighlightController::endShown() {
    // The entry is popped after the body, also on `continue`, so the references into it hold until
    // then.
    for (; !shown_.empty(); shown_.pop_back()) {
        const auto& [reel, clip] = shown_.back();
        if (!clip)
            continue;
        // The ending takes the highlight's place on the same reel and removes itself when it has
        // played. Without such art the highlight just disappears.
        if (Clip* ending = place(concat(options_.animation, ANIMATION_END_POSTFIX), reel))
            ending->playOnce(this, [ending] { ending->removeFromParent(); });
        clip->removeFromParent();
    }
}

Clip* ReelHighlightController::place(std::string_view name, int reel) {
    Clip* clip = findAsset(name, reel);
    if (clip)
        view_->addChildAt(*clip, 0).setPosition(view_->reelsPositions().at(reel));
    return clip;
}

} // namespace solvenna::engine
