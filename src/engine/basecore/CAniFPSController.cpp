/*
 * Each Update adds the module's step time to time_, turns the sum into a frame number and sets the
 * clip to that frame. time_ is the position within one pass, in seconds, and Rewind, SET_TIME_ID
 * and the stepping all write to it. An end is handled in the step that passes it: first the
 * COMPLETE message, then the callback, then the mode.
 */
#include "engine/basecore/CAniFPSController.h"

#include "engine/basecore/CModuleManager.h"
#include "platform/core/NumberText.h"
#include "platform/movie/Clip.h"

#include <cmath>

namespace solvenna::engine {

CAniFPSController::CAniFPSController(int id, const Ref<Clip>& clip, double fps, Mode mode, OnEnd onEnd, int finalFrame)
    : id_(id),
      clip_(clip),
      mode_(mode),
      onEnd_(std::move(onEnd)),
      finalFrame_(std::max(finalFrame, 1)),
      // At a rate that is no rate the clip would never end.
      length_(clip->totalFrames() / (fps > 0 && std::isfinite(fps) ? fps : CModuleManager::fps())) {
    Rewind();
}

void CAniFPSController::Rewind() {
    time_ = {};
    clip_->gotoAndStop(1);
}

bool CAniFPSController::Visible() const {
    return clip_->visible();
}

void CAniFPSController::setVisible(bool visible) {
    clip_->setVisible(visible);
}

void CAniFPSController::Update() {
    if (!playing_)
        return;
    const bool ended = advanceTime();
    int frame = frameDue();
    if (ended) {
        SendOwnModuleMessage(COMPLETE, id_);
        // On true the clip is left as it is, without showing the frame due in this step.
        if (onEnd_ && onEnd_()) {
            RemoveSelf();
            return;
        }
        // This runs after the callback, so a Play() made there doesn't restart the clip. With
        // time_ at zero, a later Play() starts a full new pass.
        if (mode_ == Mode::Once) {
            time_ = {};
            playing_ = false;
            frame = finalFrame_;
        }
    }
    show(frame);
}

bool CAniFPSController::advanceTime() {
    time_ += Seconds(CModuleManager::dt());
    if (time_ < length_)
        return false;
    // Drops whole passes and keeps the rest, so a loop doesn't drift: 4.5 s in a clip of 2 s
    // leaves 0.5 s. However many passes one step covers, it reports one end.
    time_ -= length_ * std::floor(time_ / length_);
    return true;
}

int CAniFPSController::frameDue() const {
    const int total = clip_->totalFrames();
    // With 48 frames in 2 s, a time of 0.5 s gives 12, which is frame 13, as frames count from 1.
    // The cap keeps rounding near the end from going past the last frame.
    return std::min(toInt(total * time_.count() / length_.count()), total - 1) + 1;
}

void CAniFPSController::show(int frame) {
    if (clip_->currentFrame() != frame)
        clip_->gotoAndStop(frame);
}

int CAniFPSController::ProcessMessage(const Envelope& msg) {
    const auto* clipToDrop = msg.as(REMOVE_ANI);
    if (isFor(id_, msg, PLAY_ID)) {
        Play();
    } else if (isFor(id_, msg, STOP_ID)) {
        Stop();
    } else if (isFor(id_, msg, SET_VISIBLE_ID) || isFor(id_, msg, SET_INVISIBLE_ID)) {
        setVisible(msg.is(SET_VISIBLE_ID));
    } else if (isFor(id_, msg, REMOVE_ID) || (clipToDrop && (!*clipToDrop || *clipToDrop == clip_.get()))) {
        RemoveSelf();
    } else if (isFor(id_, msg, REMOVE_ON_END_ID)) {
        // The callback's answer is ignored here, as the controller goes either way.
        if (onEnd_)
            onEnd_();
        RemoveSelf();
    } else if (const PlayTime* wanted = msg.as(SET_TIME_ID); wanted && wanted->Id.value_or(id_) == id_) {
        // The clip moves at the next Update, so a stopped controller shows the new time only once
        // it plays again.
        time_ = wanted->Time;
    } else {
        const auto* askedFor = msg.as(IS_ANI);
        return askedFor && *askedFor == clip_.get();
    }
    return 1;
}

} // namespace solvenna::engine
