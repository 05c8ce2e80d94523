// Finds what answers a request: a file, the social network, or a handler of the lobby or game server.
#pragma once

#include "devserver/Server.h"

namespace solvenna::devserver {

class World;

Reply dispatch(World& world, const Request& request);

} // namespace solvenna::devserver
