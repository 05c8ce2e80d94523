// What the player looks at until the start has succeeded or failed.
#pragma once

#include "lobby/Framework.h"

namespace solvenna {
class Clip;
}

namespace solvenna::lobby {

class LobbyPreloader : public Module {
public:
    void init() override;
    void remove() override;

private:
    void onMessage(const Envelope& msg);
    void show();

    Ref<Clip> clip_;
};

} // namespace solvenna::lobby
