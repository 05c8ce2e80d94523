/*
 * Keeps the handlers of one object in the order they were added and calls those that match an
 * event's kind, type and phase. Cancelling only marks an entry as inactive; `has` and `notify`
 * pass over it, and the next `add` removes it from the list.
 */
#include "platform/display/Listeners.h"

namespace solvenna {

class Listeners::Entry final : public Registration {
public:
    Entry(Owner owner, EventKind eventKind, std::string_view eventType, EventPhase eventPhase,
          EventHandler eventHandler)
        : Registration(owner),
          ownerScope(&owner.scope()),
          kind(eventKind),
          type(eventType),
          phase(eventPhase),
          handler(std::move(eventHandler)) {}

    // Compared by address to find an owner's entries, and not used for anything else here.
    const Scope* ownerScope;
    EventKind kind;
    std::string type;
    EventPhase phase;
    EventHandler handler;
};

Connection Listeners::add(EventKind kind, std::string_view type, EventPhase phase, Owner owner, EventHandler handler) {
    // The list shrinks nowhere else, so `isEmpty` can stay false after everything has been
    // cancelled.
    std::erase_if(entries_, [](const Ref<Entry>& entry) { return !entry->isActive(); });
    return *entries_.emplace_back(make<Entry>(owner, kind, type, phase, std::move(handler)));
}

void Listeners::cancel(Owner owner, std::optional<EventKind> kind, std::string_view type) {
    for (const auto& entry : entries_)
        if (entry->ownerScope == &owner.scope() && (!kind || (entry->kind == *kind && entry->type == type)))
            entry->cancel();
}

bool Listeners::has(EventKind kind) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [kind](const Ref<Entry>& entry) { return entry->kind == kind && entry->isActive(); });
}

void Listeners::notify(const Event& event, EventPhase phase) const {
    // A handler may add listeners and so move the storage of `entries_`; the matches are therefore
    // gathered before the first call.
    std::vector<const Entry*> due;
    for (const auto& entry : entries_)
        if (entry->kind == event.kind && entry->phase == phase && entry->type == event.type)
            due.push_back(entry.get());
    for (const Entry* entry : due)
        if (entry->isActive())
            entry->handler.call(event);
}

} // namespace solvenna
