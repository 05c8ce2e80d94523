#include "platform/core/StateStore.h"

namespace solvenna {

void* StateStore::find(const void* wanted) const {
    for (const Entry& entry : entries_)
        if (entry.key == wanted)
            return entry.value.get();
    return nullptr;
}

void StateStore::clear() {
    while (!entries_.empty()) {
        // Out of the list before it ends, so that its destructor cannot find it.
        Entry entry = std::move(entries_.back());
        entries_.pop_back();
        entry.value.reset();
    }
}

} // namespace solvenna
