/*
 * Follows one spin from reply to win display. GOT_SPIN stores the symbols and read() decides
 * whether the count rose; that flag, increased_, opens the way for the stop sounds, the locks and,
 * at END_SLOTS, present(). The locks and the fire share one clip, animation_, whose presence is
 * also the answer to the pause questions. When the fire ends, the clip is removed and the wins may
 * start, while the ship's own tween leads a full meter into its bonus. collected_ remembers the
 * full meter until the bonus is over.
 */
#include "engine/games/features/collect/meters/CollectQuandrelFeature.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

#include <algorithm>
#include <cmath>

namespace solvenna::engine {

namespace {

constexpr std::array COLLECT_SYMBOLS{11, 12, 13};
constexpr int ROWS = 3;
/// The line lies across the second, third and fourth reels; locks close on the third and the fourth.
constexpr std::array LINE_REELS{1, 2, 3};
constexpr Seconds TIME_PER_FRAME = 0.1s;
constexpr std::string_view BONUS_ID = "3";

// True when the three cells of a row hold the collect symbols in any order. Row 1 looks at cells
// 4, 7 and 10, and 13, 11, 12 there sorts to 11, 12, 13 and matches. A cell beyond the end counts
// as 0, which never matches.
bool isLine(const std::vector<int>& symbols, int row) {
    std::vector<int> line;
    for (const int reel : LINE_REELS) {
        const std::size_t cell = static_cast<std::size_t>(reel * ROWS + row);
        line.push_back(cell < symbols.size() ? symbols[cell] : 0);
    }
    std::ranges::sort(line);
    return std::ranges::equal(line, COLLECT_SYMBOLS);
}

} // namespace

void CollectQuandrelFeature::setUp() {
    art().setInputEnabled(false);
    text_ = addText("txtCount");
    wave_ = &art().child<Clip>("mcWave");
    wave_->gotoAndStop(wave_->totalFrames());
    collected_ = serverInterface().GetBonusId() == BONUS_ID;
    // Taken directly and not through read(), so that a count found at load does not pass for a
    // rise.
    counter_ = FeatureFields::current().counter(0);
    text_.show(counter_.text());
    art().gotoAndStop(shipFrame());
}

// The questions and END_SLOTS are answered here because their return values matter; the rest goes
// to the base class.
int CollectQuandrelFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(UPDATE_AND_CHECK_PAUSE))
        return animation_ && shared().IsAutoStart ? HOLD_FOR_ANIMATION : 0;
    if (msg.is(MessagesVO::IS_WIN_PAUSED))
        return animation_ ? 1 : 0;
    if (msg.is(IS_COUNT_INCREASED))
        return increased_ ? 1 : 0;
    if (msg.is(MessagesVO::END_SLOTS)) {
        // Also in free spins, which do not raise the count as a rule.
        if (increased_)
            present();
        return 1;
    }
    return CollectMeter::ProcessMessage(msg);
}

bool CollectQuandrelFeature::takeMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::GOT_SPIN)) {
        increased_ = false;
        removeAnimation();
        // Must precede read(), which searches these symbols for the line.
        symbols_ = serverInterface().GetWheel();
        read();
    } else if (const int* reel = msg.as(MessagesVO::REEL_ABOUT_TO_STOP)) {
        if (increased_)
            playSound(concat("featurestop", *reel));
    } else if (const int* stopped = msg.as(MessagesVO::REEL_STOPPED)) {
        // These two reels are the ones for which the clip has a lock, mcLock2 and mcLock3.
        if (increased_ && (*stopped == 2 || *stopped == 3))
            lock(*stopped);
    } else if (msg.is(CWinAnimationMessages::DESTROY)) {
        increased_ = false;
        removeAnimation();
    } else if (msg.isAnyOf(MessagesVO::START_BONUS, MessagesVO::START_FREE_ROTAION, SlotReelsMessages::HIDE_SLOTS)) {
        setVisible(false);
    } else if (msg.isAnyOf(MessagesVO::END_BONUS, MessagesVO::END_FREE_ROTATION, SlotReelsMessages::SHOW_SLOTS)) {
        if (collected_)
            reset();
        setVisible(true);
    } else {
        return false;
    }
    return true;
}

void CollectQuandrelFeature::dispose() {
    removeAnimation();
    CollectMeter::dispose();
}

void CollectQuandrelFeature::read() {
    // Puts the new counter in place and yields the old count in one step. An equal or lower count
    // ends the method with increased_ and collected_ untouched.
    const int before = std::exchange(counter_, FeatureFields::current().counter(0)).count;
    if (counter_.count <= before)
        return;
    increased_ = true;
    collected_ = counter_.isFull();
    for (int row = 0; row < ROWS; ++row) {
        if (isLine(symbols_, row)) {
            row_ = row;
            break;
        }
    }
}

int CollectQuandrelFeature::shipFrame() const {
    // Rounds up and never goes below the first frame: on a track of 40 frames a share of 0.26
    // gives 10.4 and so frame 11, and an empty meter gives frame 1.
    return std::max(1, static_cast<int>(std::ceil(counter_.share() * art().totalFrames())));
}

void CollectQuandrelFeature::showAnimation() {
    // Both locks and the fire call this, and whichever comes first builds the clip; a second one
    // would lose the locks already closed.
    if (animation_)
        return;
    animation_ = &asset("CollectAnimations");
    for (const std::string_view part : {"mcLock2", "mcLock3", "mcFire"}) {
        Clip& clip = animation_->child<Clip>(part);
        clip.stop();
        clip.setVisible(false);
    }
    // The clip is lined up with the first reel of the line and with the symbol in row_, so read()
    // must have found the row by now.
    const Clip& reel = reels_.reelClip(LINE_REELS.front());
    animation_->setX(reel.x());
    animation_->setY(reel.y() + reels_.getSymbol(LINE_REELS.front(), row_).y());
    place(this, reels_, animation_);
}

void CollectQuandrelFeature::lock(int reel) {
    showAnimation();
    Clip& lock = animation_->child<Clip>(concat("mcLock", reel));
    lock.setVisible(true);
    lock.playOnce();
}

void CollectQuandrelFeature::present() {
    if (!shared().IsAutoStart)
        playSound("featureIncrease");
    showAnimation();
    Clip& fire = animation_->child<Clip>("mcFire");
    fire.setVisible(true);
    fire.playOnce(this, [this] { endFire(); });

    const int target = shipFrame();
    wave_->play();
    // The time grows with the distance: from frame 10 to 14 takes 0.4 seconds. The floor of 0
    // keeps the duration from going negative when the ship is already past its target. Fire and
    // ship run side by side, and neither waits for the other.
    tween(this, art(), TIME_PER_FRAME * std::max(0, target - art().currentFrame())).frame(target).linear().then([this] {
        wave_->gotoAndStop(wave_->totalFrames());
        // Also when the count has passed the maximum: a full meter must never leave play waiting.
        if (counter_.isFull())
            startBonusUnlessWon();
    });
    text_.show(counter_.text());
    signalChange();
}

void CollectQuandrelFeature::endFire() {
    // Removed first, so that IS_WIN_PAUSED already answers 0 when the win animations are told to
    // start.
    removeAnimation();
    SendMessageExclude(CWinAnimationMessages::START_INIT);
}

void CollectQuandrelFeature::removeAnimation() {
    // animation_ is emptied before anything else, so a repeated call returns at once and the
    // messages below go out with the pause already lifted. The local reference keeps the clip
    // alive until the end.
    const Ref<Clip> animation = std::exchange(animation_, {});
    if (!animation)
        return;
    Clip& fire = animation->child<Clip>("mcFire");
    // Without this, a fire cut short could still call endFire() and start the wins.
    fire.cancelCallbacks(this);
    fire.stop();
    fire.setVisible(false);
    animation->removeFromParent();
    if (!shared().IsAutoStart)
        return;
    // In auto spins the removal has to set play going again: a full meter restores the HUD's
    // state, any other ends the slots' turn.
    if (collected_)
        SendMessageExclude(SlotHudMessages::RESTORE_STATE);
    else
        SendMessageExclude(MessagesVO::END_SLOTS);
}

void CollectQuandrelFeature::reset() {
    collected_ = false;
    // Also lets the next rise be noticed: after a full 10, a new count of 1 is above 0 but would
    // not be above 10.
    counter_.count = 0;
    text_.show(counter_.text());
    art().gotoAndStop(shipFrame());
}

} // namespace solvenna::engine
