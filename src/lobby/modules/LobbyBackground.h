// Keeps a picture under the lobby, and drops it while a slot game covers the screen.
#pragma once

#include "lobby/Framework.h"
#include "platform/movie/Clip.h"

namespace solvenna::lobby {

class LobbyBackground : public Module {
public:
    void init() override;
    void remove() override;

private:
    void onMessage(const Envelope& msg);
    void create();
    void drop();

    Ref<Clip> background_;
};

} // namespace solvenna::lobby
