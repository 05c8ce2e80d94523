#include "platform/core/StateStore.h"

namespace solvenna {

void* StateStore::find(const void* wanted) const {
    for (const Entry& entry : entries_)
        if (entry.key == wanted)
            return entry.value;
    return nullptr;
}

void StateStore::clear() {
    while (!entries_.empty()) {
        const Entry entry = entries_.back();
        entries_.pop_back();
        entry.destroy(entry.value);
    }
}

} // namespace solvenna
