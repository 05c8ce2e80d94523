// The base of displays that stand beside the reels, or on a phone in the feature panel. They make way for a bonus game,
// except on a phone, where they have the lobby show the panel's button instead.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"

namespace solvenna::engine {

class PanelFeature : public CSlotBaseController {
public:
    /// Only on a phone, and in a game with a panel: without one the button would do nothing.
    static void askForLobbyButton();

    void init() override { askForLobbyButton(); }
    int ProcessMessage(const Envelope& msg) override;
};

} // namespace solvenna::engine
