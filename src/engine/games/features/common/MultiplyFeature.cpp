/*
 * Turns the count carried by UPDATE_FEATURE into a labelled frame and tweens the clip to it; other
 * messages go on to the base panel.
 */
#include "engine/games/features/common/MultiplyFeature.h"

#include "engine/Tweens.h"
#include "engine/core/loader/ResourcesManager.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

constexpr int MAX_COUNT = 4;
constexpr Seconds MOVE_TIME = 1s;

} // namespace

void MultiplyFeature::init() {
    // The slot makes the feature for its clip.
    _multipleFeature = asset(FEATURE_CLASS_NAME);
    addChild(_multipleFeature).gotoAndStop(1);
    PanelFeature::init();
}

int MultiplyFeature::ProcessMessage(const Envelope& msg) {
    const int* count = msg.as(UPDATE_FEATURE);
    if (!count)
        return PanelFeature::ProcessMessage(msg);
    updateFeature(*count);
    return 1;
}

// The label is one above the count: 1 gives "x2" and 4 gives "x5". Clamping keeps it among the
// existing frames, so 0 also gives "x2" and 7 gives "x5".
void MultiplyFeature::updateFeature(int count) {
    tween(this, _multipleFeature, MOVE_TIME).frame(concat("x", std::clamp(count, 1, MAX_COUNT) + 1));
}

} // namespace solvenna::engine
