#include "lobby/iocomm/payment/Payment.h"

#include "entityengine/EntityEngine.h"
#include "entityengine/GlobalVars.h"

namespace solvenna::lobby {

Payment& Payment::getInstance() {
    return entityengine::GlobalVars::get().engine->state<Payment>();
}

} // namespace solvenna::lobby
