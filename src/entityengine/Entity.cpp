/*
 * Runs an entity's components and children in a fixed order on each tick, and registers the entity
 * with the root for its lifetime. Components and post-updates sit in lists sorted by index.
 */
#include "entityengine/Entity.h"

#include "entityengine/Component.h"
#include "entityengine/GlobalVars.h"

#include <algorithm>

namespace solvenna::entityengine {

namespace {

/// Walks a copy, since the calls may add to the list.
template <class Item>
void callEach(std::vector<Ref<Item>> items, void (Item::*operation)()) {
    // The copied handles also keep an item alive if a call drops it from the list. Items added
    // meanwhile wait for the next walk.
    for (const auto& item : items)
        (*item.*operation)();
}

void callEach(std::vector<Callback> functions) {
    for (const Callback& function : functions)
        function();
}

} // namespace

template <class Item>
void Entity::Ordered<Item>::insert(Item item, int index) {
    // Finds the place after equal indices: adding 0 to {0, 0, 5} gives position 2.
    const auto place = std::upper_bound(indices.begin(), indices.end(), index);
    // Goes first, because inserting into the indices invalidates the iterator that gives the
    // offset.
    items.insert(items.begin() + (place - indices.begin()), std::move(item));
    indices.insert(place, index);
}

Entity::Entity() : engine_(GlobalVars::get().engine) {
    engine().addEntity(*this);
}

void Entity::initComponents() {
    callEach(components_.items, &Component::init);
    callEach(onInitEnd_);
}

void Entity::update() {
    if (!enabled)
        return;
    callEach(components_.items, &Component::update);
    callEach(children_, &Entity::update);
    // Starts only after every child has updated. This entity's own post-updates are left to its
    // owner.
    callEach(children_, &Entity::updatePost);
}

void Entity::updatePost() {
    if (enabled)
        callEach(postUpdates_.items);
}

void Entity::addComponent(Ref<Component> component, int index) {
    components_.insert(std::move(component), index);
}

void Entity::addPostUpdate(Callback function, int index) {
    postUpdates_.insert(std::move(function), index);
}

void Entity::remove() {
    // Needs the link to the root, through which each component unregisters.
    callEach(components_.items, &Component::remove);
    callEach(children_, &Entity::remove);
    scope().close();
    engine().removeEntity(*this);
}

EntityEngine& Entity::engine() const {
    return *engine_;
}

} // namespace solvenna::entityengine
