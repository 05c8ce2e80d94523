/*
 * Scrolls eight option clips without end, in one of two ways that isDesktop selects once the
 * captions are laid out. On the desktop switchOptions and run take turns: the first hands captions
 * and frames on by one clip, the second rewinds the strip's timeline and plays it again. On a
 * phone MobileMover's step reschedules itself and moves pictures whose captions stay fixed. A stop
 * request on either path only stores a caption index and a callback, which a later pass acts on.
 */
#include "engine/games/bonus/option/trevalde/OptionsMover.h"

#include "engine/Tweens.h"
#include "engine/slot/utils/BitmapInteractiveObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace solvenna::engine::trevalde {

namespace {

// These two names go through playSound_ to the bonus, whose SOUNDS table lists the same strings.
constexpr const char* SOUND_SWITCH = "switchSound";
constexpr const char* SOUND_STOP = "stopSound";
constexpr const char* CAPTION_FIELD = "mcTxt.txtCaption";

int randomCaption() {
    return runtime().random().below(OptionsMover::COUNT_OPTIONS);
}

} // namespace

MobileMover::MobileMover(std::vector<Ref<Bitmap>> snapshots, PlaySound playSound, std::vector<int> captions)
    : snapshots_(std::move(snapshots)), playSound_(std::move(playSound)), captions_(std::move(captions)) {}

void MobileMover::startMoving() {
    moving_ = true;
    step();
}

void MobileMover::stopMoving(int position, Callback callback) {
    stopPosition_ = position;
    onStop_ = {this, std::move(callback)};
}

void MobileMover::step() {
    if (!moving_)
        return;
    for (std::size_t index = 0; index < snapshots_.size(); ++index) {
        Bitmap& snapshot = *snapshots_[index];
        // A picture that has reached 264 jumps to -38 and still takes this pass's step of 5, so it
        // ends the pass at -33.
        if (snapshot.y() >= endPos) {
            snapshot.setY(startPos);
            playSound_(SOUND_SWITCH);
        }
        snapshot.setY(snapshot.y() + moveSpeed);
        const double offset = selectedPos - snapshot.y();
        // The window is y above 110 and up to 120, as wide as two steps, so a picture cannot jump
        // over it: one at 108 moves to 113, its offset is -3, and the strip stops. Testing moving_
        // again limits the callback to one run per pass, as eight pictures share seven captions.
        // The loop still finishes, so that the remaining pictures take the last step too.
        if (moving_ && stopPosition_ >= 0 && captions_.at(index) == stopPosition_ && offset < 0 &&
            offset >= -selectedMargin) {
            moving_ = false;
            onStop_();
            playSound_(SOUND_STOP);
        }
    }
    // Timed rather than once a frame, so that the strip keeps its speed at any frame rate.
    if (moving_)
        delayedCall(this, frameStep, [this] { step(); });
}

OptionsMover::OptionsMover(Clip& strip, PlaySound playSound, bool isDesktop)
    : strip_(strip), playSound_(std::move(playSound)), isDesktop_(isDesktop) {
    for (int number = 0; number < COUNT_CLIPS; ++number)
        options_.emplace_back(strip.child<Clip>(concat("mcOption", number)));
    captions_.assign(COUNT_CLIPS, 0);
    // Must precede makeMobileMover, which takes its pictures and its copy of captions_ from the
    // clips as laid out here.
    layOut();
    if (!isDesktop_)
        makeMobileMover();
}

void OptionsMover::layOut() {
    strip_->stop();
    pendingStop_ = -1;
    std::vector<int> used;
    // Clips 1 to 7 draw seven different captions out of seven, so every option is on the strip.
    // The phone relies on that: a caption missing there would let step run on without a stop. With
    // more clips than options the redraw loop could not end.
    for (int clip = 1; clip < COUNT_CLIPS; ++clip) {
        int index = randomCaption();
        while (std::ranges::find(used, index) != used.end())
            index = randomCaption();
        used.push_back(index);
        options_[clip]->gotoAndStop(clip);
        setCaption(clip, index);
    }
    options_[0]->gotoAndStop(COUNT_CLIPS);
    entry(COUNT_CLIPS);
}

void OptionsMover::setCaption(int clip, int index) {
    captions_.at(clip) = index;
    options_.at(clip)->child<TextField>(CAPTION_FIELD).setText(CAPTIONS.at(index));
}

// Needs the captions of clips 1 and 2 to be set already, since a random entry must differ from
// both. A pending stop is consumed here and sets randomEntries_ back to 0, which starts the count
// towards the halt.
void OptionsMover::entry(int frame) {
    options_[0]->gotoAndStop(frame);
    int index = pendingStop_;
    if (index < 0) {
        const auto shownBelow = [this](int candidate) {
            return CAPTIONS.at(candidate) == CAPTIONS.at(captions_[1]) ||
                   CAPTIONS.at(candidate) == CAPTIONS.at(captions_[2]);
        };
        index = randomCaption();
        while (shownBelow(index))
            index = randomCaption();
        ++randomEntries_;
    } else {
        pendingStop_ = -1;
        randomEntries_ = 0;
    }
    setCaption(0, index);
}

void OptionsMover::makeMobileMover() {
    std::vector<Ref<Bitmap>> snapshots;
    for (const Ref<Clip>& option : options_) {
        option->setVisible(false);
        Ref<Bitmap> snapshot = BitmapInteractiveObject::rasterizeClip(*option);
        strip_->addChild(snapshot);
        snapshots.push_back(snapshot);
    }
    mobile_ = make<MobileMover>(std::move(snapshots), playSound_, captions_);
    mobile_->scope().nestIn(*this);
}

void OptionsMover::startMoving() {
    if (mobile_)
        return mobile_->startMoving();
    tween(this, *strip_, TIME_SWITCH).frame(strip_->totalFrames()).linear().then([this] { switchOptions(0s); });
}

void OptionsMover::stopMoving(int position, Callback callback) {
    if (mobile_)
        return mobile_->stopMoving(position, std::move(callback));
    pendingStop_ = position;
    onStop_ = {this, std::move(callback)};
}

void OptionsMover::switchOptions(Seconds extra) {
    // The server's caption has entered and moved on to the highlighted slot. Waiting for it to have entered keeps a
    // count of random entries that happens to be right at the press from stopping on another caption.
    if (onStop_.isActive() && pendingStop_ < 0 && randomEntries_ == COUNT_STOP_SWITCHES) {
        onStop_();
        onStop_ = {};
        playSound_(SOUND_STOP);
        return;
    }
    // Runs from the last clip down so that captions_[clip - 1] is still the old one; upwards, clip
    // 0's caption would spread to all. The frame travels with the caption: clip 3 steps from frame
    // 3 to 2, which clip 2 had before.
    for (int clip = COUNT_CLIPS - 1; clip >= 1; --clip) {
        Clip& option = *options_[clip];
        option.gotoAndStop(option.currentFrame() == 1 ? option.totalFrames() : option.currentFrame() - 1);
        setCaption(clip, captions_[clip - 1]);
    }
    const Clip& second = *options_[1];
    entry(second.currentFrame() == 1 ? options_[0]->totalFrames() : second.currentFrame() - 1);
    playSound_(SOUND_SWITCH);
    // The extra applies to the run after next. From the entry of the requested caption the runs
    // last 0.2, 0.32, 0.44 and 0.56 s; by then three random entries have pushed it to clip 3, and
    // the next switch halts.
    const Seconds nextExtra =
        onStop_.isActive() ? TIME_SWITCH_INCREASE * static_cast<double>(randomEntries_ + 1) : Seconds{0};
    run(TIME_SWITCH + extra, nextExtra);
}

void OptionsMover::run(Seconds time, Seconds nextExtra) {
    // The rewind sets the clips back one slot just as their captions have gone one clip on, so the
    // scroll looks continuous.
    strip_->gotoAndStop(1);
    tween(this, *strip_, time).frame(strip_->totalFrames()).linear().then([this, nextExtra] {
        switchOptions(nextExtra);
    });
}

} // namespace solvenna::engine::trevalde
