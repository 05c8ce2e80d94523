// Puts the game grid and the bottom panel back when a game closes; they remove themselves while one runs.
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
