// The modules that hold something back, such as a pause or a lock that several features may take at once. Each holder
// counts once however often it asks, its release ends only its own hold, and a hold ends with its holder's scope.
//
//     if (msg.is(PAUSE)) holders_.hold(CModule::sender());
//     if (msg.is(UNPAUSE)) holders_.release(CModule::sender());
//     if (!holders_.any()) go();
#pragma once

#include "engine/basecore/CModule.h"
#include "platform/core/Connection.h"

#include <vector>

namespace solvenna::engine {

class Holders {
public:
    void hold(CModule& holder);
    /// Whether it held: a module that holds nothing releases nothing.
    bool release(const CModule& holder);
    void clear() { holds_.clear(); }
    bool holds(const CModule& holder) const;
    bool any();

private:
    /// Registered in the holder's scope, so that it is active just as long as the holder is there to release it.
    class Hold;
    struct Entry {
        const CModule* holder;
        Ref<Hold> hold;
    };

    void forgetEnded();

    std::vector<Entry> holds_;
};

} // namespace solvenna::engine
