#include "engine/basecore/CModuleManager.h"

#include "engine/shared/MessagesVO.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace solvenna::engine {

namespace {

constexpr Seconds MEASURING_PERIOD = 1s;
/// Leaves a counter room to pass the longest duration.
constexpr double MAX_FRAMES = 1e9;

struct EngineClock {
    double fps = Loop::DEFAULT_FRAME_RATE;
};

} // namespace

CModuleManager::CModuleManager(double frameRate) {
    runtime().state<EngineClock>().fps = frameRate;
    on(EventKind::AddedToStage, this, [this] { watchPointer(); });
}

double CModuleManager::fps() {
    return runtime().state<EngineClock>().fps;
}

int CModuleManager::framesIn(Seconds duration) {
    return std::max(1, toInt(std::clamp(std::ceil(fps() * duration.count()), 1.0, MAX_FRAMES)));
}

void CModuleManager::watchPointer() {
    stage()->off(this);
    stage()->on(EventKind::PointerLeave, this, [this] { pointerOutside_ = true; });
    stage()->on(EventKind::PointerMove, this, [this] { pointerOutside_ = false; });
}

void CModuleManager::Add(const Ref<CModule>& module, Container* parent) {
    if (disposed_)
        return;
    // The handle may be a member that the module's own init replaces.
    CModule& added = *module;
    cleanUpModules();
    modules_.append(added);
    added.manager_ = this;
    added.isLive_ = true;
    added.scope().reopen();
    (parent ? parent : this)->addChild(added);
    added.init();
}

void CModuleManager::disposeModule(CModule& module) {
    if (!std::exchange(module.isLive_, false))
        return;
    // Whatever becomes of its own clean-up, the module must end, and an unload must reach the modules before it.
    runtime().loop().trap([&module] { module.dispose(); });
    module.updater().dispose();
    module.scope().close();
    module.removeFromParent();
}

int CModuleManager::SendMessage(const Envelope& msg, const CModule* exclude) {
    if (disposed_)
        return 0;
    int answer = 0;
    Loop& loop = runtime().loop();
    modules_.forEachLive([&](CModule& module) {
        if (&module == exclude)
            return;
        // The modules after one that fails still hear the message: one feature's missing art must not keep the reels
        // or the HUD from what they wait for.
        if (!loop.trap([&] { answer |= module.ProcessMessage(msg); }) && module.endsOnFailure())
            disposeModule(module);
    });
    return answer;
}

void CModuleManager::Update() {
    calculateFps();
    disableHeavyAnimations();
    Loop& loop = runtime().loop();
    modules_.forEachLive([&loop](CModule& module) { loop.trap([&module] { module.Update(); }); });
}

void CModuleManager::calculateFps() {
    ++framesCounted_;
    if (const Seconds elapsed = now() - measuredAt_; elapsed >= MEASURING_PERIOD) {
        currentFps_ = std::exchange(framesCounted_, 0) / elapsed.count();
        measuredAt_ = now();
    }
}

void CModuleManager::disableHeavyAnimations() {
    framesToCheck_ = std::max(framesToCheck_ - 1, 0);
    if (framesToCheck_ > 0 || pointerOutside_)
        return;
    // The clock's rounding must not make a device that holds exactly the minimum look slow.
    constexpr double TOLERANCE = 1e-6;
    const bool keepsUp = currentFps_ >= MIN_FPS - TOLERANCE;
    framesToCheck_ = keepsUp ? DELAY_VERIFICATION_ENABLE : DELAY_VERIFICATION_DISABLE;
    SendMessage(MessagesVO::ENABLE_HEAVY_ANIMATION, keepsUp);
}

void CModuleManager::ToTop(CModule& module) {
    if (module.parent() == this)
        bringToFront(module);
}

void CModuleManager::Behind(CModule& module, CModule& target) {
    if (module.parent() != this || target.parent() != this)
        return;
    const int index = indexOf(module);
    setChildIndex(target, indexOf(target) < index ? index - 1 : index);
}

void CModuleManager::dispose() {
    disposed_ = true;
    const std::vector<CModule*> modules = modules_.members();
    for (auto module = modules.rbegin(); module != modules.rend(); ++module)
        disposeModule(**module);
    cleanUpModules();
    scope().close();
}

} // namespace solvenna::engine
