// A game's art by name. On a phone each name is an asset with a pool of instances, which keep their frame and state
// from one use to the next; on the web it is a class of a movie, and every lookup makes a new instance.
//
//     Clip& panel = addChild(asset("FeaturePanel"));
//     if (Clip* spark = findSpareAsset("Spark")) layer.addChild(*spark);
//
// What these give lasts to the end of the event: place it or keep a Ref.
#pragma once

#include "platform/movie/Clip.h"

namespace solvenna::engine {

class AutoCodedClassLoader;

class ResourcesManager {
public:
    /// Looked at on the web only.
    using Library = Weak<AutoCodedClassLoader>;

    /// As an instance number: the first instance that has not been placed.
    static constexpr int SPARE = -1;

    static bool isExist(std::string_view name, const Library& library);
    /// These three are empty when there is no such resource or instance.
    static Ref<Clip> getRes(std::string_view name, const Library& library, int instance = 0);
    /// On a phone, a picture that follows the first instance while that one is visible and has a parent.
    static Ref<Clip> getResClone(std::string_view name, const Library& library);
    /// An instance that nobody else has, whatever the size of the pool.
    static Ref<Clip> getNewRes(std::string_view name, const Library& library);

    /// The file name of an address, without folder and ending.
    static std::string createAssetName(std::string_view url);
};

// The same for the game's main movie. The `find` forms give null where the others throw.

bool hasAsset(std::string_view name);
Clip& asset(std::string_view name, int instance = 0);
Clip* findAsset(std::string_view name, int instance = 0);
Clip& spareAsset(std::string_view name);
Clip* findSpareAsset(std::string_view name);
Clip& assetClone(std::string_view name);
Clip* findAssetClone(std::string_view name);
/// An instance outside the pool, for art of which any number may show at once.
Clip* findNewAsset(std::string_view name);

// Sizing an asset's pool. `onReady` runs once, even if the asset is missing or has failed: at once when there is
// nothing to make, and else in a later frame.

/// Grows the pool to at least `count` instances.
void reserveAssets(Owner owner, std::string_view name, int count, Callback onReady);
/// Replaces the pool by `count` new instances.
void reloadAssets(Owner owner, std::string_view name, int count, Callback onReady);
/// Empties the pool. Instances that are placed stay where they are.
void unloadAssets(std::string_view name);

} // namespace solvenna::engine
