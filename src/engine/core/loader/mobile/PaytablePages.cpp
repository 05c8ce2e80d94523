/*
 * Calls `show` straight away, with null while the page has no instance, and once more when a load
 * under way ends, with null again if it failed.
 */
#include "engine/shared/PaytablePages.h"

#include "engine/core/loader/mobile/AssetManager.h"

namespace solvenna::engine {

Connection showPaytablePage(const std::string& name, std::string_view url, Owner owner,
                            std::function<void(Clip* page)> show) {
    Ref<AssetLoader> asset = AssetManager::getAsset(name);
    if (!asset) {
        asset = make<AssetLoader>();
        // This registers the asset under the file name in `url`, so a later call finds it only if
        // `name` is the same.
        asset->load({.url = std::string(url)});
    }
    show(asset->getContent());
    if (!asset->isLoading())
        return {};
    return asset->onSettled(owner, [show = std::move(show), &loader = *asset] { show(loader.getContent()); });
}

} // namespace solvenna::engine
