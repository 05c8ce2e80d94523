// The grid and the bottom panel end when a game starts. This makes new ones for the way back.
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
