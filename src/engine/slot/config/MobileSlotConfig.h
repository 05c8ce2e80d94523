// A game's configuration on a phone, where all art comes from a list of assets.
#pragma once

#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/loader/mobile/AssetVO.h"
#include "engine/slot/config/CSlotGameConfig.h"
#include "platform/core/Value.h"

namespace solvenna::engine {

class MobileSlotConfig final : public CSlotGameConfig {
public:
    /// The running game's; null on the desktop.
    static MobileSlotConfig* current();
    /// Whether the running game's sounds all came with its sound list, so that nobody need load their own.
    static bool hasSoundList();

    MobileSlotConfig(const Xml& game, const std::string& id);

    void dispose() override;

    std::vector<AssetVO> mobileRes;
    /// The content of "sounds.json"; absent for a game without one.
    Value soundListFromFile;
};

class MobileCasinoConfig final : public CCasinoConfig {
public:
    MobileCasinoConfig();
};

} // namespace solvenna::engine
