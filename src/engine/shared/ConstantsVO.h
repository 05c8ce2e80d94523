// Constants that the lobby and the engine agree on.
#pragma once

#include "platform/display/Geometry.h"

#include <string_view>

namespace solvenna::engine {

struct ConstantsVO {
    /// The stage height that games are designed for.
    static constexpr double DEFAULT_HEIGHT = 750;
    static constexpr double COINS_WITH_FLOAT_LIMIT = 10;
    /// The bonus id of the lobby's gift of free spins, in every game.
    static constexpr int GIFT_FREESPINS_ID = 10;
    /// Travels with the lock and unlock messages of the lobby's special-win windows.
    static constexpr const char* SPECIAL_WIN = "special";
    static constexpr Point MAX_SIZE{1920, 1080};
};

/// The qualified names that the entry classes go by outside the program.
struct ClassLinksVO {
    static constexpr std::string_view ENGINE = "com.vorbinex.engine.Engine";
    static constexpr std::string_view MESSAGES = "com.vorbinex.engine.shared.MessagesVO";
    static constexpr std::string_view CLIENT = "com.vorbinex.solvenna.Client";
    static constexpr std::string_view SLOTS = "com.vorbinex.solvenna.Slots";
};

} // namespace solvenna::engine
