/*
 * Finds the application's art classes by trimmed name and keeps loaded clips in one pool per name.
 * A pool works as a stack: addResource pushes a clip and getResourceInstance pops the newest.
 * Adding a clip also sets up the relay of its pointer events to the stage, and popping it leaves
 * that relay in place.
 */
#include "lobby/components_main/ResourcesManager.h"

#include "lobby/def/SignalsDef.h"
#include "lobby/utils/FormatString.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"

namespace solvenna::lobby {

namespace {

constexpr EventKind RELAYED_EVENTS[] = {EventKind::PointerUp, EventKind::PointerDown, EventKind::PointerMove};

void relayToStage(const Event& event) {
    // The stage gets a fresh event that carries only these five fields of the original.
    runtime().stage().dispatch(Event{.kind = event.kind,
                                     .bubbles = event.bubbles,
                                     .stagePosition = event.stagePosition,
                                     .buttonDown = event.buttonDown,
                                     .wheelDelta = event.wheelDelta});
}

} // namespace

void ResourcesManager::remove() {
    resources_.clear();
    Module::remove();
}

bool ResourcesManager::hasClass(std::string_view className) {
    return LobbyArt::find(FormatString::trim(className)).has_value();
}

std::optional<ArtClass> ResourcesManager::getClass(std::string_view className) {
    auto art = LobbyArt::find(FormatString::trim(className));
    if (!art)
        logLine(concat("No definition found for: ", className));
    return art;
}

Ref<Clip> ResourcesManager::getClassInstance(std::string_view className) {
    return LobbyArt::create(FormatString::trim(className));
}

Ref<Clip> ResourcesManager::getMovieOrTemp(std::string_view className) {
    // The check comes first because getClassInstance throws for an unknown name.
    return hasClass(className) ? getClassInstance(className) : make<Clip>();
}

void ResourcesManager::addResource(const std::string& resName, Ref<Clip> resObject) {
    resources_[resName].push_back(resObject);
    // The clip is already in its pool when the signal goes out, so a listener that reacts at once
    // can find it.
    dispatch(SignalsDef::RESOURCES_UPDATED);
    fixEvents(*resObject);
}

// An empty list of names gives true. A name whose clips have all been taken counts as missing,
// although its key stays in the map.
bool ResourcesManager::hasResources(const std::vector<std::string>& names) const {
    return std::all_of(names.begin(), names.end(), [this](const std::string& name) {
        return resources_.contains(name) && !resources_.at(name).empty();
    });
}

Ref<Clip> ResourcesManager::getResourceInstance(const std::string& resourceName) {
    // An unknown name gets an empty pool here, which is why hasResources tests for more than the
    // key.
    auto& pool = resources_[resourceName];
    if (pool.empty())
        return {};
    const Ref<Clip> newest = pool.back();
    pool.pop_back();
    return newest;
}

void ResourcesManager::removeResourceInstance(const std::string& resourceName, const Clip& instance) {
    // Compares addresses, so other clips in the same pool stay.
    std::erase(resources_[resourceName], &instance);
}

void ResourcesManager::fixEvents(DisplayObject& resObject) {
    // Dropping the manager's earlier handlers first keeps a clip that is added twice from relaying
    // each event twice.
    fixEventsRemove(resObject);
    for (const EventKind kind : RELAYED_EVENTS)
        resObject.on(kind, this, relayToStage);
}

void ResourcesManager::fixEventsRemove(DisplayObject& resObject) {
    resObject.off(this);
}

} // namespace solvenna::lobby
