// The error that absence and bad input throw. The loop traps it for each event, logs one line and goes on.
#pragma once

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace solvenna {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A type's name as it is written in the source, for error texts.
std::string typeName(const std::type_info& type);

[[noreturn]] void throwOutOfRange(std::string_view what, long long index, std::size_t size);

template <class List>
bool hasIndex(const List& list, long long index) {
    return index >= 0 && static_cast<std::size_t>(index) < std::size(list);
}

/// `list[index]` for an index that came from outside; `what` names the list in the error.
template <class List>
decltype(auto) at(List& list, long long index, std::string_view what) {
    if (!hasIndex(list, index))
        throwOutOfRange(what, index, std::size(list));
    return list[static_cast<std::size_t>(index)];
}

/// A list's size as an int, the type that reels, rows and lines are counted in.
template <class List>
int countOf(const List& list) {
    return static_cast<int>(std::size(list));
}

} // namespace solvenna
