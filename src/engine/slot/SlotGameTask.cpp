/*
 * Takes a game through a chain in which the end of one step starts the next: the skin, the game's
 * movies, the connection and login, the slot itself, and last the bonus movies and sounds. A
 * subclass can replace the first load and what follows the login, and joins the chain again
 * through OnLoadComplete and StartGame. Movies, rates and the server interface pass from step to
 * step through the shared state, so the order of the steps matters. Balance and jackpot updates
 * are dropped until OnLoadComplete has made the server interface.
 */
#include "engine/slot/SlotGameTask.h"

#include "engine/basecore/CModuleManager.h"
#include "engine/basecore/loader/CLoadManager.h"
#include "engine/core/BaseGameTask.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/EngineCore.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/core/components/MessageBox.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/config/CTextConfig.h"
#include "engine/core/loader/AutoCodedClassLoader.h"
#include "engine/core/loader/CBaseResources.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/core/net/CasinoConnection.h"
#include "engine/core/window/ILConnection.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/CSlotController.h"
#include "engine/slot/CVideoSlot.h"
#include "engine/slot/controller/CSlotSoundsController.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/SlotSounds.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

namespace {

constexpr int CORE_STAGE = 1;
constexpr int GAME_STAGE = 2;
constexpr double UNSET_FPS = -1;
constexpr const char* MESSAGE_BOX_ART = "MessageBoxWin";
constexpr std::string_view LOGIN_REFUSED = "1001";

// Each queue reports a fraction of its own, so the stage is written along with it to tell the
// skin's progress from that of the game's movies.
std::function<void(double)> progressOf(int stage) {
    return [stage](double fraction) {
        EngineCore::state().loadingProgressState = stage;
        EngineCore::state().loadingProgressPercents = fraction;
    };
}

// Counts the line buttons in the art from 1 up to the first gap: buttons 1 to 9 give 9, but
// without number 5 the result is 4. The configured count serves only where the art has no buttons
// clip. The art must be loaded by then, which is why OnLoadComplete calls this.
int GenLines() {
    const Clip* buttons = findAsset("LineButtons");
    if (!buttons)
        return toInt(shared().Game->Params.LineCount);
    int lines = 0;
    while (buttons->has(concat("ButtonLine_", lines + 1, "_On")))
        ++lines;
    return lines;
}

/// Puts the lobby's gift or coupon in the place of any unfinished bonus. False if the game came without either.
bool takeLobbyFreeSpins() {
    const StartupParams& params = startupParams();
    // A coupon needs both an id that is not empty and a number of spins. A gift needs just its
    // token and goes first if both came.
    const bool hasCoupon = !params.free_spins_id.value_or("").empty() && params.free_spins_num;
    if (!params.gift_token && !hasCoupon)
        return false;
    (params.gift_token ? shared().IsGiftFreeRotatingFromLobby : shared().IsFreeRotatingFromLobby) = true;
    // The reset comes before the new key, so that it clears the old bonus and not the one from the
    // lobby.
    slotServer().ResetBonus();
    slotServer().SetBonusKey(params.gift_token ? *params.gift_token : *params.free_spins_id);
    return true;
}

// Leaves no trace of an earlier spin or step before the lobby's free spins start. It works on the
// server interface, so it can run only after OnLoadComplete.
void setLobbyFreeSpinsBet() {
    CSlotGameServerInterface& server = slotServer();
    server.LastSpin = {};
    server.lastStep = 0;
    server.SetAllLines();
    server.SetCurrentBet(1);
}

} // namespace

SlotGameTask::SlotGameTask(CModuleManager& manager) : manager_(manager) {}

// Stops the queues but keeps them; dispose is what lets them go.
void SlotGameTask::stopLoading() {
    for (const auto& queue : queues_)
        queue->StopLoading();
}

void SlotGameTask::dispose() {
    stopLoading();
    queues_.clear();
}

// The server interface gets the value before the message goes out, so a module that reads it on
// hearing the message finds the new one.
void SlotGameTask::SetBalance(double balance) {
    if (!shared().ServerInterface)
        return;
    shared().ServerInterface->SetBalance(balance);
    manager_->SendMessage(MessagesVO::UPDATE_MAIN_BALANCE);
}

void SlotGameTask::SetJackpot(double jackpot) {
    if (!shared().ServerInterface)
        return;
    shared().ServerInterface->SetJackpot(jackpot);
    manager_->SendMessage(MessagesVO::UPDATE_JACKPOT);
}

// Errors

void SlotGameTask::ReportError(const std::string& text) {
    LobbyDataSender::sendUpError(text);
}

void SlotGameTask::ShowMessage(const std::string& text) {
    manager_->Add<MessageBox>(MESSAGE_BOX_ART, text);
}

void SlotGameTask::ErrorLoad(const std::string& path) {
    EngineCore::ReportFileError(path);
}

// The interface may not exist yet, because the connection is made before it and can fail first.
void SlotGameTask::closeSession() {
    if (shared().ServerInterface)
        shared().ServerInterface->ResetKey();
    manager_->SendMessage(MessageBox::DESTROY);
}

void SlotGameTask::OnConnectionError() {
    logLine("Connection Error");
    closeSession();
    ReportError("Slot Connection Error");
}

// Codes other than the refused login are passed over. The session is closed before the new box is
// added, since closing sends the message that destroys message boxes.
void SlotGameTask::OnInternalError(const std::string& code) {
    if (code != LOGIN_REFUSED)
        return;
    closeSession();
    const std::string text = shared().TextConfig->GetText("login", "text_1001");
    // A phone has no skin to draw the box in, so there the lobby tells the player.
    if (ResourcesManager::isExist(MESSAGE_BOX_ART, shared().BaseResources->Skin))
        manager_->Add<MessageBox>(MESSAGE_BOX_ART, text, MessageBox::EXIT, MessageBox::NO_ACTION);
    else
        ReportError(text);
}

// Loading

ILoadManager& SlotGameTask::newQueue(Callback onComplete, std::function<void(double)> onProgress) {
    // The list owns the queue, so the returned reference holds until dispose, even when the vector
    // grows. The queue gets an empty error callback because each movie brings its own.
    return *queues_.emplace_back(make<CLoadManager>(this, shared().CasinoConfig->MaxLoad, std::move(onComplete),
                                                    FileCallback{}, std::move(onProgress)));
}

// A name that yields no address stops the whole queue, reports the path under the base folder and
// gives an empty Ref.
Ref<AutoCodedClassLoader> SlotGameTask::loadMovie(ILoadManager& queue, const std::string& name,
                                                  const FileCallback& onError) {
    if (const std::optional<std::string> url = shared().CasinoConfig->tryContentUrl(name))
        return make<AutoCodedClassLoader>(this, queue, *url, onError);
    queue.StopLoading();
    onError(shared().CasinoConfig->BasePath + name);
    return {};
}

void SlotGameTask::StartCoreLoad() {
    ILoadManager& queue = newQueue([this] { StartLoad(); }, progressOf(CORE_STAGE));
    // A skin that fails to load makes the game quit, while the movies after it report an error.
    shared().BaseResources->Skin = loadMovie(queue, "skin", [](const std::string&) { shared().LConnection->Quit(); });
}

void SlotGameTask::StartLoad() {
    const GameParams& params = shared().Game->Params;
    CBaseResources& movies = *shared().BaseResources;
    ILoadManager& queue = newQueue([this] { OnLoadComplete(); }, progressOf(GAME_STAGE));
    const auto load = [&](const std::string& name) {
        return loadMovie(queue, name, [this](const std::string& path) { ErrorLoad(path); });
    };
    movies.BaseRes = load(toLower(params.Src));
    // An empty name means that the base movie serves here as well: the field shares its loader,
    // and nothing is loaded twice.
    movies.Lines = params.Lines.empty() ? movies.BaseRes : load(toLower(params.Lines));
    movies.Hud = params.Hud.empty() ? movies.BaseRes : load(toLower(params.Hud));
    if (!params.CommonFreeRotationTable.empty())
        movies.CommonFreeRotationTable = load(params.CommonFreeRotationTable);

    // The game's own rate replaces the casino's first, because the unset rates below are filled
    // from it. With an AnimationFPS of 30, a WinAniFPS of -1 becomes 30, while one of 12 stays 12.
    if (params.AnimationFPS != UNSET_FPS)
        shared().CasinoConfig->AnimationFPS = params.AnimationFPS;
    GameParams& rates = shared().Game->Params;
    for (double* fps : {&rates.WinAniFPS, &rates.FreeRotationBGFPS, &rates.R2FPS})
        if (*fps == UNSET_FPS)
            *fps = shared().CasinoConfig->AnimationFPS;
    parseAdditionalAnimations();
}

// Fills in the casino's rate as it stands at the call, so StartLoad calls this only after the
// game's own rate is in place.
void SlotGameTask::parseAdditionalAnimations() {
    const auto fillIn = [](double& fps) {
        if (fps == UNSET_FPS)
            fps = shared().CasinoConfig->AnimationFPS;
    };
    for (SlotStopVO& stop : shared().Game->SlotsStop)
        fillIn(stop.FPS);
    fillIn(shared().Game->SlotsFireFPS);
}

// The server interface is made on the connection, so that comes first. The login comes last,
// because OnLogged builds a slot that uses the interface.
void SlotGameTask::OnLoadComplete() {
    const auto connection = make<CasinoJSONConnection>(
        this, [this] { OnConnectionError(); }, shared());
    BaseGameTask::processConnection(*manager_, *connection);
    shared().ServerInterface = make<CSlotGameServerInterface>(
        shared(), *connection, [this](const std::string& code) { OnInternalError(code); }, GenLines());
    shared().LConnection->Login([this] { OnLogged(); });
}

// The slot does not wait for the bonus movies and sounds, and if it could not be built they are
// not asked for.
void SlotGameTask::OnLogged() {
    if (!StartGame())
        return;
    startLoadBonusGames();
    startLoadSounds();
}

// The slot stands by now, so progress goes to its modules as messages and not into the engine's
// loading state. Bonuses without a movie name are left out.
void SlotGameTask::startLoadBonusGames() {
    ILoadManager& queue =
        newQueue([this] { manager_->SendMessage(BonusGameHolderMessages::LOADED); },
                 [this](double fraction) { manager_->SendMessage(CBonusLoaderMessages::PROGRESS, fraction); });
    for (BonusGameVO& bonus : shared().Game->BonusGames)
        if (!bonus.Src.empty())
            bonus.Classes = loadMovie(queue, toLower(bonus.Src), [this](const std::string& path) { ErrorLoad(path); });
}

void SlotGameTask::startLoadSounds() {
    const std::string& name = shared().Game->Params.Sounds;
    if (name.empty())
        return;
    ILoadManager& queue = newQueue([this] {
        // The sounds are registered first, so that they are known when the controller is told to
        // start them.
        registerMovieSounds(*shared().BaseResources->Sounds);
        startSounds();
    });
    // The game plays on without them, and the host fetches the game again at its next opening.
    shared().BaseResources->Sounds =
        loadMovie(queue, toLower(name), [](const std::string& path) { EngineCore::ReportFileError(path); });
}

// Starting

void SlotGameTask::startSounds() {
    // The controller must be in the manager before the message is sent, or it would miss it.
    manager_->Add<CSlotSoundsController>();
    manager_->SendMessage(CSlotSoundsController::START_SOUNDS_ON_LOAD);
}

// Turns an exception from the building into a report and false, so that callers need only stop.
// The last check covers a game that was disposed of while it was being built.
bool SlotGameTask::StartGame() {
    try {
        buildSlot();
    } catch (const std::exception& error) {
        EngineCore::ReportError(concat("Start game error: ", error.what()));
        return false;
    }
    return !shared().isDisposed();
}

void SlotGameTask::buildSlot() {
    // The lobby's bonus is taken before the modules are made, so that it is already in place when
    // they start. The bet waits until they stand.
    const bool fromLobby = takeLobbyFreeSpins();
    // CVideoSlot is added while the argument is worked out, hence before the controller that
    // receives it.
    manager_->Add<CSlotController>(manager_->Add<CVideoSlot>());
    if (fromLobby) {
        setLobbyFreeSpinsBet();
        manager_->SendMessage(CSlotController::START_FREE_SPINS_FROM_LOBBY);
    }
    manager_->SendMessage(CSlotController::ON_LOGGED);
}

} // namespace solvenna::engine
