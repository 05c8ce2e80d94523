/*
 * Compares two counters with the feature string at the end of a spin, animates those that rose and
 * redraws both. show() sets the stored value, the text and the bar together. The next reading is
 * compared with that stored value, so a count has to be drawn through show().
 */
#include "engine/games/features/collect/CollectCrandolphsFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/shared/MessagesVO.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

void CollectCrandolphsFeature::setUp() {
    // Must precede the loop, whose show() already moves the bars.
    if (shared().isMobile())
        bars_ = SlidingBars(art());
    for (int index = 0; index < COUNTERS; ++index) {
        const std::string name = concat("mcCounter", index);
        counters_[index].clip = part(name);
        counters_[index].text = addText(name + ".txtCount");
        show(index, read(index));
    }
    signalChange();
}

void CollectCrandolphsFeature::onSpinEnd() {
    bool anyRose = false;
    for (int index = 0; index < COUNTERS; ++index) {
        const MeterCount value = read(index);
        if (value.count > counters_[index].value.count) {
            counters_[index].clip->playOnce();
            anyRose = true;
        }
        show(index, value);
    }
    if (anyRose)
        signalChange();
}

bool CollectCrandolphsFeature::takeMessage(const Envelope& msg) {
    // Full counters drop to 0 before the base class makes the meter visible again.
    if (msg.is(MessagesVO::END_BONUS))
        for (int index = 0; index < COUNTERS; ++index)
            if (const MeterCount value = counters_[index].value; value.isFull())
                show(index, {0, value.maximum});
    return CollectMeter::takeMessage(msg);
}

// With "3;12;10" the maximum is field 2; counter 0 reads 3/10 and counter 1 is capped from 12 to
// 10/10.
MeterCount CollectCrandolphsFeature::read(int index) {
    const FeatureFields fields = FeatureFields::current();
    const int maximum = fields.integer(COUNTERS);
    return {std::min(fields.integer(index), maximum), maximum};
}

void CollectCrandolphsFeature::show(int index, MeterCount value) {
    counters_[index].value = value;
    counters_[index].text.show(value.text());
    bars_.show(index, value.share());
}

} // namespace solvenna::engine
