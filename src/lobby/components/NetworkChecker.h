// Watches whether the brand's probe address can be reached, for as long as it lives.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace solvenna::lobby {

class NetworkChecker : public Object {
public:
    explicit NetworkChecker(Callback onUnreachable);

    void remove() { scope().close(); }
};

} // namespace solvenna::lobby
