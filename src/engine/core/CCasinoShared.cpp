/*
 * Builds the services that a running game shares, and takes them down in a fixed order: task,
 * server session, sounds, resources and the game's config entry.
 */
#include "engine/core/CCasinoShared.h"

#include "engine/core/CCasinoSounds.h"
#include "engine/core/CCurrentOptions.h"
#include "engine/core/ITask.h"
#include "engine/core/SharedObjectManager.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/config/CTextConfig.h"
#include "engine/core/loader/CBaseResources.h"
#include "engine/core/server/IServerInterface.h"
#include "platform/core/Log.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view STORE_NAME = "vorbinex";

} // namespace

CCasinoShared::CCasinoShared()
    : BaseResources(make<CBaseResources>()),
      CasinoSounds(make<CCasinoSounds>()),
      CasinoConfig(make<CCasinoConfig>()),
      TextConfig(make<CTextConfig>()),
      sharedObjManager(make<SharedObjectManager>(STORE_NAME)) {
    // Made in the body because members are initialized in the order of their declaration, and
    // `Options` is declared before `CasinoSounds`. In the list above, the mixer it needs would
    // still be empty.
    Options = make<CCurrentOptions>(*CasinoSounds);
}

CCasinoShared::~CCasinoShared() = default;

void CCasinoShared::dispose() {
    // The flag is set before any work, so a second call returns at once, even one made from within
    // this teardown.
    if (std::exchange(disposed_, true))
        return;
    logDetail("CCasinoShared Remove()");
    // The task goes first, while the session, mixer and resources that its own cleanup may reach
    // are not yet disposed.
    if (Task) {
        Task->dispose();
        Task->scope().close();
    }
    if (ServerInterface)
        ServerInterface->dispose();
    CasinoSounds->dispose();
    BaseResources->dispose();
    if (IGameConfig* entry = CasinoConfig->GetGameConfig())
        entry->dispose();
    // Dropping the function also releases whatever it has captured.
    CanQuitFunc = nullptr;
}

} // namespace solvenna::engine
