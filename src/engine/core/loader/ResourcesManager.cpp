/*
 * Finds art by name along one of two routes. In a running web game a name is a class in a movie
 * library; everywhere else it is a pool in AssetManager, and the library is ignored. The free
 * functions pass the main movie as the library, and the throwing ones wrap the finding ones in
 * `required`. Reserving and unloading act on pools only.
 */
#include "engine/core/loader/ResourcesManager.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/CBaseResources.h"
#include "engine/core/loader/mobile/AssetManager.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

/// The lobby uses assets too, while no game runs.
bool usesClasses() {
    // Without a game state, as in the lobby, this is false, and names go to the pools.
    const auto* game = findGameState<CCasinoShared>();
    return game && game->isWeb();
}

ResourcesManager::Library mainLibrary() {
    return usesClasses() ? ResourcesManager::Library(shared().BaseResources->BaseRes) : nullptr;
}

Ref<Clip> fromClass(std::string_view name, const ResourcesManager::Library& library) {
    return library ? library->create(name) : nullptr;
}

AssetLoader* poolOf(std::string_view name) {
    return usesClasses() ? nullptr : AssetManager::getAsset(name);
}

// The message tells a missing instance from an unknown name: "there is no instance 3 of the asset
// "Spark"" when Spark is registered, and "there is no asset "Spark"" when it is not.
Clip& required(Clip* clip, std::string_view what, std::string_view name) {
    if (!clip)
        throw Error(concat("there is no ", hasAsset(name) ? what : "asset", " \"", name, "\""));
    return *clip;
}

} // namespace

bool ResourcesManager::isExist(std::string_view name, const Library& library) {
    return usesClasses() ? library && library->hasClass(name) : poolOf(name) != nullptr;
}

Ref<Clip> ResourcesManager::getRes(std::string_view name, const Library& library, int instance) {
    if (const AssetLoader* pool = poolOf(name))
        return instance == SPARE ? pool->getSpareContent() : pool->getContent(instance);
    return usesClasses() ? fromClass(name, library) : nullptr;
}

Ref<Clip> ResourcesManager::getResClone(std::string_view name, const Library& library) {
    AssetLoader* pool = poolOf(name);
    return pool ? pool->getClone() : getRes(name, library);
}

Ref<Clip> ResourcesManager::getNewRes(std::string_view name, const Library& library) {
    const AssetLoader* pool = poolOf(name);
    return pool ? pool->newInstance() : getRes(name, library);
}

// "art/v1.2/Spark.big.swf" gives "Spark.big". The folder goes first, so that a dot in it can't be
// taken for the start of the ending; a name without a dot stays whole.
std::string ResourcesManager::createAssetName(std::string_view url) {
    if (const auto slash = url.rfind('/'); slash != std::string_view::npos)
        url.remove_prefix(slash + 1);
    return std::string(url.substr(0, url.rfind('.')));
}

bool hasAsset(std::string_view name) {
    return ResourcesManager::isExist(name, mainLibrary());
}

Clip* findAsset(std::string_view name, int instance) {
    return ResourcesManager::getRes(name, mainLibrary(), instance).get();
}

Clip& asset(std::string_view name, int instance) {
    return required(findAsset(name, instance), concat("instance ", instance, " of the asset"), name);
}

Clip* findSpareAsset(std::string_view name) {
    return findAsset(name, ResourcesManager::SPARE);
}

Clip& spareAsset(std::string_view name) {
    return required(findSpareAsset(name), "spare instance of the asset", name);
}

Clip* findAssetClone(std::string_view name) {
    return ResourcesManager::getResClone(name, mainLibrary()).get();
}

Clip& assetClone(std::string_view name) {
    return required(findAssetClone(name), "clone of the asset", name);
}

Clip* findNewAsset(std::string_view name) {
    return ResourcesManager::getNewRes(name, mainLibrary()).get();
}

void reserveAssets(Owner owner, std::string_view name, int count, Callback onReady) {
    AssetLoader* pool = poolOf(name);
    if (!pool || pool->instanceCount() >= count) {
        if (onReady)
            onReady();
        return;
    }
    pool->onSettled(owner, std::move(onReady));
    // A larger count already asked for is kept: with 2 instances made and 5 wanted, a request for
    // 3 leaves 5. While the file is still loading, reloadContent does nothing, and the pool is
    // filled to the raised count once the movie has been read.
    pool->assetVO().count = std::max(pool->assetVO().count, count);
    pool->reloadContent();
}

void reloadAssets(Owner owner, std::string_view name, int count, Callback onReady) {
    // Unloading sets the wanted count to 0, which lets a pool shrink: 5 instances reloaded with 2
    // end as 2, where reserveAssets alone would keep 5.
    unloadAssets(name);
    reserveAssets(owner, name, count, std::move(onReady));
}

void unloadAssets(std::string_view name) {
    if (AssetLoader* pool = poolOf(name))
        pool->unloadContent();
}

} // namespace solvenna::engine
