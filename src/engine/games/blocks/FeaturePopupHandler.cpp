/*
 * Finds the clip for a new pop-up, and takes down the open one together with its event channel.
 */
#include "engine/games/blocks/FeaturePopupHandler.h"

#include "engine/core/loader/ResourcesManager.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

Clip* FeaturePopupHandler::findPopupClip(std::string_view className) {
    Clip* clip = findAsset(className);
    if (!clip)
        logLine(concat("[ERROR] ", className, " class doesn't have CLASS_NAME constant or graphics doesn't exist"));
    return clip;
}

void FeaturePopupHandler::removePopup() {
    // Emptied first, so that a nested call returns at once.
    const Ref<AbstractFeaturePopup> popup = std::exchange(_popup, {});
    if (!popup)
        return;
    popup->onRemove();
    popup->RemoveSelf();
    // A fresh channel is in place before the old one loses its listeners.
    std::exchange(_eventDispatcher, make<EventDispatcher>())->removeAllListeners();
}

} // namespace solvenna::engine
