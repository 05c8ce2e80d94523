/*
 * Plays an animation for each rise and shows the new count when it ends. onSpinEnd() starts it;
 * endRise() follows at its end or, where the asset is missing, through skipWait(), and asks for
 * the bonus if collected_ is set. A new spin cuts the animation short through removeRise() and
 * shows the count, but that path does not ask for the bonus.
 */
#include "engine/games/features/collect/CollectTrevaldeFeature.h"

#include "engine/basecore/CModuleManager.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CSoundsList.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view RISE_ANIMATION = "FeatureAnimation";

} // namespace

void CollectTrevaldeFeature::setUp() {
    counter_ = FeatureFields::current().counter(0);
    showCount(counter_.count);
}

void CollectTrevaldeFeature::onSpinEnd() {
    const MeterCount before = std::exchange(counter_, FeatureFields::current().counter(0));
    if (counter_.count <= before.count)
        return;
    collected_ = counter_.isFull();
    if (removeRise()) {
        // Shows the count that the cut rise was leading to, taking rises to go by one: if the rise
        // to 4 is cut by a 5, 4 is shown while the next one plays.
        showCount(counter_.count - 1);
        signalChange();
    }
    playRise();
}

bool CollectTrevaldeFeature::takeMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::START_SLOTS)) {
        if (removeRise()) {
            showCount(counter_.count);
            signalChange();
        }
    } else if (msg.is(MessagesVO::END_BONUS)) {
        // Without the 0, a first count of 1 in the next round would not exceed the old full count
        // and would get no animation.
        if (std::exchange(collected_, false))
            counter_.count = 0;
    } else {
        return false;
    }
    return true;
}

void CollectTrevaldeFeature::playRise() {
    const std::string name = shared().isMobile() ? concat(RISE_ANIMATION) : concat(RISE_ANIMATION, counter_.count);
    playSound(CSoundsList::FEATURE_TREVALDE_COLLECT);
    rise_ = findAsset(name);
    if (!rise_) {
        skipWait(name, this, [this] { endRise(); });
        return;
    }
    place(this, *ModuleManager(), rise_);
    rise_->playOnce(this, [this] { endRise(); });
}

void CollectTrevaldeFeature::endRise() {
    removeRise();
    showCount(counter_.count);
    if (collected_)
        startBonusUnlessWon();
}

bool CollectTrevaldeFeature::removeRise() {
    const Ref<Clip> rise = std::exchange(rise_, {});
    if (!rise)
        return false;
    // Cancels the run so that its callback, endRise(), does not follow for a clip that is gone.
    rise->cancelRun();
    rise->stop();
    rise->removeFromParent();
    return true;
}

void CollectTrevaldeFeature::showCount(int count) {
    // Frame 1 stands for a count of 0, so a count of 3 is frame 4.
    if (!shared().isMobile())
        art().gotoAndStop(std::min(count, art().totalFrames()) + 1);
}

} // namespace solvenna::engine
