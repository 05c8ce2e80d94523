/*
 * Runs a game of picks between free spins, in which a box reveals the multiplier that the server
 * answered. startRun() builds the art and opens a popup; then openPanel(), a pick by hand or by
 * autoselect, sendPick(), onReply(), reveal(), showOthers(), showMultiplier(), closePanel() and
 * goOn() follow one another, moved along by clip ends, callbacks and the reply. A stopped reel or
 * a bonus start leads through nextPick() into the next round. active_ decides whether the messages
 * of a run count, while step_, picked_ and multiplier_ carry the pick along.
 */
#include "engine/games/features/single/nolbrecht/NolbrechtFreespinsFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/CSoundsList.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/FeatureSoundsLoader.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Event.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

namespace {

using FreeSpins = CExtraFreeRotationMessages;

constexpr const char* SOUNDS[] = {"panel_show",
                                  "panel_hide",
                                  "win_show",
                                  "win_hide",
                                  "win",
                                  "win_all",
                                  "over",
                                  "good",
                                  "featureAutoselectLoopStart",
                                  "featureAutoselectLoopEnd"};
// Stands in for empty bonus options, both in the count of spins and in the popup's text.
constexpr int FALLBACK_SPINS = 10;

} // namespace

NolbrechtFreespinsFeature::NolbrechtFreespinsFeature(const FeatureContext& /*context*/) {}

void NolbrechtFreespinsFeature::init() {
    CCollectFeaturePopupHandler::init();
    addChild(layer_);
    step_ = 1;
    picked_ = -1;
    autoSelect_ = false;
    // The web build waits for START_SOUNDS_ON_LOAD; the others load at once.
    if (!shared().isWeb())
        loadSounds();
}

void NolbrechtFreespinsFeature::loadSounds() {
    FeatureSoundsLoader::load(this, {std::begin(SOUNDS), std::end(SOUNDS)});
}

void NolbrechtFreespinsFeature::play(std::string_view sound) {
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, sound);
}

int NolbrechtFreespinsFeature::ProcessMessage(const Envelope& msg) {
    // refused_ gets each message ahead of the chain, even one that the feature itself does not
    // handle.
    refused_.process(msg);
    if (msg.is(SlotSoundsMessages::START_SOUNDS_ON_LOAD)) {
        loadSounds();
    } else if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        startRun();
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        // The run is paused as a spin starts, so that the next one waits for the pick; goOn()
        // lifts the pause.
        if (active_)
            SendMessageExclude(FreeSpins::PAUSE);
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        // Without a win the next pick follows at once, as long as spins are left. After a win it
        // comes with BonusGameHolderMessages::START instead. At 0 spins there is no further pick,
        // and the pause is lifted.
        if (active_ && shared().IsFreeRotating && serverInterface().GetWin() == 0 &&
            FreeSpins::state().FreeSpinNumber != 0)
            nextPick();
        else if (active_ && FreeSpins::state().FreeSpinNumber == 0)
            goOn();
    } else if (msg.is(BonusGameHolderMessages::START)) {
        if (active_ && shared().IsFreeRotating && FreeSpins::state().Count > 0) {
            // The win display and the lines have to go, and the winnings are collected, before the
            // panel comes back.
            SendMessageExclude(CWinAnimationMessages::DESTROY);
            SendMessageExclude(CLinesMessages::HIDE_LINES);
            SendMessageExclude(SlotStatsMessages::COLLECT_WININGS);
            nextPick();
        }
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        if (active_)
            endRun();
    } else if (msg.is(CFreeSpinsInFreeSpinsFeatureMessages::START_SPIN_IF_READY)) {
        return active_ ? 1 : 0;
    } else {
        // The base's own messages too are the slot's to answer.
        CCollectFeaturePopupHandler::ProcessMessage(msg);
        return 0;
    }
    return 1;
}

// The start of a run.

void NolbrechtFreespinsFeature::startRun() {
    CSlotGameServerInterface& server = serverInterface();
    // Gift spins and spins from the lobby run without picks: no art is built, and active_ stays
    // false for the messages that follow.
    const bool gift = server.GetBonusId() == GIFT_ROTATION_BONUS_ID || shared().IsGiftFreeRotatingFromLobby ||
                      shared().IsFreeRotatingFromLobby;
    active_ = !gift;
    if (!active_)
        return;
    buildArt();
    bonusKey_ = server.GetBonusKey();
    // The picks go on from the step that the server has reached, so a resumed game does not begin
    // again at 1.
    step_ = server.lastStep;
    feature().setPointerEnabled(false);
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    showStartPopup();
    const std::string options = server.GetBonusOptions();
    // Below step 2 the count of spins is taken from the options; from step 2 on, the count already
    // in the state is kept.
    if (server.lastStep < 2) {
        FreeSpins::state().FreeSpinsFromBonus = true;
        FreeSpins::state().FreeSpinNumber = options.empty() ? FALLBACK_SPINS : toInt(toNumber(options));
    }
    // A run that is already in its free spins has no pick to make first: it shows the restored
    // multiplier, or 1 when there is none, and the panel goes straight to its hidden frame.
    if (server.GetBonusId() == FREE_ROTATION_BONUS_ID) {
        const Value coef = server.LastSpin["bonus"]["restore"]["data"]["coef"];
        multiplier_ = coef.exists() ? static_cast<unsigned>(coef.integer()) : 1;
        win_->setMultiplier(static_cast<int>(multiplier_));
        feature().gotoAndStop("panel_hidden");
    }
}

void NolbrechtFreespinsFeature::buildArt() {
    art_ = asset(FEATURE_CLASS_NAME);
    // Back to its pool when the feature ends.
    place(this, *layer_, art_);
    Clip& clip = feature();
    clip.gotoAndStop("stop");
    Clip& panel = clip.child<Clip>("mcFeaturePanel");
    for (Clip* box : panel.numbered<Clip>("mcBox", 0)) {
        // The size before the push is the number of the box, so it matches its index in boxes_: 0
        // for the first, 1 for the second.
        const auto part = make<FeatureBox>(*box, countOf(boxes_));
        part->scope().nestIn(*this);
        boxes_.push_back(part);
    }
    autoselect_ = make<AutoselectButton>(panel.child<Clip>("btnAutoselect"));
    autoselect_->scope().nestIn(*this);
    autoselect_->onToggle = {this, [this](bool selected) { toggle(selected); }};
    win_ = make<FeatureWin>(clip.child<Clip>("mcFeatureWin"));
    win_->scope().nestIn(*this);
    // Only the display of a pick moves the panel on; that of a resumed run's multiplier does not.
    win_->onStartRotation = {this, [this] {
                                 if (std::exchange(awaitsDisplay_, false))
                                     closePanel();
                             }};
}

void NolbrechtFreespinsFeature::showStartPopup() {
    const CSlotGameServerInterface& server = serverInterface();
    const bool direct = server.GetBonusId() == FREE_ROTATION_BONUS_ID;
    // A game with data to restore, or already in its free spins, gets the other popup, with a
    // continue button and no count.
    const bool alternative = server.LastSpin["bonus"]["restore"].exists() || direct;
    Clip& popup = startPopup_.open(alternative);
    const std::string button = alternative ? "btnContinue" : "btnStart";
    if (!alternative) {
        const std::string options = server.GetBonusOptions();
        startPopup_.showText(&popup, "txtFreespinsCount", options.empty() ? concat(FALLBACK_SPINS) : options);
    }
    // A run already in its free spins goes on spinning from here; otherwise the panel opens for a
    // pick.
    const Callback leave = [this, direct] {
        remove();
        if (!direct)
            return openPanel();
        SendMessageExclude(FreeSpins::UNPAUSE);
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_FREESPIN);
    };
    // If the art lacks the button, the same callback is still reached, so the run does not stop at
    // the popup.
    if (DisplayObject* start = popup.find(button))
        start->onClick(this, leave);
    else
        skipWait(concat("button ", button), this, leave);
}

// One pick.

void NolbrechtFreespinsFeature::openPanel() {
    play("panel_show");
    feature().playFromTo("panel_show", "panel_shown", this, [this] {
        // The frame is made anew at each opening. It has to exist before listenToLoops(), which
        // registers its listeners under it.
        frame_ = make<FeatureFrameAnimation>(feature());
        frame_->scope().nestIn(*this);
        // The choice of autoselect outlasts a pick: while it is on, each opening starts the
        // automatic pick by itself.
        if (autoSelect_) {
            listenToLoops(true);
            frame_->startAnimation([this] { autoPick(); });
            setBoxesEnabled(false);
        } else {
            frame_->setVisible(false);
            listenToLoops(false);
            setBoxesEnabled(true);
        }
        autoselect_->setEnabled(true);
        feature().setInputEnabled(true);
        if (Container* parent = this->parent())
            parent->bringToFront(*this);
    });
}

void NolbrechtFreespinsFeature::setBoxesEnabled(bool enabled) {
    for (const Ref<FeatureBox>& box : boxes_)
        box->setEnabled(enabled, [this](int id) { pick(id); });
}

void NolbrechtFreespinsFeature::pick(int box) {
    // Input goes off before the request, so a second click cannot send another pick while the
    // reply is on its way.
    feature().setInputEnabled(false);
    picked_ = box;
    sendPick();
}

void NolbrechtFreespinsFeature::autoPick() {
    feature().setInputEnabled(false);
    autoselect_->setEnabled(false);
    // The cast cuts the fraction off: if there were 5 boxes, a random 0.5 would give 2.5 and so
    // box 2.
    picked_ = static_cast<int>(runtime().random().unit() * BOXS_COUNT);
    sendPick();
}

void NolbrechtFreespinsFeature::sendPick() {
    // The step is raised once for each pick; a repeat goes through the overload and keeps its
    // number. With step_ at 2, the pick goes out as 2 and leaves 3.
    sendPick(step_++);
}

/// Refused for want of money, the same pick goes out again once the lobby's alert has gone.
void NolbrechtFreespinsFeature::sendPick(int step) {
    // The request counts boxes from 1 and picked_ from 0, so box 0 goes out as 1.
    serverInterface().sendBonusRequest(
        bonusKey_, step, picked_ + 1, this, [this](const Value& reply) { onReply(reply); },
        refused_.askAgainLater([this, step] { sendPick(step); }));
}

void NolbrechtFreespinsFeature::onReply(const Value& reply) {
    // Kept whole, because showOthers() reads the values of the other boxes from it later.
    lastReply_ = reply;
    multiplier_ = static_cast<unsigned>(reply["data"]["coef"].integer());
    // Under autoselect the moving frame is first brought to a stop for the picked box; a pick by
    // hand is revealed at once.
    if (autoSelect_)
        frame_->canStop(picked_, [this] { reveal(); });
    else
        reveal();
}

void NolbrechtFreespinsFeature::reveal() {
    // The last argument tells the picked box, with false, from the others, which showOthers()
    // opens with true.
    at(boxes_, picked_, "the boxes")
        ->showResult(
            static_cast<int>(multiplier_), [this] { showOthers(); }, false);
    play("good");
}

void NolbrechtFreespinsFeature::showOthers() {
    const Value coefs = lastReply_["data"]["coefs"];
    Callback next = [this] { showMultiplier(); };
    for (int box = 0; box < countOf(boxes_); ++box) {
        const Value other = coefs[box];
        // The picked box has been opened already, and a box for which the reply holds no value
        // stays as it is.
        if (box == picked_ || !other.isObject() || !other["Key"].exists())
            continue;
        // The first box turned over takes the callback and leaves next empty, so showMultiplier()
        // runs once. If box 0 was picked and boxes 1 and 2 have values, box 1 gets it.
        boxes_[box]->showResult(other["Key"].integer(), std::exchange(next, {}), true);
    }
    // With no other box to turn over, the display follows at once.
    if (next)
        next();
}

void NolbrechtFreespinsFeature::showMultiplier() {
    play("win_show");
    feature().playFromTo("win_show", "win_shown", this, [this] {
        // Raised before the display starts, because onStartRotation closes the panel only when it
        // finds this flag, and lowers it in the same step.
        awaitsDisplay_ = true;
        win_->setMultiplier(static_cast<int>(multiplier_), picked_);
        play(multiplier_ == MULTIPLIER_MAX_VALUE ? "win_all" : "win");
    });
}

void NolbrechtFreespinsFeature::closePanel() {
    play("panel_hide");
    frame_->reset();
    feature().playFromTo("panel_hide", "panel_hidden", this, [this] {
        // The boxes are turned back only when the panel is hidden, so the player does not see them
        // change.
        for (const Ref<FeatureBox>& box : boxes_)
            box->reset();
        goOn();
    });
}

void NolbrechtFreespinsFeature::goOn() {
    // The pause is lifted in both cases. With Count at 0 the hud then changes to its free-spin
    // state; from 1 on, the run is told that it may spin.
    SendMessageExclude(FreeSpins::UNPAUSE);
    if (FreeSpins::state().Count < 1)
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_FREESPIN);
    else
        SendMessageExclude(FreeSpins::READY_TO_SPIN);
}

void NolbrechtFreespinsFeature::nextPick() {
    feature().setPointerEnabled(false);
    play("win_hide");
    // The old multiplier is set to 0 only after its display has been hidden, and then the next
    // round opens.
    feature().playFromTo("win_hide", "win_hidden", this, [this] {
        win_->setMultiplier(0);
        openPanel();
    });
}

// The end of a run.

void NolbrechtFreespinsFeature::endRun() {
    // Lowered first, so that a message arriving while the closing clip plays can no longer pause
    // the run or start a pick.
    active_ = false;
    bonusKey_.clear();
    feature().setPointerEnabled(false);
    play("win_hide");
    feature().playFromTo("win_hide", "win_hidden", this, [this] {
        win_->setMultiplier(0);
        // Left until the clip has ended, since it removes the very art that is playing.
        takeDown();
        step_ = 1;
        picked_ = -1;
        autoSelect_ = false;
    });
}

void NolbrechtFreespinsFeature::takeDown() {
    for (const Ref<FeatureBox>& box : std::exchange(boxes_, {}))
        box->scope().close();
    // frame_ is empty if the panel has not been opened in this run, hence the test. The members
    // are cleared below, and a new run builds its own parts.
    for (const Ref<Object>& part : std::initializer_list<Ref<Object>>{frame_, win_, autoselect_})
        if (part)
            part->scope().close();
    frame_ = {};
    win_ = {};
    autoselect_ = {};
    if (art_)
        std::exchange(art_, {})->removeFromParent();
}

void NolbrechtFreespinsFeature::toggle(bool selected) {
    autoSelect_ = selected;
    if (selected) {
        // The listeners go on before the animation starts, so that its first loop is heard too.
        listenToLoops(true);
        frame_->startAnimation([this] { autoPick(); });
        frame_->setVisible(true);
        setBoxesEnabled(false);
    } else {
        frame_->setVisible(false);
        frame_->reset();
        setBoxesEnabled(true);
        listenToLoops(false);
        // A loop's sound may still be playing, and with the listeners gone no further loop event
        // would cut it off.
        sounds().StopGroup(CSoundsList::GROUP_FEATURE);
    }
    play("ButtonClick");
}

void NolbrechtFreespinsFeature::listenToLoops(bool listening) {
    Clip& clip = feature();
    // Removing the frame's listeners first keeps repeated calls from piling them up, which would
    // play a loop's sound more than once.
    clip.off(frame_.get());
    if (!listening)
        return;
    clip.on(
        FeatureFrameAnimation::EVENT_LOOP_START, frame_.get(),
        [this] {
            // Each loop cuts off what is left of the one before, so their sounds do not overlap.
            sounds().StopGroup(CSoundsList::GROUP_FEATURE);
            play("featureAutoselectLoopStart");
        },
        EventPhase::Capture);
    clip.on(
        FeatureFrameAnimation::EVENT_LOOP_END, frame_.get(), [this] { play("featureAutoselectLoopEnd"); },
        EventPhase::Capture);
}

} // namespace solvenna::engine
