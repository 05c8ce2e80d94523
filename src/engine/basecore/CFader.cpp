/*
 * Counts module steps in counter_ and writes the value for the share of frames_ done through a
 * setter. onAdded lets a running fader of the same id set the counter before the first value is
 * written, so the target doesn't flash back to from_.
 */
#include "engine/basecore/CFader.h"

#include "engine/basecore/CModuleManager.h"
#include "engine/basecore/sound/CSoundManager.h"
#include "platform/core/NumberText.h"

namespace solvenna::engine {

namespace {

template <class T>
CFader::Setter setterOf(T& object, void (T::*set)(double)) {
    // Once the object is gone the setter does nothing, and the fader still runs to its end and
    // reports it.
    return [target = Weak<T>(object), set](double value) {
        if (target)
            (target.get()->*set)(value);
    };
}

} // namespace

CFader::Setter CFader::alphaOf(DisplayObject& object) {
    return setterOf(object, &DisplayObject::setAlpha);
}

CFader::Setter CFader::yOf(DisplayObject& object) {
    return setterOf(object, &DisplayObject::setY);
}

CFader::Setter CFader::volumeOf(CSoundManager& group) {
    return setterOf(group, &CSoundManager::setVolume);
}

CFader::CFader(int id, Setter target, double from, double to, Seconds time, Curve curve, Callback onComplete)
    : id_(id),
      target_(std::move(target)),
      from_(from),
      to_(to),
      curve_(curve),
      frames_(CModuleManager::framesIn(time)),
      onComplete_(std::move(onComplete)) {}

void CFader::onAdded() {
    SendUpdaterMessage(SET_COUNTER, this);
    writeValue();
}

// A fade from 1 to 0 at step 6 of 20 stands at 0.7 with 0.7 to go, so a reverse fade of 10 steps
// starts at step 7, also at 0.7. With a curve the values meet only if it is symmetric, as FSqr01
// is.
void CFader::takeOverFrom(const CFader& running) {
    // A fader that is reporting its end has counted one step past it.
    const double stillToGo = std::max(0.0, 1 - static_cast<double>(running.counter_) / running.frames_);
    counter_ = toInt(roundHalfUp(frames_ * stillToGo));
}

void CFader::Update() {
    if (++counter_ > frames_)
        complete();
    else
        writeValue();
}

void CFader::writeValue() const {
    const double progress = static_cast<double>(counter_) / frames_;
    target_((to_ - from_) * (curve_ ? curve_(progress) : progress) + from_);
}

void CFader::complete() {
    // A curve need not end on 1, as FExp01_Once gives about 1.05 there, so the end value is
    // written directly.
    target_(to_);
    if (onComplete_)
        onComplete_();
    else
        SendOwnModuleMessage(COMPLETE, id_);
    // A fader of the same id started in the callback still meets this one, gets 0 to go and starts
    // from its beginning.
    RemoveSelf();
}

int CFader::ProcessMessage(const Envelope& msg) {
    if (const auto* successor = msg.as(SET_COUNTER); successor && (*successor)->id_ == id_) {
        (*successor)->takeOverFrom(*this);
        RemoveSelf();
        return 1;
    }
    if (isFor(id_, msg, REMOVE_ID)) {
        RemoveSelf();
        return 1;
    }
    return isFor(id_, msg, IS_LIVE_ID);
}

} // namespace solvenna::engine
