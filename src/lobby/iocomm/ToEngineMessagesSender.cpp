#include "lobby/iocomm/ToEngineMessagesSender.h"

#include "entityengine/EntityEngine.h"
#include "entityengine/GlobalVars.h"

namespace solvenna::lobby {

ToEngineMessagesSender& ToEngineMessagesSender::getInstance() {
    return entityengine::GlobalVars::get().engine->state<ToEngineMessagesSender>();
}

} // namespace solvenna::lobby
