/*
 * Calls back on every report that the address is unreachable and merely logs the others; the watch
 * belongs to this object's scope, so closing that ends it.
 */
#include "lobby/components/NetworkChecker.h"

#include "lobby/Brand.h"
#include "platform/core/Runtime.h"
#include "platform/net/Network.h"

namespace solvenna::lobby {

NetworkChecker::NetworkChecker(Callback onUnreachable) {
    runtime().network().watchReachability(this, Brand::current().probeAddress, [onUnreachable](bool reachable) {
        if (reachable)
            logLine("You have an internet connection, all is good");
        else
            onUnreachable();
    });
}

} // namespace solvenna::lobby
