// The slot game as the engine starts it: the desktop or the mobile configuration and task, by the device type. It is
// the kind of game that the program is linked with, and is linked with the games.
#include "engine/core/CCasinoShared.h"
#include "engine/core/GameFactory.h"
#include "engine/slot/MobileSlotTask.h"
#include "engine/slot/config/MobileSlotConfig.h"

namespace solvenna::engine {

namespace {

Ref<CCasinoConfig> makeSlotConfig() {
    if (!shared().isWeb())
        return make<MobileCasinoConfig>();
    return make<CCasinoConfig>([](const Xml& game, const std::string& id) { return make<CSlotGameConfig>(game, id); });
}

Ref<ITask> makeSlotTask(CModuleManager& manager) {
    if (!shared().isWeb())
        return make<MobileSlotTask>(manager);
    return make<SlotGameTask>(manager);
}

const GameFactory::Linked slotGame([] { return GameFactory{makeSlotConfig, makeSlotTask}; });

} // namespace

} // namespace solvenna::engine
