/*
 * Keeps assets under their names in state that belongs to the runtime. Loaders register themselves
 * through saveAsset, lookups hand out plain pointers to assets that the registry's Ref holds, and
 * updateAssets also sweeps out replaced loaders that have finished.
 */
#include "engine/core/loader/mobile/AssetManager.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace solvenna::engine {

namespace {

struct Registry {
    Registry() { logLine("INITIALIZED: solvenna::engine::AssetManager"); }

    AssetManager::HashMap assets;
    /// Assets that lost their name while loading. They are kept until they have told whoever waits for them.
    std::vector<Ref<AssetLoader>> replaced;
};

Registry& registry() {
    return runtime().state<Registry>();
}

AssetManager::HashMap& assets() {
    return registry().assets;
}

} // namespace

void AssetManager::saveAsset(const std::string& name, AssetLoader& asset) {
    Ref<AssetLoader>& slot = assets()[name];
    // Saving the same asset again, as a repeated load does, must not park it here; an idle one
    // that is replaced is simply let go.
    if (slot && slot.get() != &asset && slot->isLoading())
        registry().replaced.push_back(slot);
    slot = asset;
}

void AssetManager::removeAsset(std::string_view name) {
    if (const auto entry = assets().find(name); entry != assets().end())
        assets().erase(entry);
}

AssetLoader* AssetManager::getAsset(std::string_view name) {
    const auto entry = assets().find(name);
    return entry == assets().end() ? nullptr : entry->second.get();
}

const AssetManager::HashMap& AssetManager::getAssets() {
    return assets();
}

void AssetManager::updateAssets() {
    std::erase_if(registry().replaced, [](const auto& asset) { return !asset->isLoading(); });
    for (const auto& [name, asset] : assets())
        asset->update();
}

void AssetManager::dispose() {
    // Each container is emptied before its assets are disposed, so a lookup made meanwhile finds
    // no half-closed asset.
    for (const auto& asset : std::exchange(registry().replaced, {}))
        asset->dispose();
    for (const auto& [name, asset] : std::exchange(assets(), {}))
        asset->dispose();
}

} // namespace solvenna::engine
