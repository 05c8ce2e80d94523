// The base of the lobby's objects that do not draw. Make them with make<T>().
#pragma once

#include "entityengine/BusClient.h"

namespace solvenna::entityengine {

class BaseObject : public Object, public BusClient {
public:
    BaseObject() : BusClient(scope()) {}
};

} // namespace solvenna::entityengine
