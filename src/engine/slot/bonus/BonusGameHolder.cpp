/*
 * Carries one bonus from its announcement to the moment the slot gets its reels, header and lobby
 * state back. `init` looks up the record, `TryStart` is repeated until the movie is at hand, and
 * `start` makes the game, whose scene rearranges the slot on reaching the stage. The game's steps
 * go out through `sendStep` and return through `onReply`. Each exit has to pass `beginExit`, which
 * lets one through, and `dispose` then hands the slot back or leaves it to a successor. The flags
 * `started_` and `exiting_` guard this order, and `dispose` sets both to shut the way in and the
 * way out.
 */
#include "engine/slot/bonus/BonusGameHolder.h"

#include "engine/basecore/CDelay.h"
#include "engine/basecore/CEnDisButton.h"
#include "engine/basecore/CFader.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/EngineCore.h"
#include "engine/core/ITask.h"
#include "engine/core/components/AutoSizeTxtField.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/loader/CBaseResources.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/core/loader/mobile/AssetManager.h"
#include "engine/core/net/CasinoConnection.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/bonus/BonusClasses.h"
#include "engine/slot/bonus/CBonusLoader.h"
#include "engine/slot/freerotation/CExtraFreeRotation.h"
#include "engine/slot/freerotation/RunArt.h"
#include "engine/slot/messages/SlotControllerMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/view/SlotHudView.h"
#include "engine/slot/view_controller/CHeader.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/OwnedCallback.h"
#include "platform/core/Strings.h"
#include "platform/movie/Movie.h"

#include <cmath>

namespace solvenna::engine {

namespace {

/// Lets the preloader be seen before the download can stall a frame.
constexpr Seconds DOWNLOAD_DELAY = 1s;
constexpr double COUPON_SOUND_VOLUME = 0.4;
constexpr double MILLISECONDS_PER_SECOND = 1000;

// `bonus.restore.data` only decides whether there is something to resume: the game receives the
// whole reply, not that branch. Without it the game's `init` gets an empty Value.
Value restoreDocument() {
    const Value& reply = slotServer().LastSpin;
    return reply["bonus"]["restore"].has("data") ? reply : Value();
}

} // namespace

BonusGameHolder::BonusGameHolder(Container& extraAniLayer, SlotHudView& hudView, CSlots& reelsView)
    : extraAniLayer_(extraAniLayer),
      hudView_(hudView),
      reelsView_(reelsView),
      bonusSounds_(make<CCasinoSounds>()),
      unfadedSounds_(make<CCasinoSounds>()) {
    // `SubmitWinScoreEndExit` sends the matching `false`.
    if (shared().isMobile())
        LobbyDataSender::from(this, &LobbyDataSender::sendDisableBuyBtn, true);
    logLine("BonusGameHolder create....");
}

// Defined here, where types that the header merely declares, such as `BonusGame` and
// `AssetLoader`, are complete.
BonusGameHolder::~BonusGameHolder() = default;

void BonusGameHolder::init() {
    shared().IsBonusStarted = true;
    record_ = shared().Game->findBonusGame(slotServer().GetBonusId());
    // An id without a record ends the host before `START_BONUS` goes out. This is why
    // `releaseMovie` has to allow for a null `record_`.
    if (!record_) {
        RemoveSelf();
        return;
    }
    // One name serves twice: as the key of the loaded movie and as the name of the scene inside
    // it.
    assetName_ = ResourcesManager::createAssetName(record_->Src);
    // Kept apart from the record because a preceding host may set it later, when it passes on
    // reels that are still hidden.
    hidesReels_ = record_->IsUnderHud || record_->HideReels;

    // A host that waits here is started by `START` or `LOADED` in `ProcessMessage`.
    if (!waitsForGoSignal())
        TryStart();
    LobbyDataSender::from(this, &LobbyDataSender::sendUpBonusOrFreeSpinsBegin);
    SendMessageExclude(MessagesVO::START_BONUS);
}

void BonusGameHolder::Update() {
    CModule::Update();
    if (game_)
        game_->update();
}

// The game hears a message before the host acts on it, and its answer is dropped. The host answers
// 1 to what the chain below handles and to the three messages it merely acknowledges, otherwise 0.
int BonusGameHolder::ProcessMessage(const Envelope& msg) {
    // A game that fails at a message has no way on, as one that cannot start: the lobby closes it, and the server's
    // restore brings it back. The host stays, so that the slot hears the message all the same.
    if (game_ && !failed_ && !runtime().loop().trap([&] { game_->ProcessMessage(msg); })) {
        // Set before the report, so that a message raised while reporting cannot enter the failed
        // game again.
        failed_ = true;
        ReportError("The bonus game failed");
    }
    // The lobby's alert has gone.
    if (msg.is(MessagesVO::FROM_CLIENT_UNLOCK_SPACE) && isStepRefused_)
        sendStep();

    if (msg.isAnyOf(DESTROY, CModule::DESTROY)) {
        SendMessageExclude(SlotReelsMessages::SHOW_SLOTS);
        LobbyDataSender::from(this, &LobbyDataSender::sendUpBonusOrFreeSpinsEnd);
        RemoveSelf();
    } else if (msg.is(MessagesVO::UPDATE_MAIN_BALANCE) && onBalance_) {
        // Called through a copy, because the callback may set another one or bring about the
        // removal, and either would destroy the function while it runs.
        const auto callback = onBalance_;
        callback(slotServer().GetBalance());
    } else if (msg.isAnyOf(START, LOADED)) {
        TryStart();
    } else if (msg.isAnyOf(MessagesVO::FROM_CLIENT_SOUNDS_MUTE, MessagesVO::FROM_CLIENT_SOUNDS_UNMUTE,
                           MessagesVO::FROM_CLIENT_SOUNDS_BG_MUTE, MessagesVO::FROM_CLIENT_SOUNDS_BG_UNMUTE)) {
        applySoundSettings();
    } else {
        return msg.isAnyOf(IS_LIVE, CDelay::COMPLETE, CFader::COMPLETE);
    }
    return 1;
}

// Starting

/// Free spins let the wins of their trigger be shown first. A bonus that was found at the login has no such wins.
bool BonusGameHolder::waitsForGoSignal() const {
    const CSlotGameServerInterface& server = slotServer();
    // A free-spin bonus whose key equals `LocalKeyAfterRestore` while `IsBonus` is set starts at
    // once; with a different key it waits. Other types do not wait at all.
    const bool foundAtLogin = shared().IsBonus && server.GetBonusKey() == server.LocalKeyAfterRestore;
    return record_->Type == BonusGameTypes::FREESPIN && !foundAtLogin;
}

// May be called repeatedly: from `init`, at `START` or `LOADED`, and after the download. The first
// call without a movie sets `waiting_` and begins the wait, later ones just look again, and once
// `started_` is set only the two calls at the top still run.
void BonusGameHolder::TryStart() {
    applySoundSettings();
    RemoveWinAni();
    if (started_)
        return;
    if (record_->Src.empty() || !BONUS_CLASSES().has(record_->ClassName)) {
        // Marks the attempt as spent, so that the next `START` or `LOADED` does not report the
        // same error again.
        started_ = true;
        ReportError(concat("Bonus ", record_->Id, " has no src or an unknown class \"", record_->ClassName, "\""));
    } else if (movie_ = findMovie(); movie_) {
        start();
    } else if (!std::exchange(waiting_, true)) {
        waitForMovie();
    }
}

// Null means that the movie is not there yet, and `TryStart` then waits for it.
Ref<Movie> BonusGameHolder::findMovie() const {
    if (shared().isWeb())
        return record_->Classes ? record_->Classes->GetLoaderInfo() : nullptr;
    const AssetLoader* asset = AssetManager::getAsset(assetName_);
    return asset ? asset->movie() : nullptr;
}

void BonusGameHolder::waitForMovie() {
    Add<CBonusLoader>();
    // On the desktop the task is loading every bonus movie already, and sends LOADED.
    if (!shared().isWeb())
        callLater(this, DOWNLOAD_DELAY, [this] { download(); });
}

void BonusGameHolder::download() {
    const std::optional<std::string> url = shared().CasinoConfig->tryContentUrl(record_->Src);
    if (!url) {
        ReportError(concat("file ", record_->Src, " unable to load"));
        return;
    }
    logLine(concat("start load res by url = ", *url));
    // A movie of the game's own that does not load is damaged on the disk, as a file of the start would be.
    const auto fail = [address = *url] { EngineCore::ReportFileError(address); };
    download_ = make<AssetLoader>();
    download_->progress.connect(this, [this](const LoadProgress& done) {
        // The total can be 0 while the size is unknown, and must not be divided by. With 300 of
        // 1200 bytes loaded, the preloader hears 0.25.
        if (done.total > 0)
            SendMessageToAll(CBonusLoader::PROGRESS,
                             static_cast<double>(done.loaded) / static_cast<double>(done.total));
    });
    download_->onSettled(this, [this, fail] {
        if (download_->hasFailed())
            return fail();
        logLine(concat("loaded res with name = ", assetName_));
        TryStart();
    });
    // Comes after both listeners are in place, so that a load that settles at once is still heard.
    download_->load({.url = *url});
}

void BonusGameHolder::start() {
    // Set before anything is sent: a `START` or `LOADED` that arrives during the steps below would
    // otherwise make a second game.
    started_ = true;
    logLine("BonusGameHolder Start()");
    const Ref<Clip> scene = ResourcesManager::getNewRes(assetName_, record_->Classes);
    if (!scene) {
        logLine("ERROR bonus res == null");
        ReportError(concat("The movie of bonus ", record_->Id, " has no scene \"", assetName_, "\""));
        return;
    }
    // Has to exist before `makeGame`, since a game may ask for its first step as soon as it is
    // initialised.
    connection_ = make<CasinoJSONConnection>(
        this, [] { shared().Task->OnConnectionError(); }, shared());
    if (record_->needToCollectWinningsOnStartUp)
        SendMessageToAll(SlotStatsMessages::COLLECT_WININGS);
    SendMessageExclude(SlotReelsMessages::REMOVE_STOP_SYMBOLS);
    // A receiver may have ended the host, and the game's own start-up is game code, which no message stops.
    carryOn(this, [this, scene] { makeGame(*scene); });
}

void BonusGameHolder::makeGame(Clip& scene) {
    // Listens before the game is made, as the game may show its scene during its own `init`. The
    // listener removes itself at the first call, so a scene that is taken off and added again does
    // not rearrange the slot twice.
    scene.on(EventKind::AddedToStage, this, [this, &shown = scene] {
        shown.off(this);
        onSceneShown();
    });
    game_ = BONUS_CLASSES().create(record_->ClassName, scene);
    addChild(game_).init(*this, restoreDocument());
}

// The slot is changed only now, not in `start`, so it stays as it was while the game still loads
// its sounds.
void BonusGameHolder::onSceneShown() {
    logLine("onAddToStageBonusMc");
    SendMessageExclude(LOADED);
    if (record_->IsUnderHud)
        SendMessageExclude(SlotReelsMessages::SET_BEHIND, this);
    // Asks the record rather than `hidesReels_`, which may also stand for reels that a preceding
    // host has hidden.
    if (record_->IsUnderHud || record_->HideReels)
        SendMessageExclude(SlotReelsMessages::HIDE_SLOTS);
    if (!record_->NeedHideHud)
        return;
    SendMessageExclude(SlotHudMessages::VISIBLE, false);
    if (!record_->HideBonusHud)
        showBonusHud();
}

void BonusGameHolder::showBonusHud() {
    // Art without a "HudBonus" leaves the place of the HUD empty.
    if (const Ref<Clip> bar = ResourcesManager::getNewRes("HudBonus", shared().BaseResources->Hud))
        fitToStageFoot(addChild(bar), *this);
}

// The cross-fade

void BonusGameHolder::EndInit() {
    // Does its work once for each `StartInit`; without one before it, the call has no effect.
    if (!std::exchange(initStarted_, false))
        return;
    setVisible(true);
    crossFade(1, 0);
    SendMessageExclude(SlotReelsMessages::SET_R);
}

// `slotShare` runs from `from` to `to`: 1 to 0 brings the bonus in, 0 to 1 brings the slot back. A
// record without `FadeSounds` leaves the volumes alone.
void BonusGameHolder::crossFade(double from, double to) {
    if (record_->FadeSounds)
        updater().add<CFader>(
            FADE_VOLUME, [this](double slotShare) { setVolume(slotShare); }, from, to, fadeInTime_);
}

// The slot's background group gets half the share. At 0.5 the animations play at 0.5, the
// background at 0.25 and the bonus at 0.5; at 1 the bonus is silent. `unfadedSounds_` is left out
// on purpose of its name and keeps its volume.
void BonusGameHolder::setVolume(double slotShare) {
    sounds().SetGroupVolume(CSoundsList::GROUP_ANIMATIONS, slotShare);
    sounds().SetGroupVolume(CSoundsList::GROUP_BG, slotShare / 2);
    bonusSounds_->setVolume(1 - slotShare);
}

// Steps

void BonusGameHolder::GetBonusData(const Value& options, int step, ReplyHandler callback) {
    // There is room for one waiting callback: a second request made before the reply replaces the
    // first one's.
    pendingCallback_ = std::move(callback);
    const CSlotGameServerInterface& server = slotServer();
    // Kept as a member so that a refused step can be sent again with the same key, number and
    // options.
    stepParams_ = server.bonusParams(server.GetBonusKey(), step, options);
    sendStep();
}

void BonusGameHolder::sendStep() {
    // Cleared before sending, so that a further unlock message does not repeat a step that is
    // already on its way.
    isStepRefused_ = false;
    CSlotGameServerInterface& server = slotServer();
    server.recordBonusStep(stepParams_);
    server.beginBonusStep();
    connection_->sendRequest(server.bonusAddress(), stepParams_, [this](const Value& reply) { onReply(reply); });
}

void BonusGameHolder::onReply(const Value& reply) {
    // What could not be read is being asked for again.
    if (reply.isAbsent())
        return;
    if (reply["cmd"].text().empty()) {
        shared().Task->OnConnectionError();
        return;
    }
    if (CServerInterface::checkForErrors(reply)) {
        // The server took nothing of the step, and the game still waits for its answer.
        isStepRefused_ = pendingCallback_ && CServerInterface::isRefusedForMoney(reply);
        return;
    }
    if (reply.has("balance"))
        BalanceVersion::current().count();
    if (reply.has("coupon"))
        slotServer().ParseCoupon(reply);
    // Emptied before the call, because the callback may ask for the next step at once; clearing it
    // afterwards would wipe out the new one.
    if (const ReplyHandler callback = std::exchange(pendingCallback_, {}))
        callback(reply);
}

// Exits

bool BonusGameHolder::beginExit() {
    // The first exit wins. `dispose` sets the flag too, so a removed host refuses them all.
    if (std::exchange(exiting_, true))
        return false;
    updater().SendUpdaterMessage(CEnDisButton::SET_DISABLED_ID);
    return true;
}

void BonusGameHolder::SubmitWinScoreEndExit(double balance, double win, Seconds delay) {
    if (!beginExit())
        return;
    // Makes `giveSlotBack` send `MessagesVO::END_BONUS`. The exits to free spins or to a further
    // bonus leave it unset.
    ended_ = true;
    SendMessageExclude(SlotReelsMessages::SET_R);
    // The game hands over its last step's balance, which a purchase made since may have overtaken. A game whose
    // replies carried no balance, or no win, leaves the account's balance as it is and wins nothing.
    slotServer().SetBalance(slotServer().newerThanBonusStep(std::isnan(balance) ? slotServer().GetBalance() : balance));
    slotServer().SetWin(std::isnan(win) ? 0 : win);
    slotServer().ResetBonus();
    // The picture starts to fade only after `delay`. With 1s and the default fade of 0.5s,
    // `payOut` runs about 1.5s after this call. `fadeOutTime_` is read when the delay ends, so a
    // `SetDtOut` made meanwhile still counts.
    updater().add<CDelay>(WAIT_TO_END, delay, [this] {
        logLine(concat("WAIT_TO_END ", std::lround(now().count() * MILLISECONDS_PER_SECOND)));
        crossFade(0, 1);
        updater().add<CFader>(WAIT_TO_DESTROY, CFader::alphaOf(*this), 1, 0, fadeOutTime_, nullptr,
                              [this] { payOut(); });
    });
    // Sent at once, while the delay above is still running.
    SendMessageExclude(CHeader::SHOW);
    if (shared().isMobile())
        LobbyDataSender::from(this, &LobbyDataSender::sendDisableBuyBtn, false);
}

void BonusGameHolder::payOut() {
    if (const Coupon coupon = slotServer().coupon; coupon.IsCoupon()) {
        if (!shared().isMobile())
            LobbyDataSender::from(this, &LobbyDataSender::sendUpBonusGameFinished, slotServer().GetWin(), coupon);
        sounds().SetGroupVolume(CSoundsList::GROUP_COLLECT, COUPON_SOUND_VOLUME);
        sounds().PlayInGroup(CSoundsList::GROUP_COLLECT, CSoundsList::BUTTON_COLLECT_CLICK);
    }
    // Balance and win were stored when the exit began, but are announced only now, after the game
    // has faded out.
    SendMessageExclude(MessagesVO::UPDATE_MAIN_BALANCE);
    SendMessageExclude(MessagesVO::UPDATE_HUD_WIN);
    RemoveSelf();
}

// Leaves immediately: there is no delay, fade or `payOut`, and the server interface's bonus is not
// reset.
void BonusGameHolder::ExitAndRestore(double balance, double win) {
    if (!beginExit())
        return;
    ended_ = true;
    slotServer().SetBalance(slotServer().newerThanBonusStep(balance));
    slotServer().SetWin(win);
    SendMessageExclude(CHeader::SHOW);
    RemoveSelf();
}

void BonusGameHolder::RunFreeRotation(Seconds /*delay*/, bool startSpin, int spinCounter, bool fromBonus,
                                      bool preSpin) {
    if (!beginExit())
        return;
    SendMessageExclude(SlotReelsMessages::SET_R);
    // A count of 0 leaves both fields of the shared state as they are.
    if (spinCounter != 0) {
        CExtraFreeRotation::state().FreeSpinNumber = spinCounter;
        CExtraFreeRotation::state().FreeSpinsFromBonus = fromBonus;
    }
    addFreeSpinMode();
    if (shared().Game->Params.IsHideHeaderWhileFreeSpins)
        SendMessageExclude(CHeader::HIDE_NOW);

    // `startSpin` takes precedence over `preSpin`, and only it starts the fade that removes the
    // host. Otherwise the host stays until something else removes it, such as a `DESTROY` message.
    if (startSpin) {
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_FREESPIN);
        fadeAway(fadeOutTime_);
    } else if (preSpin) {
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_POPUP_PRESPIN);
    }
}

void BonusGameHolder::addFreeSpinMode() {
    // The answer only decides whether a line is logged; a new mode is added in either case.
    if (SendMessageExclude(CExtraFreeRotation::IS_LIVE) != 0)
        logLine("One More Free Rotation!");
    if (hasAsset("VormandaFreeRotationTable"))
        Add<VormandaExtraFreeRotation>(Value(), *hudView_);
    else
        Add<CExtraFreeRotation>(Value(), *hudView_);
    logLine("TryRunFreeRotation");
}

void BonusGameHolder::RunBonusGame(int bonusId, Seconds fadeOut) {
    if (!beginExit())
        return;
    // Must come before `Add`, since the next host looks up its record by this id in its `init`.
    slotServer().SetBonusId(std::to_string(bonusId));
    const auto next = make<BonusGameHolder>(*extraAniLayer_, *hudView_, *reelsView_);
    successor_ = next;
    Add(next);
    // A time of 0 or less stands for the host's own fade time, 0.5s unless the game has set
    // another.
    fadeAway(fadeOut > 0s ? fadeOut : fadeOutTime_);
}

void BonusGameHolder::fadeAway(Seconds time) {
    updater().add<CFader>(WAIT_TO_DESTROY_ROTATION, CFader::alphaOf(*this), 1, 0, time, nullptr, [this] {
        // Asked when the fade ends, not when it begins: a successor that has gone by then, for
        // example for want of a record, can no longer bring the reels back.
        if (!hasSuccessor())
            SendMessageExclude(SlotReelsMessages::SHOW_SLOTS);
        RemoveSelf();
    });
}

// Removal

void BonusGameHolder::dispose() {
    logLine("DESTROY BonusGameHolder");
    giveSlotBack();
    // No reply, timer or end of a sound may reach the game from here on, and a removed host neither starts a game nor
    // takes an exit. The scope stays open for the game's last messages, and closes at the end.
    scope().cancelAll();
    started_ = exiting_ = true;
    for (const auto& mixer : {bonusSounds_, unfadedSounds_}) {
        mixer->StopAll();
        mixer->dispose();
    }
    updater().dispose();
    // `game_` is emptied first, so that a message caused by the game's last actions is not passed
    // back to it.
    if (const Ref<BonusGame> game = std::exchange(game_, {}))
        game->end();
    // Follows the end of the game, whose scene comes from this movie.
    releaseMovie();
    pendingCallback_ = {};
    onBalance_ = {};
    autoSizeItems_.clear();
    CModule::dispose();
}

void BonusGameHolder::giveSlotBack() {
    if (ended_)
        SendMessageExclude(MessagesVO::END_BONUS);
    // The duty to show the reels moves on with the bonus. If A hid them and B's record does not, B
    // still sends `SHOW_SLOTS` at its own removal, and the reels do not flash up in between.
    if (hidesReels_ && hasSuccessor())
        successor_->hidesReels_ = true;
    else if (hidesReels_)
        SendMessageExclude(SlotReelsMessages::SHOW_SLOTS);
    SendMessageExclude(SlotReelsMessages::SHOW_SYMBOLS);
    SendMessageExclude(SlotControllerMessages::END_BONUS);
    // With a live successor the bonus is not over: `IsBonusStarted` has to stay true, and the
    // lobby is not told of an end yet.
    if (hasSuccessor())
        return;
    removePreloader();
    LobbyDataSender::from(this, &LobbyDataSender::sendUpBonusOrFreeSpinsEnd);
    shared().IsBonusStarted = false;
}

/// A bonus is rare, so its art does not stay in memory until the next one.
void BonusGameHolder::releaseMovie() {
    if (download_)
        download_->close();
    // A successor that uses the same asset still needs the movie, so it is left for that host to
    // release.
    if (!record_ || (hasSuccessor() && successor_->assetName_ == assetName_))
        return;
    if (record_->Classes)
        record_->Classes->Reload();
    else
        AssetManager::removeAsset(assetName_);
}

} // namespace solvenna::engine
