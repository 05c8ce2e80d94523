// One part of an entity's behaviour.
#pragma once

#include "entityengine/EntityEngine.h"

namespace solvenna::entityengine {

// Work is split between two lists: the entity owns the component and drives its init() and
// update(), while the root's registry only lets others find it by class. The owner must therefore
// be registered with a live root before a component is made.
class Component : public Object, public IUpdatable, public IEnableDisable {
public:
    /// Registers with the root. It is Entity::addComponent() that gives it its place in the entity.
    explicit Component(Entity& owner) : entity(owner) { addGlobalComponent(*this); }

    virtual void init() {}
    void update() override {}
    // Only a flag: Entity::update() calls update() on disabled components too, so a subclass that
    // should rest has to check it.
    void enable() override { enabled = true; }
    void disable() override { enabled = false; }
    bool isEnabled() const { return enabled; }

    void send(const Envelope& message, std::string_view group = {}) const { entity->send(message, group); }

    void addGlobalComponent(Component& component) const { entity->engine().addComponent(component); }
    void removeGlobalComponent(Component& component) const { entity->engine().removeComponent(component); }
    template <class T>
    std::vector<T*> getGlobalComponents() const {
        return entity->engine().getComponents<T>();
    }

    template <class T>
    T* getComponent() const {
        return entity->getComponent<T>();
    }
    template <class T>
    std::vector<T*> getComponents() const {
        return entity->getComponents<T>();
    }
    template <class T>
    bool haveComponent() const {
        return entity->haveComponent<T>();
    }

    virtual void remove() {
        scope().close();
        // Leaves the root's registry only; the entity still holds the component.
        removeGlobalComponent(*this);
    }

    // Weak, because the entity owns its components and a strong handle back would keep both alive.
    const Weak<Entity> entity;
    bool enabled = true;
};

} // namespace solvenna::entityengine
