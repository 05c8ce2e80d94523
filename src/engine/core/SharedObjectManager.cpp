/*
 * Reads and writes values in a named store, held by reference, so the store has to outlive this
 * object. Setting a value changes the store first and saves second, so a failed save leaves the
 * new value readable. A failure of type Error is logged and goes no further.
 */
#include "engine/core/SharedObjectManager.h"

#include "engine/core/CCasinoShared.h"
#include "platform/core/Runtime.h"
#include "platform/storage/Stores.h"

namespace solvenna::engine {

SharedObjectManager::SharedObjectManager(std::string_view storeName) : store_(runtime().stores().open(storeName)) {}

SharedObjectManager& SharedObjectManager::getInstance() {
    return *shared().sharedObjManager;
}

Value SharedObjectManager::getData(std::string_view key) const {
    return store_.get(key);
}

void SharedObjectManager::setData(std::string_view key, Value value) {
    store_.set(key, std::move(value));
    save();
}

void SharedObjectManager::save() {
    try {
        store_.save();
    } catch (const Error& error) {
        logLine(error.what());
    }
}

} // namespace solvenna::engine
