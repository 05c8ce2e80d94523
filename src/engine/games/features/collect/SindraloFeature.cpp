/*
 * Reads the counter at set-up and at each spin's end, where only a count above the last one shown
 * plays the clip and signals a change. A bonus start shows zero, so later growth is measured from
 * there.
 */
#include "engine/games/features/collect/SindraloFeature.h"

#include "engine/shared/MessagesVO.h"

namespace solvenna::engine {

void SindraloFeature::setUp() {
    rise_ = part("winAni");
    text_ = addText("value");
    show(FeatureFields::current().counter(0));
}

void SindraloFeature::onSpinEnd() {
    const MeterCount counter = FeatureFields::current().counter(0);
    if (counter.count > shownCount_) {
        rise_->playOnce();
        signalChange();
    }
    show(counter);
}

bool SindraloFeature::takeMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::START_BONUS))
        show({0, FeatureFields::current().counter(0).maximum});
    return CollectMeter::takeMessage(msg);
}

void SindraloFeature::show(MeterCount counter) {
    shownCount_ = counter.count;
    text_.show(counter.text());
}

} // namespace solvenna::engine
