// Waits for the player before a series of respins that was left unfinished goes on.
#pragma once

#include "engine/games/blocks/AbstractFeaturePopup.h"

namespace solvenna::engine {

struct RespinsRestorePopup : AbstractFeaturePopup {
    static constexpr std::string_view CLASS_NAME = "RespinsRestorePopup";
    using AbstractFeaturePopup::AbstractFeaturePopup;
};

} // namespace solvenna::engine
