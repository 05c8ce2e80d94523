// The start-up object: what a host tells the engine about the game to run.
#pragma once

#include "engine/shared/DeviceType.h"
#include "engine/shared/IVersionChecker.h"
#include "platform/core/Object.h"
#include "platform/display/Geometry.h"

#include <optional>
#include <string>

namespace solvenna::engine {

struct StartupParams {
    /// Without one, the checker of an earlier launch stays in force.
    Ref<IVersionChecker> versionChecker{};
    int deviceType = 0;
    /// The address of the game's content folder, ending in "/".
    std::string pathtoengine{};
    /// The configuration file in that folder, without its ending.
    std::string gameconfig{};

    std::string game_id{};
    std::string form_id{};
    std::string base_id{};
    /// The session key.
    std::string key{};

    /// These replace what the configuration says; `login` and `pass` only together.
    std::optional<std::string> login{};
    std::optional<std::string> pass{};
    std::optional<std::string> serverversion{};
    std::optional<std::string> connection_type{};
    std::optional<std::string> server_url{};

    /// On for "true" and when empty.
    std::string IsSound{};
    std::string IsSoundBg{};
    /// On for "true" in any case.
    std::string IsFullScreen{};

    bool isQuessa = false;
    std::optional<int> init_level{};
    /// The bottom right corner of the lobby's top panel, on the stage.
    std::optional<Point> topPanel{};

    /// Free spins to start with: a friend's gift, or else a coupon, which needs both of its values.
    std::optional<std::string> gift_token{};
    std::optional<std::string> free_spins_id{};
    std::optional<int> free_spins_num{};
};

} // namespace solvenna::engine
