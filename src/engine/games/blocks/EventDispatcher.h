// A private channel of named events between a feature and its parts.
#pragma once

#include "platform/core/Signal.h"
#include "platform/core/Time.h"

#include <string>

namespace solvenna::engine {

class EventDispatcher : public Object {
public:
    Connection on(std::string_view type, Owner owner, Callback listener) {
        return events_.connect(owner, [wanted = std::string(type), listener](std::string_view sent) {
            if (sent == wanted)
                listener();
        });
    }

    /// The listeners run at once.
    void dispatchEvent(std::string_view type) const { events_.emit(type); }
    void removeAllListeners() { events_.disconnectAll(); }

private:
    Signal<std::string_view> events_;
};

} // namespace solvenna::engine
