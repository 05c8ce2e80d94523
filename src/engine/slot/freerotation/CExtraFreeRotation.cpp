/*
 * Plays a run of free spins from its opening to its results. init() settles the number of spins,
 * whether newly won, granted or saved, and builds the table and pop-ups. From then on
 * gotoStartOrNot() decides between the next spin, a pop-up for more spins and the end of the run.
 * A spin goes out through StartSlots(), sendSpin() and SentRequest(), and its reply comes back
 * through InitXML() into the counters and the slot server. phase_ keeps a second spin from
 * starting while a reply is awaited, and dispose() puts back the shared state that outlives the
 * run.
 */
#include "engine/slot/freerotation/CExtraFreeRotation.h"

#include "engine/basecore/CModuleManager.h"
#include "engine/core/BaseGameTask.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/EngineCore.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/core/net/CasinoConnection.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/freerotation/CFreeRotationBG.h"
#include "engine/slot/freerotation/CFreeRotationResults.h"
#include "engine/slot/freerotation/CFreeSpinsInFreeSpinsFeature.h"
#include "engine/slot/freerotation/FreeSpinPopups.h"
#include "engine/slot/freerotation/FreeSpinTable.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/view/SlotHudView.h"
#include "engine/slot/view_controller/CHeader.h"
#include "engine/slot/vo/GameVO.h"
#include "engine/slot/win/CMirthwoldLines.h"
#include "platform/core/OwnedCallback.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

constexpr int STEP_OPTIONS = 1;
constexpr int FEWEST_SCATTERS = 3;
constexpr int MOST_SCATTERS = 6;
constexpr int REVERSED_REELS[] = {1, 3};
constexpr double BACKGROUND_VOLUME = 0.5;

// True only until the first spin, when StartSlots() clears both flags. Code that runs later uses
// _isGiftRotations, which keeps what isGift() said at construction.
bool isFromLobby() {
    return shared().IsGiftFreeRotatingFromLobby || shared().IsFreeRotatingFromLobby;
}

bool isGift() {
    return isFromLobby() || slotServer().GetBonusId() == GIFT_BONUS_ID;
}

int countScatters() {
    CSlotGameServerInterface& server = slotServer();
    // Without cascades the caller must have made sure that there is a bonus position, as
    // chooseSpinCount() does. With cascades only the last window is counted, and only the first
    // symbol of the scatter list.
    if (!server.HasRecursionWin())
        return server.GetBonusPosition().front().cellCount();
    // An empty cascade list counts no scatter, which gives the fewest scatters' spins.
    const std::vector<int>& scatter = gameParams().Scatter;
    if (server.GetRecursionWin().empty() || scatter.empty())
        return 0;
    const std::vector<int>& lastWindow = server.GetRecursionWin().back().wheels;
    return static_cast<int>(std::ranges::count(lastWindow, scatter.front()));
}

// With counts of 10, 15 and 20, 3 scatters give 10 and 5 give 20, while 2 or 7 fall back to the
// first count, 10. Six have a count of their own only if the list holds a fourth; here they also
// give 10. With just two counts, 5 scatters point past the end and give 0.
int spinsForScatters(int scatters) {
    const std::vector<int>& counts = gameParams().FreeSpinCount;
    int index = scatters - FEWEST_SCATTERS;
    if (index < 0 || scatters > MOST_SCATTERS || (scatters == MOST_SCATTERS && index >= countOf(counts)))
        index = 0;
    return index < countOf(counts) ? counts[index] : 0;
}

Value restoreOf(const Value& document) {
    return document["bonus"]["restore"];
}

/// A run restored with its counters may keep them wrapped in the restore data.
Value stepDocumentOf(const Value& received) {
    // SentRequest() checks a reply through this same unwrapping, so it judges the document that
    // InitXML() will use.
    const Value wrapped = restoreOf(received)["data"]["freespin"];
    return wrapped.exists() ? wrapped : received;
}

// While showBackground is set, the mode adds neither this background nor its own table, opening
// pop-up or results.
bool drawsBackground() {
    return hasAsset(CFreeRotationBG::DEFAULT_CLIP) && !CExtraFreeRotation::state().showBackground;
}

} // namespace

// The bonus id and the gift flag are taken now because their sources do not last: each step's
// reply resets the server's bonus, and the first spin clears the lobby flags.
CExtraFreeRotation::CExtraFreeRotation(Value doc, SlotHudView& hudView)
    : hudView_(hudView),
      Doc(std::move(doc)),
      _bonusId(toInt(toNumber(slotServer().GetBonusId()))),
      _isGiftRotations(isGift()) {
    LobbyDataSender::from(this, &LobbyDataSender::sendUpBonusOrFreeSpinsBegin);
}

CExtraFreeRotation::~CExtraFreeRotation() = default;

// The start of a run.

void CExtraFreeRotation::init() {
    // Both are made before anything else, since a saved run resumed further down already reports
    // to the table.
    table_ = make<FreeSpinTable>(*this);
    popups_ = make<FreeSpinPopups>(*this, _bonusId);
    setInputEnabled(false);

    SendMessageExclude(MessagesVO::START_FREE_ROTAION,
                       isFromLobby() ? std::string(GIFT_BONUS_ID) : slotServer().GetBonusId());
    SendMessageExclude(SlotSoundsMessages::START_FREE_ROTAION_SOUND);
    if (SendMessageExclude(ExtendedSymbolMessages::IS_LIVE) == 0)
        SendMessageExclude(CWinAnimationMessages::DESTROY);
    SendMessageExclude(CLinesMessages::HIDE_LINES);

    // Has to come before the key is read and the count chosen: it may put the winning spin back
    // into the server, and both are drawn from there.
    takeRestoreData();
    shared().IsFreeRotating = true;
    state().Count = 0;
    _bonusKey = slotServer().GetBonusKey();
    // Kept here because chooseSpinCount() clears the flag, and buildWinTexts() still needs it.
    const bool countFromBonus = state().FreeSpinsFromBonus;
    chooseSpinCount();
    state().TotalWin = slotServer().GetWin();
    // This puts a notice for connection problems above the mode's clips.
    BaseGameTask::processConnection(*ModuleManager(), *make<CasinoJSONConnection>(
                                                          this, [] {}, shared()));
    // chooseSpinCount() may have resumed the run already, but it then made FreeSpinNumber equal to
    // the spins left, and TotalWin was overwritten just above. Resuming again restores both. With
    // 10 spins in all and 4 left, the numbers go from 4 and 4 back to 10 and 4, by which
    // buildPopup() knows a restored run.
    if (isUnderWay())
        resumeRun();
    restoreMultiplier();

    buildViews();
    shared().IsFreeRotating = shared().IsFreeRotationActive = true;
    buildWinTexts(countFromBonus);
    if (hasAsset(CFreeSpinsInFreeSpinsFeature::CONTAINER_CLIP) || gameParams().FreeSpinsInFreeSpins)
        Add(make<CFreeSpinsInFreeSpinsFeature>(), this);
    if (gameParams().HudAboveFreespins)
        SendMessageExclude(SlotHudMessages::SET_BEHIND, this);
    SendMessageExclude(INITIATED, _freeRotationState);
}

void CExtraFreeRotation::takeRestoreData() {
    CSlotGameServerInterface& server = slotServer();
    LastSpin = server.LastSpin;
    LastStep = server.lastStep;
    if (LastStep != 1)
        return;

    // No spin was played, so what the server kept is the spin that won the run.
    if (LastSpin.has("bonus")) {
        // The winning spin may come without an id or key of its own. The present ones are then put
        // back, since every step's request carries the key.
        const std::string id = server.GetBonusId();
        const std::string key = server.GetBonusKey();
        server.ParseSpinNode(restoreOf(LastSpin));
        if (server.GetBonusId().empty())
            server.SetBonusId(id);
        if (server.GetBonusKey().empty())
            server.SetBonusKey(key);
    }
    if (server.GetBonusId() == GIFT_BONUS_ID) {
        FreeSpinCounter = GIFT_SPINS;
        // With the flag set, the run counts as a gift until its first spin, so that
        // chooseSpinCount() can give GIFT_SPINS and buildPopup() can show the gift's opening.
        shared().IsGiftFreeRotatingFromLobby = true;
    }
}

// The first source that applies wins: a count left by a bonus, the trigger on the reels, a gift,
// the lobby's grant, a saved run, and last a bare number in the restore data. If none applies,
// FreeSpinCounter keeps its value.
void CExtraFreeRotation::chooseSpinCount() {
    state().RequestStep = 1;
    if (std::exchange(state().FreeSpinsFromBonus, false)) {
        FreeSpinCounter = state().FreeSpinNumber;
        // Emptied so that the run is not taken for a saved one: isUnderWay() and the restoring
        // step in InitXML() both go by LastSpin.
        LastSpin = {};
    } else if (!slotServer().GetBonusPosition().empty() || slotServer().HasRecursionWin()) {
        FreeSpinCounter = spinsWonByTrigger();
    } else if (shared().IsGiftFreeRotatingFromLobby) {
        FreeSpinCounter = GIFT_SPINS;
    } else if (shared().IsFreeRotatingFromLobby) {
        FreeSpinCounter = startupParams().free_spins_num.value_or(0);
    } else if (isUnderWay()) {
        resumeRun();
    } else if (const Value granted = restoreOf(LastSpin)["data"]["freespin"]; granted.exists()) {
        FreeSpinCounter = granted.integer();
        LastSpin = {};
    }
    state().FreeSpinNumber = FreeSpinCounter;
}

int CExtraFreeRotation::spinsWonByTrigger() {
    const int granted = toInt(toNumber(slotServer().GetBonusOptions()));
    // A positive number from the server goes before the scatter table, unless a listener answers
    // that it holds the count.
    if (granted > 0 && SendMessageExclude(FeatureQuestions::HOLDS_FREE_SPIN_COUNT) == 0)
        return granted;
    return spinsForScatters(countScatters());
}

bool CExtraFreeRotation::isUnderWay() const {
    return LastSpin.exists() && LastStep > 1;
}

// ASKING_FIRST_STEP counts as not started, since startFirstSpin() has yet to move the phase on.
// That is how StartSlots() knows to call it.
bool CExtraFreeRotation::hasStarted() const {
    return phase_ != Phase::BEFORE_FIRST_SPIN && phase_ != Phase::ASKING_FIRST_STEP;
}

bool CExtraFreeRotation::awaitsReply() const {
    return phase_ == Phase::ASKING_FIRST_STEP || phase_ == Phase::AWAITING_STEP;
}

// Treats the saved step as a reply that has just come in. The next request then carries the number
// LastStep.
void CExtraFreeRotation::resumeRun() {
    state().RequestStep = LastStep;
    InitXML(LastSpin);
}

void CExtraFreeRotation::restoreMultiplier() {
    const Value data = restoreOf(LastSpin)["data"];
    if (!data.exists())
        return;
    if (const int spins = data["spins"].integer())
        FreeSpinCounter = state().FreeSpinNumber = spins;

    int& multiplier = state().FreeSpinMultiplier;
    // The options are read second and so win: 2 in the restore data and 3 in the options give 3. A
    // zero in either changes nothing.
    for (const Value& holder : {data, LastSpin["bonus"]["options"]})
        if (const int restored = holder["spinsMultiplier"].integer())
            multiplier = restored;
    // Still 0 only if neither holder gave a number and none was set before the run; the opening
    // document's own value then serves, or else 1.
    if (multiplier == 0)
        multiplier = restoreOf(Doc).exists() ? restoreOf(Doc)["mp"].integer() : 1;
}

void CExtraFreeRotation::buildViews() {
    if (!state().showBackground)
        table_->build(_bonusId);
    table_->setFreeSpinCount(FreeSpinCounter);
    if (!isGift())
        popups_->showMultiplier();
    if (shared().isMobile())
        LobbyDataSender::from(this, &LobbyDataSender::sendDisableBuyBtn, true);
    if (!state().showBackground && !state().doNotShowPopupOnInitialization)
        buildPopup();
    if (shared().IsGiftFreeRotatingFromLobby)
        LobbyDataSender::from(this, &LobbyDataSender::sendUpGiftFreeSpinsRun);
    popups_->playStartWin(FreeSpinCounter);

    if (gameParams().IsHideHeaderWhileFreeSpins)
        SendMessageExclude(CHeader::HIDE_NOW);
    if (gameParams().IsHideJackpotWhileFreeSpins)
        SendMessageExclude(SlotStatsMessages::JACKPOT_HIDE);
    if (drawsBackground())
        Add<CFreeRotationBG>();
}

void CExtraFreeRotation::buildPopup() {
    // Equal numbers mean that no spin has been played: 10 of 10 is a start, 4 of 10 a restored
    // run. While the state is not empty gotoStartOrNot() starts no spin; READY_TO_SPIN empties it.
    _freeRotationState = FreeSpinCounter == state().FreeSpinNumber ? STATE_START : STATE_RESTORE;
    if (_freeRotationState == STATE_RESTORE) {
        if (popups_->showRestore(isGift()) && !isGift())
            _isPaused = false;
    } else if (isFromLobby()) {
        popups_->showGiftStart();
    } else {
        popups_->showStart(FreeSpinCounter);
    }
}

void CExtraFreeRotation::buildWinTexts(bool countFromBonus) {
    table_->addWinTexts(hudView_->hud());
    // A saved run shows its total at once. A new one counts up from the trigger's win, but only
    // where the game asks for it and the spins came from neither a bonus nor a restored one.
    if (LastStep > 1)
        table_->setTotal(state().TotalWin);
    else if (gameParams().UseTxtWinFromHudInFreeSpins && !countFromBonus && !LastSpin.has("bonus"))
        table_->countTotal(slotServer().GetWin());
}

// Messages.

int CExtraFreeRotation::ProcessMessage(const Envelope& msg) {
    if (msg.is(IS_STARTED))
        return hasStarted();
    if (msg.is(IS_SPINS_ADDED))
        return _isSpinsAdded;
    if (msg.isAnyOf(PAUSE, UNPAUSE)) {
        onPause(msg.is(PAUSE), CModule::sender());
        return 0;
    }
    // The chain stops at the first part that takes the message, so handleView() sees only what
    // handlePlay() left.
    return msg.is(IS_LIVE) || handlePlay(msg) || handleView(msg);
}

// Pauses are held per sender, so that two may overlap: if A and B both pause and A lets go, B
// still holds the run. An unpause without a sender, or from one that holds no pause, lifts them
// all. Lifting a pause does not itself start a spin.
void CExtraFreeRotation::onPause(bool pauses, CModule* sender) {
    if (pauses && sender) {
        pausedBy_.hold(*sender);
    } else if (pauses) {
        _isPaused = true;
    } else if (!sender || !pausedBy_.release(*sender)) {
        _isPaused = false;
        pausedBy_.clear();
    }
}

bool CExtraFreeRotation::handlePlay(const Envelope& msg) {
    if (msg.isAnyOf(DESTROY, CModule::DESTROY)) {
        RemoveSelf();
    } else if (msg.is(READY_TO_SPIN)) {
        _freeRotationState = {};
        gotoStartOrNot();
    } else if (msg.is(GO_START)) {
        // Skips the tests of gotoStartOrNot(). The pop-up for more spins sends GO_START when it is
        // done.
        StartSlots();
    } else if (const Value* reply = msg.as(PARSE_SPIN)) {
        InitXML(*reply);
    } else if (msg.is(MessagesVO::END_SLOTS)) {
        onSpinEnd();
    } else if (msg.is(MANUAL_SHOW_MORE_SPINS)) {
        showAddedSpins();
    } else if (msg.is(MessagesVO::FROM_CLIENT_LOCK_SPACE)) {
        _isLock = true;
    } else if (msg.is(MessagesVO::FROM_CLIENT_UNLOCK_SPACE)) {
        _isLock = false;
        // A last spin that ended under the lock has no spins left, and still needs its results.
        if (!ended_ && (hasStarted() || state().FreeSpinNumber > 0))
            gotoStartOrNot();
    } else {
        return false;
    }
    return true;
}

bool CExtraFreeRotation::handleView(const Envelope& msg) {
    if (msg.is(MessagesVO::START_SLOTS)) {
        table_->onSpinStart();
        SendMessageExclude(SlotHudMessages::HIDE_HUD);
    } else if (const Milliseconds* time = msg.as(SlotStatsMessages::SHOW_WIN_IN_TIME)) {
        table_->setCountTime(*time);
        table_->showWins();
    } else if (msg.is(SlotStatsMessages::SHOW_WININGS)) {
        if (!Doc["data"]["recursion"].empty())
            table_->showCascadeWin();
        else
            table_->showWins();
    } else if (msg.is(SET_FREE_SPIN_COUNT)) {
        table_->setFreeSpinCount(FreeSpinCounter);
    } else if (const int* spins = msg.as(COLLECTED_SPIN_BOOM)) {
        // Counts the added spins into the table as they arrive. With 3 added and a counter of 8,
        // the first single spin leaves 2 to come and shows 6, and the third shows 8.
        valueIncreaseFreespinsCount -= *spins;
        table_->setFreeSpinCount(FreeSpinCounter - valueIncreaseFreespinsCount);
        table_->playBlast();
    } else if (const TextFieldRequest* request = msg.as(GET_TEXFIELD)) {
        if (TextField* field = table_->findTextField(request->txtName); field && request->callback)
            request->callback(field);
    } else if (msg.is(REMOVE_BG_AND_TABLE)) {
        state().showBackground = false;
        table_->setVisible(false);
    } else {
        return false;
    }
    return true;
}

// One spin.

void CExtraFreeRotation::gotoStartOrNot() {
    // checkForTheEnd() does more than answer: it may show a pop-up or end the run. It therefore
    // stands after the tests for turning reels, an awaited reply and a pause. The lock is tested
    // after it, so a lock holds back a spin but not the end of the run.
    if (!shared().IsRotating && !awaitsReply() && !_isPaused && !pausedBy_.any() && !checkForTheEnd() && !_isLock &&
        _freeRotationState.empty())
        StartSlots();
}

bool CExtraFreeRotation::checkForTheEnd() {
    // Before the first spin this is still the id of the trigger that won the run, which the test
    // for PLAYING below keeps from counting as a new win.
    const bool wonAgain = toInt(toNumber(slotServer().GetBonusId())) != 0;
    // Asked only when no reply is awaited.
    if (wonAgain && phase_ == Phase::PLAYING && popups_->canShowMore()) {
        // The new phase keeps the pop-up from being shown twice for one win; StartSlots() changes
        // it back.
        phase_ = Phase::MORE_SPINS_SHOWN;
        popups_->showMore([this] { SendMessageToAll(GO_START); });
        return true;
    }
    if (FreeSpinCounter > 0)
        return false;
    endRun();
    return true;
}

void CExtraFreeRotation::StartSlots() {
    if (phase_ == Phase::MORE_SPINS_SHOWN)
        phase_ = Phase::PLAYING;
    if (isFromLobby()) {
        shared().IsGiftFreeRotatingFromLobby = shared().IsFreeRotatingFromLobby = false;
        LobbyDataSender::from(this, &LobbyDataSender::sendUpGiftFreeSpinsStartSpin);
    }
    popups_->removeAll();
    if (!state().showBackground)
        table_->setFreeSpinCount(FreeSpinCounter - 1);
    SendMessageExclude(CMirthwoldLines::DESTROY);
    // From here on nothing that the messages below set off can start a second spin.
    if (phase_ == Phase::BEFORE_FIRST_SPIN)
        phase_ = Phase::ASKING_FIRST_STEP;
    else if (phase_ != Phase::ASKING_FIRST_STEP)
        phase_ = Phase::AWAITING_STEP;
    if (!hasStarted())
        startFirstSpin();
    // The first spin's messages may have ended the run, and the counters are the game's.
    carryOn(this, [this] { sendSpin(); });
}

void CExtraFreeRotation::sendSpin() {
    ++state().Count;
    SentRequest();
    // The request has gone out by now. An answer other than 0 only holds back START_SLOTS.
    if (SendMessageExclude(CCollectFeaturePopupHandlerMessages::UPDATE_AND_CHECK_PAUSE) == 0)
        SendMessageToAll(MessagesVO::START_SLOTS);
    _freeRotationState = {};
}

void CExtraFreeRotation::startFirstSpin() {
    table_->onFirstSpin();
    // endRun() undoes this with SLOT_NORMAL_MOVE.
    if (gameParams().SlotReverseInFreeSpins)
        for (const int reel : REVERSED_REELS)
            SendMessageExclude(MessagesVO::REVERSE_SLOT, reel);
    // A reply taken while the first spin was readied leaves it played.
    if (phase_ == Phase::ASKING_FIRST_STEP)
        phase_ = Phase::AWAITING_STEP;
    else if (phase_ == Phase::BEFORE_FIRST_SPIN)
        phase_ = Phase::PLAYING;
    SendMessageExclude(BonusGameHolderMessages::DESTROY);
}

void CExtraFreeRotation::SentRequest() {
    // The number is kept for the callbacks, because RequestStep has moved on by the time one of
    // them runs and a refusal has to bring back the number that was sent.
    const int step = state().RequestStep++;
    slotServer().sendBonusRequest(
        _bonusKey, step, STEP_OPTIONS, this,
        [this](const Value& reply) {
            // Every step is a spin. A reply without one would count the run as over, or leave the reels turning
            // with nothing to stop on, while the server still holds the spins; it is the server's failure.
            if (!stepDocumentOf(reply).has("data"))
                return LobbyDataSender::sendUpError("Slot parse spin error: the free-spin step holds no spin");
            // Must come before InitXML(), which may bring in a bonus won by this very step.
            slotServer().ResetBonus();
            InitXML(reply);
        },
        [this, step] { onStepRefused(step); });
}

/// The server took nothing of a step that it refused for want of money: the spin ends on the board that it shows,
/// having won nothing, and the same step is asked for again once the lobby's alert has gone.
void CExtraFreeRotation::onStepRefused(int step) {
    takeReply();
    // If step 4 is refused, RequestStep stands at 5 and goes back to 4. The spin count and the
    // table's number, both moved on when the spin began, go back with it.
    state().RequestStep = step;
    --state().Count;
    // Keeps gotoStartOrNot() from asking again at once; FROM_CLIENT_UNLOCK_SPACE lifts it and
    // tries the next start.
    _isLock = true;
    if (!state().showBackground)
        table_->setFreeSpinCount(FreeSpinCounter);
    slotServer().endRefusedSpin();
    SendMessageExclude(MessagesVO::GOT_SPIN);
}

void CExtraFreeRotation::InitXML(const Value& received) {
    takeReply();
    Doc = stepDocumentOf(received);

    const int left = Doc["counter"].integer();
    const int announced = Doc["increaseCount"].integer();
    // Without an announced number, the increase is worked out from the old counter, so this has to
    // come before the counter is overwritten. From 10, a reply with 9 left gives 0 added, and one
    // with 14 left gives 5.
    valueIncreaseFreespinsCount = announced > 0 ? announced : toInt(1.0 + left - FreeSpinCounter);
    _isSpinsAdded = valueIncreaseFreespinsCount > 0;
    FreeSpinCounter = state().FreeSpinNumber = left;
    if (Doc.has("gamewin") && Doc.has("summ"))
        state().TotalWin = Doc.numberAt("summ", state().TotalWin);
    table_->onStepReply();
    // LastSpin stays set after a resume, so later replies of a saved run pass through here too.
    // Whatever their restore data lacks leaves its counter as it is.
    if (LastSpin.exists())
        applyRestoredCounters(restoreOf(Doc));

    applySpin();
    if (!slotServer().LastSpin.exists())
        SendMessageExclude(MessagesVO::GOT_SPIN);
}

// Other phases are left alone, so the saved step that init() hands in does not count as the first
// spin.
void CExtraFreeRotation::takeReply() {
    if (phase_ == Phase::ASKING_FIRST_STEP)
        phase_ = Phase::BEFORE_FIRST_SPIN;
    else if (phase_ == Phase::AWAITING_STEP)
        phase_ = Phase::PLAYING;
}

void CExtraFreeRotation::applyRestoredCounters(const Value& restore) {
    state().FreeSpinNumber = restore["all"].integerOr(state().FreeSpinNumber);
    FreeSpinCounter = restore["counter"].integerOr(FreeSpinCounter);
    state().TotalWin = restore.numberAt("summ", state().TotalWin);
    if (const Value feature = restore["data"]["feature"]; feature.exists())
        slotServer().SetFeatureData(feature);
}

void CExtraFreeRotation::applySpin() {
    CSlotGameServerInterface& server = slotServer();
    // Feature data that is already there is kept, such as what applyRestoredCounters() has just
    // set.
    if (!server.GetFeatureData().exists() && Doc.has("feature"))
        server.SetFeatureData(Doc["feature"]);
    if (Doc.has("data")) {
        // A number that the reply lacks falls back to the one the server holds.
        server.SetFreeSpinCounter(Doc["counter"].integerOr(server.GetFreeSpinCounter()));
        server.ParseSpinNode(Doc["data"]);
        server.SetFreeSpinsTotalWin(Doc.numberAt("summ", server.GetFreeSpinsTotalWin()));
        server.SetBalance(server.newerThanBonusStep(Doc.numberAt("balance", server.GetBalance())));
    }
    server.ParseCoupon(Doc);
}

void CExtraFreeRotation::onSpinEnd() {
    table_->onSpinEnd(Doc["data"]["recursion"].size());
    // An answer other than 0 leaves the moment to the listener. The same message sent to this
    // module later shows the spins through handlePlay().
    if (SendMessageExclude(MANUAL_SHOW_MORE_SPINS) == 0)
        showAddedSpins();
}

void CExtraFreeRotation::showAddedSpins() {
    if (!_isSpinsAdded || state().showBackground || Checker::hasRespin() ||
        SendMessageExclude(CFreeSpinsInFreeSpinsFeature::IS_LIVE) != 1)
        return;
    // The pause holds the next spin until an unpause, and clearing the flag lets one reply's spins
    // be shown only once.
    _isPaused = true;
    _isSpinsAdded = false;
    // Copied first, since COLLECTED_SPIN_BOOM counts the member down.
    const int added = valueIncreaseFreespinsCount;
    SendMessageExclude(CFreeSpinsInFreeSpinsFeature::SHOW_WINGS, added);
}

// The end of a run.

void CExtraFreeRotation::endRun() {
    // From here on an unlock no longer calls gotoStartOrNot(), which would find no spins left and
    // end the run again.
    ended_ = true;
    if (gameParams().SlotReverseInFreeSpins) {
        SendMessageExclude(CWinAnimationMessages::DESTROY);
        SendMessageExclude(MessagesVO::SLOT_NORMAL_MOVE);
    }
    if (gameParams().IsHideHeaderWhileFreeSpins)
        SendMessageExclude(CHeader::SHOW_NOW);
    if (gameParams().IsHideJackpotWhileFreeSpins)
        SendMessageExclude(SlotStatsMessages::JACKPOT_SHOW);
    shared().IsFreeRotating = false;
    shared().ExtraSymbol = 0;
    table_->onRunEnd();
    popups_->removeMultiplier();
    if (drawsBackground())
        SendMessageExclude(CFreeRotationBG::START_DESTROY);
    // Results that are already live are not added twice. They get the gift flag and the id taken
    // at construction, as the lobby flags have been cleared by now.
    if (SendMessageExclude(CFreeRotationResults::IS_LIVE) == 0 && !state().showBackground &&
        !state().doNotShowResultPopup)
        Add<CFreeRotationResults>(Doc, _isGiftRotations, _bonusId);
    SendMessageExclude(CWinAnimationMessages::DESTROY);
    SendMessageExclude(CLinesMessages::HIDE_LINES);
    // Sent last, so that listeners find the free-spin flags already cleared and the win display
    // gone.
    SendMessageExclude(MessagesVO::END_FREE_ROTATION, {_bonusKey, _bonusId, Doc});
}

void CExtraFreeRotation::dispose() {
    shared().IsFreeRotationActive = false;
    // These values outlive this object. A multiplier left standing would keep restoreMultiplier()
    // from choosing one for the next run, and the flags would suppress that run's views and
    // pop-ups.
    state().FreeSpinMultiplier = 0;
    state().showBackground = state().doNotShowPopupOnInitialization = state().doNotShowResultPopup = false;

    if (shared().isMobile())
        LobbyDataSender::from(this, &LobbyDataSender::sendDisableBuyBtn, false);
    SendMessageExclude(SlotHudMessages::VISIBLE, true);
    SendMessageExclude(CHeader::SHOW_NOW);
    if (gameParams().IsHideJackpotWhileFreeSpins)
        SendMessageExclude(SlotStatsMessages::JACKPOT_SHOW);
    sounds().SetGroupVolume(CSoundsList::GROUP_HUD, 1);
    sounds().SetGroupVolume(CSoundsList::GROUP_BG, BACKGROUND_VOLUME);
    // Relies on the table and pop-ups that init() made, and shuts them down before the module
    // itself.
    table_->dispose();
    popups_->removeAll();
    popups_->scope().close();
    LobbyDataSender::from(this, &LobbyDataSender::sendUpBonusOrFreeSpinsEnd);
    SendMessageExclude(SlotHudMessages::VISIBLE, true);
    CModule::dispose();
}

} // namespace solvenna::engine
