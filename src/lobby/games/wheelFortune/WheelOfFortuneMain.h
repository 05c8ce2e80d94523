// The wheel of fortune.
#pragma once

#include "lobby/components_main/game_window/ClipGame.h"

namespace solvenna::lobby {

class WheelOfFortuneMain : public ClipGame {
public:
    void receive(std::string_view /*msg*/, const Value& /*data*/) override {}
};

} // namespace solvenna::lobby
