// One value of each type, made on first use and ended with the store. This is where class-level values live, so that
// they belong to a game, a lobby or the runtime and never to the process.
#pragma once

#include "platform/core/Object.h"

#include <memory>
#include <vector>

namespace solvenna {

class StateStore {
public:
    StateStore() = default;
    StateStore(const StateStore&) = delete;
    StateStore& operator=(const StateStore&) = delete;
    ~StateStore() { clear(); }

    template <class T>
    T& get() {
        if (T* known = find<T>())
            return *known;
        Value value(new T(), [](void* ended) { delete static_cast<T*>(ended); });
        T& made = *static_cast<T*>(value.get());
        entries_.push_back({&key<T>, std::move(value)});
        return made;
    }

    /// Null if it was never asked for or has ended. Destructors use this, so as not to bring a value back.
    template <class T>
    T* find() const {
        return static_cast<T*>(find(&key<T>));
    }

    /// Ends the values, the newest first.
    void clear();

private:
    using Value = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        const void* key;
        Value value;
    };

    template <class T>
    static inline char key = 0;

    void* find(const void* wanted) const;

    std::vector<Entry> entries_;
};

} // namespace solvenna
