/*
 * Runs one lobby from its arrival on the stage to its replacement. added() adds the modules that
 * the texts depend on, and startLobby() adds the others once the texts have loaded. The lobby
 * stays hidden until reveal() finds the stage ready. On LOBBY_RESTART two timers follow: one
 * destroys this entry, the other puts a new one on the stage.
 */
#include "lobby/Slots.h"

#include "entityengine/modules/Config.h"
#include "lobby/Brand.h"
#include "lobby/LobbyArt.h"
#include "lobby/components_main/GamesCategories.h"
#include "lobby/components_main/JackpotModule.h"
#include "lobby/components_main/LobbyResize.h"
#include "lobby/components_main/PanelBottom.h"
#include "lobby/components_main/PanelTop.h"
#include "lobby/components_main/ResourcesManager.h"
#include "lobby/components_main/SOManager.h"
#include "lobby/def/MsgDef.h"
#include "lobby/iocomm/ErrorsLogger.h"
#include "lobby/iocomm/FacebookManager.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/logic/InitTimeoutChecker.h"
#include "lobby/logic/LobbyInitLogic.h"
#include "lobby/modules/AdjustModule.h"
#include "lobby/modules/CouponsRedeemer.h"
#include "lobby/modules/LobbyBackground.h"
#include "lobby/modules/ModulesFactory.h"
#include "lobby/modules/ResourcesLoader.h"
#include "lobby/modules/TutorialSlotGame.h"
#include "lobby/modules/VersionDisplay.h"
#include "lobby/modules/WakeLock.h"
#include "lobby/preloader/LobbyPreloader.h"
#include "lobby/sharedinfo/BadgesInfo.h"
#include "lobby/sharedinfo/GamesInfo.h"
#include "lobby/sharedinfo/GiftsInfo.h"
#include "lobby/sharedinfo/NetInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/sounds/SoundsManager.h"
#include "lobby/utils/ClientUtils.h"
#include "lobby/views/LobbyView.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Loop.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace solvenna::lobby {

namespace {

// Both delays count from the restart, so the new entry comes about 400 ms after the old one is
// destroyed. NEW_ENTRY_DELAY must stay the larger, or two lobbies would overlap.
constexpr Milliseconds DESTROY_DELAY = 100ms;
constexpr Milliseconds NEW_ENTRY_DELAY = 500ms;

// Held weakly, so this does not keep a destroyed lobby alive.
struct LatestEntry {
    Weak<Slots> entry;
};

} // namespace

Slots::Slots() {
    setName("lobby");
    runtime().state<LatestEntry>().entry = this;
}

Slots& Slots::getInstance() {
    return *runtime().state<LatestEntry>().entry;
}

bool Slots::getSounds() {
    return !SoundsManager::Mute();
}

bool Slots::getSoundsBg() {
    return !SoundsManager::MuteBg();
}

// UserInfo is added in startLobby(), so there is none to ask before the texts have loaded.
int Slots::getFriendsNum() const {
    return getModule<UserInfo>().NumOfFriends;
}

int Slots::getLevel() const {
    return getModule<UserInfo>().Level();
}

void Slots::added() {
    EntityEngine::added();
    logDetail(concat("stage.numChildren: ", stage()->numChildren()));
    // A default: Config, added below, sets the quality again if its document names one.
    stage()->setQuality(StageQuality::Low);

    // Before the first frame, which would otherwise read the movies that the lobby and its windows are made from.
    LobbyArt::readAhead();
    addModule<entityengine::Config>(Brand::current().configuration);
    const NetInfo& netInfo = addModule<NetInfo>();
    SOManager& settings = addModule<SOManager>();

    // NetInfo supplies the folder and SOManager the language, so both must be added before the
    // texts are loaded.
    const File textFolder = runtime().files().application() / netInfo.localStatic;
    LocaleManager::load(
        this, textFolder.url() + "/", [this] { startLobby(); }, settings.getLangId());
}

// Each module's init() may look up only the modules above it.
void Slots::startLobby() {
    // The lobby shows once its art is rasterised, so that its first frame only copies.
    setVisible(false);
    revealing_ = onFrameStart(this, [this] { reveal(); });
    addModule<UserInfo>();
    addModule<GamesInfo>();
    addModule<BadgesInfo>();
    addModule<ErrorsLogger>();
    addModule<LobbyView>();
    addModule<LobbyPreloader>();
    addModule<LobbyBackground>();
    addModule<ResourcesManager>();
    addModule<ResourcesLoader>();
    addModule<SoundsManager>();
    addModule<ServerConnManager>();
    addModule<PanelTop>();
    addModule<JackpotModule>();
    addModule<GamesCategories>();
    addModule<PanelBottom>();
    addModule<WindowsClientManager>();
    addModule<FacebookManager>();
    addModule<LobbyResize>();
    addModule<GiftsInfo>();
    addModule<LobbyInitLogic>();
    addModule<ModulesFactory>();
    addModule<InitTimeoutChecker>();
    addModule<CouponsRedeemer>();
    addModule<WakeLock>();
    addModule<TutorialSlotGame>();
    addModule<AdjustModule>();
    addModule<VersionDisplay>();

    // Sent after the last addModule(), so listeners that the modules registered in init() hear it.
    send(MsgDef::LOBBY_INIT_STARTED);
    // Registered after the modules, so listeners from their init() hear LOBBY_RESTART before
    // restart() runs.
    signals.add(this, [this](const Envelope& msg) {
        if (msg.is(MsgDef::LOBBY_RESTART))
            restart();
    });
}

// Called at the start of each frame. The first call raises framesHidden_ to 1 and returns; the
// second raises it to 2 and is the first to ask prepareToShow(). While the answer is no, the lobby
// stays hidden and the next frame asks again.
void Slots::reveal() {
    // Whatever draws the stage makes itself known when it first draws, at the end of the first frame.
    if (++framesHidden_ < 2 || !runtime().stage().prepareToShow(*this))
        return;
    setVisible(true);
    revealing_.cancel();
}

// The flag is never reset, so a repeated LOBBY_RESTART starts no second pair of timers; the new
// entry begins with its own.
void Slots::restart() {
    if (std::exchange(restartPending_, true))
        return;
    // restart() runs inside the dispatch of LOBBY_RESTART, so the teardown waits until that has
    // returned.
    ClientUtils::Delay(
        this, [this] { destroy(); }, DESTROY_DELAY);
    // This entry is gone by then.
    ClientUtils::Delay(
        runtime().scope(), [] { runtime().stage().add<Slots>(); }, NEW_ENTRY_DELAY);
}

void Slots::destroy() {
    // One listener's error must not leave this lobby running under the next.
    runtime().loop().trap([this] { send(MsgDef::START_DESTROY); });
    // Comes after START_DESTROY, so that the modules hear it while they are still in place. The
    // texts go last, and are there while the engine is taken down.
    EntityEngine::destroy();
    LocaleManager::destroy();
}

} // namespace solvenna::lobby
