/*
 * Builds the texts that errors show for types and bad indexes.
 */
#include "platform/core/Error.h"

#include <cstdlib>
#include <cxxabi.h>
#include <fmt/core.h>
#include <memory>

namespace solvenna {

std::string typeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence free as the deleter. On failure it is
    // null and the raw name serves.
    const std::unique_ptr<char, void (*)(void*)> readable{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free};
    return readable ? readable.get() : type.name();
}

void throwOutOfRange(std::string_view what, long long index, std::size_t size) {
    throw Error(fmt::format("{} has no entry {}: it holds {}", what, index, size));
}

} // namespace solvenna
