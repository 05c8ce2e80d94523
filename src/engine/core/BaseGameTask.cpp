/*
 * Keeps one current overlay in the runtime's state and ties the problem callbacks of each
 * processed connection to it. The callbacks look the overlay up when they run, so connections that
 * were registered earlier act on the newest one too. The switch is tested only in
 * `processConnection`: turning it off later leaves the overlay and callbacks that are already in
 * place.
 */
#include "engine/core/BaseGameTask.h"

#include "engine/basecore/CModuleManager.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/components/MessageConnectionProblems.h"
#include "engine/core/loader/CBaseResources.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/core/net/CasinoConnection.h"
#include "platform/core/Runtime.h"

namespace solvenna::engine {

namespace {

struct OverlayState {
    bool needed = true;
    // Weak, so this state does not keep the overlay alive; once it is gone, showing and hiding do
    // nothing.
    Weak<MessageConnectionProblems> current;
};

OverlayState& overlay() {
    return runtime().state<OverlayState>();
}

void showOverlay() {
    if (overlay().current)
        overlay().current->show();
}

void hideOverlay() {
    if (overlay().current)
        overlay().current->hide();
}

} // namespace

void BaseGameTask::processConnection(CModuleManager& moduleManager, CasinoBinConnection& connection) {
    if (!overlay().needed)
        return;
    // Nobody would hide the one before once it has been replaced.
    hideOverlay();
    overlay().current = moduleManager.Add<MessageConnectionProblems>(
        ResourcesManager::getNewRes("ConnectionProblems", shared().BaseResources->Skin));
    connection.addOnConnectionProblemsCallback(showOverlay, hideOverlay);
}

void BaseGameTask::needToAddConnProblems(bool needed) {
    overlay().needed = needed;
}

} // namespace solvenna::engine
