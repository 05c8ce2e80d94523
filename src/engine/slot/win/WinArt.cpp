#include "engine/slot/win/WinArt.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/loader/CBaseResources.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/core/loader/mobile/AssetManager.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/movie/Clip.h"

#include <cmath>
#include <memory>

namespace solvenna::engine {

namespace {

constexpr std::string_view ANIM_MASK = "AnimMask";
/// A thousandth, and what rounding may have added to it.
constexpr double WHOLE_AMOUNT_TOLERANCE = 0.001 + 1e-9;

} // namespace

void prepareClips(Owner owner, const ClipCounts& counts, PoolSizing sizing, Callback onReady) {
    // This call counts as a pool too, so that none can finish the job before all have been asked.
    const auto pending = std::make_shared<int>(1);
    const Callback settle = [pending, onReady = std::move(onReady)] {
        if (--*pending == 0)
            onReady();
    };
    const auto resize = sizing == PoolSizing::Replace ? reloadAssets : reserveAssets;
    for (const auto& [name, count] : counts) {
        if (hasAsset(name)) {
            ++*pending;
            resize(owner, name, count, settle);
        } else {
            logLine(name + " not found");
        }
    }
    settle();
}

Ref<Clip> obtainClip(std::string_view name, int instance) {
    if (Clip* pooled = findAsset(name, instance))
        return pooled;
    return ResourcesManager::getNewRes(name, nullptr);
}

Ref<Clip> obtainSpareClip(std::string_view name) {
    return obtainClip(name, ResourcesManager::SPARE);
}

void applyAnimMask(Container& display) {
    // A mask serves one object, and the pay lines and several displays may want this one at once.
    if (const Ref<Clip> mask = obtainSpareClip(ANIM_MASK))
        display.setMask(display.addChildAt(mask, 0));
}

std::string lineWinText(double win) {
    if (!std::isfinite(win))
        return {};
    const double whole = roundHalfUp(win);
    const bool isWhole = std::abs(win - whole) <= WHOLE_AMOUNT_TOLERANCE;
    return shared().CasinoConfig->Currency + (isWhole ? toFixed(whole, 0) : toFixed(win, 2));
}

} // namespace solvenna::engine
