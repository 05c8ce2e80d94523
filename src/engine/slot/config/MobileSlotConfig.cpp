/*
 * Adds to the slot configuration the assets listed under the game's res_mobile elements, and finds
 * the running game's configuration for callers. MobileCasinoConfig hands its base a factory that
 * makes a MobileSlotConfig for each game, and the cast in current() depends on that type.
 */
#include "engine/slot/config/MobileSlotConfig.h"

#include "engine/core/CCasinoShared.h"
#include "platform/core/Xml.h"

namespace solvenna::engine {

MobileSlotConfig* MobileSlotConfig::current() {
    return dynamic_cast<MobileSlotConfig*>(shared().CasinoConfig->GetGameConfig());
}

bool MobileSlotConfig::hasSoundList() {
    const MobileSlotConfig* config = current();
    // The null check comes first, so a game with another kind of configuration answers false.
    return config && config->soundListFromFile.exists();
}

MobileSlotConfig::MobileSlotConfig(const Xml& game, const std::string& id) : CSlotGameConfig(game, id) {
    for (const Xml& list : game.children("res_mobile")) {
        for (const Xml& res : list.children("res")) {
            const Value count = res.attribute("count");
            mobileRes.push_back({.url = res.attribute("url").text(), .count = count.truthy() ? count.integer() : 1});
        }
    }
}

void MobileSlotConfig::dispose() {
    CSlotGameConfig::dispose();
    mobileRes.clear();
}

MobileCasinoConfig::MobileCasinoConfig()
    : CCasinoConfig([](const Xml& game, const std::string& id) { return make<MobileSlotConfig>(game, id); }) {}

} // namespace solvenna::engine
