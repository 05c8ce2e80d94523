// The bottom panel ends when a game starts, and the grid may have fallen behind the game list or the promotions by the
// time the game ends. This makes new ones for the way back.
#pragma once

#include "lobby/Framework.h"

namespace solvenna::lobby {

class ModulesFactory : public Module {
public:
    void init() override;

private:
    void onMessage(const Envelope& msg);
    void restoreModules() const;

    int currentPage_ = 0;
};

} // namespace solvenna::lobby
