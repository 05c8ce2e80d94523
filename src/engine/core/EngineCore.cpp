/*
 * Routes errors to whatever can pass them on. ReportError logs the text first, and without a live
 * game it stops there. A task, if there is one, takes over the report; otherwise FastQuit is
 * called on an existing connection and the lobby is told directly.
 */
#include "engine/core/EngineCore.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/ITask.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/core/window/ILConnection.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace solvenna::engine {

EngineCore::State& EngineCore::state() {
    return runtime().state<State>();
}

void EngineCore::ReportError(const std::string& text) {
    logLine(text);
    const CCasinoShared* game = findGameState<CCasinoShared>();
    if (!game || game->isDisposed())
        return;
    if (game->Task) {
        game->Task->ReportError(text);
        // Keeps the error from being reported a second time by the steps below.
        return;
    }
    if (game->LConnection)
        game->LConnection->FastQuit();
    LobbyDataSender::sendUpError(text);
}

void EngineCore::ReportFileError(const std::string& address) {
    // Goes out before ReportError, which may end in FastQuit on the connection.
    LobbyDataSender::sendUpFileError(address);
    ReportError("file " + address + " unable to load");
}

void EngineCore::debugOut(const std::string& text) {
    if (state().DEBUG)
        logDetail(text);
}

} // namespace solvenna::engine
