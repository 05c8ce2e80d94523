// The registry of assets by name. It belongs to the runtime, because the lobby's paytable uses it too, and is emptied
// whenever an engine unloads.
#pragma once

#include "engine/core/loader/mobile/AssetLoader.h"

#include <map>

namespace solvenna::engine {

class AssetManager {
public:
    using HashMap = std::map<std::string, Ref<AssetLoader>, std::less<>>;

    /// Replaces another asset of that name.
    static void saveAsset(const std::string& name, AssetLoader& asset);
    /// Only unregisters it: instances that are in use stay as they are.
    static void removeAsset(std::string_view name);
    /// Null for a name that is not registered.
    static AssetLoader* getAsset(std::string_view name);
    static const HashMap& getAssets();

    /// Refreshes the pictures that clones show; once a frame.
    static void updateAssets();
    static void dispose();
};

} // namespace solvenna::engine
