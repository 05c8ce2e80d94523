// The little that the engine remembers from one run to the next, such as the HUD's colour.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Value.h"

namespace solvenna {
class Store;
}

namespace solvenna::engine {

class SharedObjectManager final : public Object {
public:
    explicit SharedObjectManager(std::string_view storeName);

    /// The running game's.
    static SharedObjectManager& getInstance();

    /// Absent for a key that was never set.
    Value getData(std::string_view key) const;
    /// Saves at once.
    void setData(std::string_view key, Value value);
    /// A disk that refuses is logged: play goes on, and the value holds until the application ends.
    void save();

private:
    Store& store_;
};

} // namespace solvenna::engine
