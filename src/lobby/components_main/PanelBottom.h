// The bottom panel.
#pragma once

#include "lobby/Framework.h"

namespace solvenna::lobby {

class PanelBottom : public Module {
public:
    void postInit() {}
};

} // namespace solvenna::lobby
