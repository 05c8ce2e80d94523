/*
 * Drives the lobby from its arrival on the stage to its teardown. Reaching the stage publishes the
 * root in GlobalVars and starts the frame ticks, which update the modules in the order they were
 * added. The module list owns its entries, whereas components and entities are registered weakly
 * and belong to others.
 */
#include "entityengine/EntityEngine.h"

#include "entityengine/Component.h"
#include "entityengine/GlobalVars.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

namespace solvenna::entityengine {

namespace {

template <class List, class T>
bool holds(const List& list, const T& object) {
    return std::find(list.begin(), list.end(), &object) != list.end();
}

template <class T>
void enrol(std::vector<Weak<T>>& registry, T& object, std::string_view kind) {
    // Clears out entries whose objects have died, so the registry does not grow with them.
    std::erase_if(registry, [](const Weak<T>& entry) { return !entry; });
    if (holds(registry, object))
        logLine(concat("Add ", kind, " error: already have"));
    else
        registry.emplace_back(object);
}

std::string nameOf(const Module& module) {
    return typeName(typeid(module));
}

} // namespace

EntityEngine::EntityEngine() {
    on(EventKind::AddedToStage, this, [this] {
        // Ensures that a later return to the stage does not run added() again.
        off(EventKind::AddedToStage, this);
        added();
    });
}

void EntityEngine::added() {
    GlobalVars::get().stage = stage();
    GlobalVars::get().engine = this;
    // Without this the first tick would measure from zero.
    prevFrameTime_ = now();
    onFrameStart(this, [this] { update(); });
}

void EntityEngine::update() {
    // The exchange stores the new time and yields the old one: ticks at 10.00 and 10.02 give 0.02.
    GlobalVars::get().elapsed = now() - std::exchange(prevFrameTime_, now());
    // The size is read anew at each step, so a module added during the pass is updated in the same
    // tick.
    for (std::size_t index = 0; index < modules_.size(); ++index)
        modules_[index]->update();
}

void EntityEngine::addModule(Ref<Module> module) {
    // Listed before init(), so that the module can be found while it starts up.
    modules_.push_back(module);
    module->init();
}

bool EntityEngine::removeModule(Module& module) {
    if (!holds(modules_, module))
        return false;
    module.remove();
    // Its removal may have changed the list.
    if (const auto place = std::find(modules_.begin(), modules_.end(), &module); place != modules_.end())
        modules_.erase(place);
    return true;
}

void EntityEngine::destroy() {
    // Goes first, while the bus and the stage are still there for the modules' own clean-up.
    removeModules();
    killAllTweens();
    signals.removeAll();
    scope().close();
    removeAllChildren();
    if (Stage* screen = stage())
        screen->removeAllChildren();
    logLine("destroy complete");
}

void EntityEngine::removeModules() {
    // A copy, because removing one module may take others out of the list; those are then skipped.
    const auto all = modules_;
    for (std::size_t index = 0; index < all.size(); ++index) {
        Module& module = *all[index];
        if (!holds(modules_, module))
            continue;
        try {
            module.remove();
            logDetail("removed " + nameOf(module) +
                      (index + 1 < all.size() ? "; next " + nameOf(*all[index + 1]) : ""));
        } catch (const std::exception& error) {
            logLine(concat(" Error remove ", error.what()));
            // The failed remove() may have stopped before closing the scope. The remaining modules
            // are still removed.
            module.scope().close();
        }
    }
    modules_.clear();
}

void EntityEngine::addComponent(Component& component) {
    enrol(components_, component, "component");
}

void EntityEngine::removeComponent(Component& component) {
    std::erase(components_, &component);
}

void EntityEngine::addEntity(Entity& entity) {
    enrol(entities_, entity, "entity");
}

void EntityEngine::removeEntity(Entity& entity) {
    std::erase(entities_, &entity);
}

} // namespace solvenna::entityengine
