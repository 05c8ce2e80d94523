// The slot is the game that an engine runs unless it is told otherwise.
#include "engine/Engine.h"
#include "engine/core/CCasinoShared.h"
#include "engine/games/slotgame/MobileSlotTask.h"
#include "engine/games/slotgame/config/MobileSlotConfig.h"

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

} // namespace

Engine::Engine() : Engine(GameFactory{makeSlotConfig, makeSlotTask}) {}

} // namespace solvenna::engine
