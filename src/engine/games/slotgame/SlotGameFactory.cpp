/*
 * Hands the engine two makers, for the configuration and for the task. Each asks `isWeb()` when it
 * is called, not when the factory is built, so the answer must be settled by then and the same for
 * both.
 */
#include "engine/games/slotgame/SlotGameFactory.h"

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

GameFactory slotGameFactory() {
    return {makeSlotConfig, makeSlotTask};
}

} // namespace solvenna::engine
