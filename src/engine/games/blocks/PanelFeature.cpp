/*
 * Ties the display's visibility to the start and end of a bonus game, except on mobile, where only
 * the request for the lobby's button is made.
 */
#include "engine/games/blocks/PanelFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/view_controller/FeaturePanel.h"

namespace solvenna::engine {

void PanelFeature::askForLobbyButton() {
    if (shared().isMobile() && hasAsset(FeaturePanel::CLASS_NAME))
        LobbyDataSender::sendShowFeatureBtn(true);
}

int PanelFeature::ProcessMessage(const Envelope& msg) {
    // Both bonus messages return 1, even on mobile, where nothing changes; others return 0.
    if (!msg.isAnyOf(MessagesVO::START_BONUS, MessagesVO::END_BONUS))
        return 0;
    // The test is also the new state: START_BONUS gives false and hides the display.
    if (!shared().isMobile())
        setVisible(msg.is(MessagesVO::END_BONUS));
    return 1;
}

} // namespace solvenna::engine
