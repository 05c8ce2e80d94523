// The root of the lobby: it owns the modules and the bus, ticks the modules, and keeps the registry of entities.
#pragma once

#include "entityengine/Entity.h"
#include "entityengine/Module.h"
#include "platform/core/StateStore.h"
#include "platform/core/Time.h"
#include "platform/display/Container.h"

namespace solvenna::entityengine {

class EntityEngine : public Container {
public:
    EntityEngine();

    /// Appends the module and runs its init() before returning.
    void addModule(Ref<Module> module);

    template <class T, class... Args>
    T& addModule(Args&&... args) {
        const auto module = make<T>(std::forward<Args>(args)...);
        addModule(module);
        return *module;
    }

    /// The first module of that class, or null.
    template <class T>
    T* findModule() const {
        return firstOfClass<T>(modules_);
    }

    /// Throws where findModule() gives null.
    template <class T>
    T& getModule() const {
        if (T* found = findModule<T>())
            return *found;
        throwMissingModule(typeid(T));
    }

    /// False if the module is not in the list.
    bool removeModule(Module& module);

    template <class T>
    bool removeModuleByClass() {
        bool removedAny = false;
        for (T* module : allOfClass<T>(modules_))
            removedAny |= removeModule(*module);
        return removedAny;
    }

    /// In the order in which they were added.
    std::span<const Ref<Module>> modules() const { return modules_; }

    /// This lobby's one value of that type: the place for single instances, which a restart must not carry over.
    template <class T>
    T& state() {
        return state_.get<T>();
    }

    /// One tick. A module's error ends the pass; the next tick starts again from the first module.
    void update();

    /// Removes every module, stops all tweens, and empties the bus and the stage.
    virtual void destroy();

    void addComponent(Component& component);
    void removeComponent(Component& component);
    void addEntity(Entity& entity);
    void removeEntity(Entity& entity);

    template <class T>
    T* getComponent() const {
        return firstOfClass<T>(components_);
    }
    template <class T>
    std::vector<T*> getComponents() const {
        return allOfClass<T>(components_);
    }
    template <class T>
    T* getEntity() const {
        return firstOfClass<T>(entities_);
    }
    template <class T>
    std::vector<T*> getEntities() const {
        return allOfClass<T>(entities_);
    }

    template <class EntityClass, class ComponentClass>
    ComponentClass* getComponentInEntity() const {
        const EntityClass* entity = getEntity<EntityClass>();
        return entity ? entity->template getComponent<ComponentClass>() : nullptr;
    }

    template <class EntityClass, class... ComponentClasses>
    void switchEntComponents(bool on = false) {
        for (EntityClass* entity : getEntities<EntityClass>())
            (entity->template switchComponents<ComponentClasses>(on), ...);
    }

    Signals signals;

protected:
    /// Runs once, when the root has reached the stage.
    virtual void added();

private:
    void removeModules();

    std::vector<Ref<Module>> modules_;
    std::vector<Weak<Component>> components_;
    std::vector<Weak<Entity>> entities_;
    StateStore state_;
    Seconds prevFrameTime_{};
};

} // namespace solvenna::entityengine
