// The base of the lobby's objects that draw: windows, tiles, the game window.
#pragma once

#include "entityengine/BusClient.h"
#include "platform/display/Container.h"

namespace solvenna::entityengine {

/// remove() leaves the bus, not the display tree.
class BaseDisplayObject : public Container, public BusClient {
public:
    BaseDisplayObject() : BusClient(scope()) {}

    using BusClient::dispatch;
    using Container::dispatch;
};

} // namespace solvenna::entityengine
