#include "lobby/iocomm/payment/PaymentWall.h"

#include "entityengine/EntityEngine.h"
#include "entityengine/GlobalVars.h"

namespace solvenna::lobby {

PaymentWall& PaymentWall::getInstance() {
    return entityengine::GlobalVars::get().engine->state<PaymentWall>();
}

} // namespace solvenna::lobby
