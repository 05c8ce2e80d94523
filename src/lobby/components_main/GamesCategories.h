// The game grid.
#pragma once

#include "lobby/Framework.h"

namespace solvenna::lobby {

class GamesCategories : public Module {
public:
    void postInit() {}
    void setPage(int /*page*/, bool /*now*/) {}
};

} // namespace solvenna::lobby
