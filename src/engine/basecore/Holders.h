// The modules that hold something back, such as a pause or a lock that several features may take at once. Each holder
// counts once however often it asks, its release ends only its own hold, and a holder that has gone holds nothing.
//
//     if (msg.is(PAUSE)) holders_.hold(CModule::sender());
//     if (msg.is(UNPAUSE)) holders_.release(CModule::sender());
//     if (!holders_.any()) go();
#pragma once

#include "engine/basecore/CModule.h"

#include <vector>

namespace solvenna::engine {

class Holders {
public:
    void hold(CModule& holder);
    /// Whether it held: a module that holds nothing releases nothing.
    bool release(const CModule& holder);
    void clear() { holders_.clear(); }
    bool holds(const CModule& holder) const;
    bool any();

private:
    std::vector<Weak<CModule>> holders_;
};

} // namespace solvenna::engine
