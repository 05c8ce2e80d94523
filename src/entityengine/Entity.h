// The framework's finer layer: entities that own ordered components. The root only registers them; an entity is
// updated by whoever owns it.
#pragma once

#include "entityengine/ByClass.h"
#include "entityengine/Interfaces.h"
#include "entityengine/Signals.h"
#include "platform/core/Time.h"

namespace solvenna::entityengine {

class Component;
class EntityEngine;

class Entity : public Object, public IUpdatable, public IEnableDisable {
public:
    /// Registers with the current root.
    Entity();

    /// Runs each component's init(), then the functions of addOnInitEnd().
    void initComponents();
    /// The components, then the children, then the children's post-updates.
    void update() override;
    void updatePost();
    void enable() override { enabled = true; }
    void disable() override { enabled = false; }

    /// A lower index runs earlier; equal ones run in the order in which they were added.
    void addComponent(Ref<Component> component, int index = 0);
    void addPostUpdate(Callback function, int index = 0);
    void addOnInitEnd(Callback function) { onInitEnd_.push_back(std::move(function)); }
    void addChildEntity(Ref<Entity> child) { children_.push_back(std::move(child)); }
    const std::vector<Ref<Entity>>& getChildEntities() const { return children_; }

    void send(const Envelope& message, std::string_view group = {}) { signals.dispatch(message, group); }

    template <class T>
    T* getComponent() const {
        return firstOfClass<T>(components_.items);
    }
    template <class T>
    std::vector<T*> getComponents() const {
        return allOfClass<T>(components_.items);
    }
    template <class T>
    bool haveComponent() const {
        return getComponent<T>() != nullptr;
    }

    template <class T>
    void switchComponents(bool on) {
        for (T* component : getComponents<T>())
            on ? component->enable() : component->disable();
    }
    template <class T>
    void enableComponentsByClass() {
        switchComponents<T>(true);
    }
    template <class T>
    void disableComponentsByClass() {
        switchComponents<T>(false);
    }
    /// Without classes, every component.
    template <class First = Component, class... Others>
    void disableComponents() {
        disableComponentsByClass<First>();
        (disableComponentsByClass<Others>(), ...);
    }

    /// Takes the components, the children and the entity itself out of the root's registry.
    virtual void remove();

    EntityEngine& engine() const;

    bool enabled = true;
    /// The entity's own bus.
    Signals signals;

private:
    template <class Item>
    struct Ordered {
        void insert(Item item, int index);

        std::vector<Item> items;
        std::vector<int> indices;
    };

    Weak<EntityEngine> engine_;
    Ordered<Ref<Component>> components_;
    Ordered<Callback> postUpdates_;
    std::vector<Callback> onInitEnd_;
    std::vector<Ref<Entity>> children_;
};

} // namespace solvenna::entityengine
