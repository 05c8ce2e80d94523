/*
 * Adds up frame time into a phase of one period, off in its first half and on in its second, and
 * applies it as visibility or text colour.
 */
#include "engine/core/components/CCasinoTableWinBlinker.h"

#include "engine/basecore/CModuleManager.h"

#include <cmath>

namespace solvenna::engine {

void CCasinoTableWinBlinker::Update() {
    constexpr Seconds PERIOD = DT_OFF + DT_ON;
    time_ += Seconds{CModuleManager::dt()};
    // A long frame or a SET_TIME value may span several periods: 2.3 s becomes 0.3 s, which is
    // off.
    if (time_ > PERIOD)
        time_ -= PERIOD * std::floor(time_ / PERIOD);

    const bool isOn = time_ >= DT_OFF;
    if (colors_)
        object_.as<TextField>()->setTextColor(isOn ? colors_->on : colors_->off);
    else
        object_->setVisible(isOn);
}

int CCasinoTableWinBlinker::ProcessMessage(const Envelope& msg) {
    if (const auto* object = msg.as(IS_ANI))
        return object_ == *object;
    if (const Seconds* time = msg.as(SET_TIME))
        time_ = *time;
    return 0;
}

void CCasinoTableWinBlinker::dispose() {
    if (colors_)
        object_.as<TextField>()->setFormat(colors_->original);
}

} // namespace solvenna::engine
