// The listeners of one display object. One added during an event waits for the next; one cancelled during it is not
// called any more.
#pragma once

#include "platform/core/Connection.h"
#include "platform/display/Event.h"

#include <optional>
#include <string_view>
#include <vector>

namespace solvenna {

class Listeners {
public:
    /// `type` is empty unless the kind is Named.
    Connection add(EventKind kind, std::string_view type, EventPhase phase, Owner owner, EventHandler handler);
    /// Without a kind, all of the owner's.
    void cancel(Owner owner, std::optional<EventKind> kind, std::string_view type);
    [[nodiscard]] bool has(EventKind kind) const;
    /// Holds no entry, not even a cancelled one, whose handler might keep something alive.
    [[nodiscard]] bool isEmpty() const { return entries_.empty(); }
    void notify(const Event& event, EventPhase phase) const;

private:
    class Entry;

    std::vector<Ref<Entry>> entries_;
};

} // namespace solvenna
