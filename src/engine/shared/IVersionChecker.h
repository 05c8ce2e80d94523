// The host's say in which address a content file is requested under.
#pragma once

#include "platform/core/Object.h"

#include <string>

namespace solvenna::engine {

class IVersionChecker : public Object {
public:
    virtual std::string check(const std::string& name) = 0;
};

} // namespace solvenna::engine
