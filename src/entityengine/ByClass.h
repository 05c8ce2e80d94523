// Lookups by class in a list of handles. An object of a derived class counts too.
#pragma once

#include <vector>

namespace solvenna::entityengine {

template <class T, class List>
T* firstOfClass(const List& handles) {
    for (const auto& handle : handles)
        if (T* found = handle.template as<T>())
            return found;
    return nullptr;
}

template <class T, class List>
std::vector<T*> allOfClass(const List& handles) {
    std::vector<T*> all;
    for (const auto& handle : handles)
        if (T* found = handle.template as<T>())
            all.push_back(found);
    return all;
}

} // namespace solvenna::entityengine
