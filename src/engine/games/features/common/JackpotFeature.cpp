/*
 * Takes the won jackpot and the jackpot values from the server interface and leads one win from
 * the landing of the reels to its collection. END_SLOTS refreshes the panel and, during free
 * spins, pauses the run; BonusGameHolderMessages::START then opens the pop-up. Frame labels in the
 * pop-up's clip start the amount and bind the collect button, and the click leads through
 * onCollect to onClosePopUp, which lets the game go on. GOT_SPIN resets announced_ and closed_, so
 * one reply opens its pop-up once.
 */
#include "engine/games/features/common/JackpotFeature.h"

#include "engine/basecore/CModuleManager.h"
#include "engine/basecore/MovieClipPlayer.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/freerotation/RunArt.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

namespace {

using Hold = CCollectFeaturePopupHandlerMessages;

constexpr std::string_view PREFIX_JACKPOT_TF = "valueTf";
constexpr std::string_view PREFIX_MESSAGE = "msg";
constexpr std::string_view PREFIX_POP_UP_CLASS = "JackpotPopUp";
constexpr std::string_view PREFIX_MOUSE_DISABLE = "mcMouseDisable";
constexpr std::string_view POP_UP_SHOW_WIN_LABEL = "show_win";
constexpr std::string_view POP_UP_OPENED_LABEL = "opened";
constexpr std::string_view POP_UP_JACKPOT_TEXT = "jackpotTextAnim.jackpotText";
constexpr std::string_view POP_UP_COLLECT_BTN = "collect";
constexpr int PANEL_COUNT_FRAMES = 120;
constexpr int POP_UP_COUNT_FRAMES = 30;

} // namespace

// The fields have to be collected before the first update, which writes only into those it finds
// in _jackpotsBtf.
void JackpotFeature::init() {
    collectParts(addChild(asset(FEATURE_CLASS_NAME)));
    updateJackpotTextFields();
    PanelFeature::init();
}

// Fields and messages are numbered by their order among the panel's children. What follows the
// prefix in a name is not read, so the children must stand in jackpot order.
void JackpotFeature::collectParts(Clip& panel) {
    // A counting text adds a child of its own.
    for (const Ref<DisplayObject>& child : std::vector(panel.children())) {
        if (auto* field = child->as<TextField>(); field && child->name().starts_with(PREFIX_JACKPOT_TF)) {
            const auto text =
                make<SimpleWinText>(make<BitmapTextField>(*field), IWinText::FULL_TYPE, PANEL_COUNT_FRAMES);
            updater().add(text);
            _jackpotsBtf.push_back(text);
        } else if (auto* message = child->as<Clip>(); message && child->name().starts_with(PREFIX_MESSAGE)) {
            message->gotoAndStop(1);
            _msgs.emplace_back(*message);
        }
    }
}

int JackpotFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(Hold::IS_COLLECTED))
        return getJackpotId().has_value();
    // The flag stands until the next reply, which a free spin awaits with its reels already turning.
    if (msg.is(Hold::UPDATE_AND_CHECK_PAUSE))
        return getJackpotId() && !closed_ ? Hold::HOLD_FOR_PLAYER : 0;

    if (msg.is(MessagesVO::GOT_SPIN)) {
        // Reset with the reply, ahead of END_SLOTS. If announced_ stayed true, showJackpot would
        // return early for the next jackpot.
        announced_ = closed_ = false;
    } else if (msg.is(MessagesVO::END_SLOTS)) {
        updateJackpotTextFields();
        // closed_ keeps a further END_SLOTS for the same reply from pausing the run again after
        // the player has collected.
        if (getJackpotId() && !closed_)
            onJackpotLanded();
    } else if (msg.is(BonusGameHolderMessages::START)) {
        showJackpot();
    } else {
        return PanelFeature::ProcessMessage(msg);
    }
    return 1;
}

// Gives the index of the first entry that equals 1, so {0, 0, 1, 0} gives 2. If several are set,
// the later ones are ignored. The result is optional because 0 is a valid jackpot.
std::optional<std::size_t> JackpotFeature::getJackpotId() {
    const std::vector<int>& won = serverInterface().isWinJackpots();
    const auto first = std::ranges::find(won, 1);
    return first == won.end() ? std::nullopt : std::optional<std::size_t>(first - won.begin());
}

// A value lower than at the previous call means that the jackpot has been won: 500 followed by 100
// plays its message. On the first call _oldJackpotsValue is empty, so nothing plays. Values
// without a text field are skipped.
void JackpotFeature::updateJackpotTextFields() {
    const std::vector<double>& values = serverInterface().jackpotsValue();
    for (std::size_t k = 0; k < std::min(values.size(), _jackpotsBtf.size()); ++k)
        _jackpotsBtf[k]->update(values[k]);

    for (std::size_t k = 0; k < std::min(values.size(), _oldJackpotsValue.size()); ++k) {
        // With 0 stored, the drop after the payout goes unannounced, since 100 < 0 is false. The
        // return also skips the copy at the end, so the other old values stay for the next
        // comparison. An empty optional equals no k.
        if (k == getJackpotId()) {
            // It is about to fall, and the player knows why.
            _oldJackpotsValue[k] = 0;
            return;
        }
        if (values[k] < _oldJackpotsValue[k] && k < _msgs.size())
            _msgs[k]->playOnce();
    }
    _oldJackpotsValue = values;
}

void JackpotFeature::onJackpotLanded() {
    if (shared().isMobile())
        SendMessageExclude(FeaturePanelMessages::SHOW_ACTION);
    // The go signal that opens the pop-up would also start the next free spin.
    if (shared().IsFreeRotating)
        SendMessageExclude(CExtraFreeRotationMessages::PAUSE);
}

// The exchange comes last in the condition, so announced_ is set only when there is a jackpot and
// no pop-up is open. The clip names count from 1: index 0 opens "JackpotPopUp1".
void JackpotFeature::showJackpot() {
    const std::optional<std::size_t> won = getJackpotId();
    if (!won || _popUp || std::exchange(announced_, true))
        return;
    // Of its art only the pop-up may be missing: the jackpot is then paid without it.
    _popUp = findAsset(concat(PREFIX_POP_UP_CLASS, *won + 1));
    sounds().PlayInGroup(CSoundsList::GROUP_FEATURE, CSoundsList::GAME_JACKPOT);
    if (!_popUp) {
        // Joins the normal path at onCollect, which therefore has to cope with a null _popUp and a
        // null _winAnimation.
        skipWait("the jackpot's pop-up", this, [this] { onCollect(); });
        return;
    }
    place(this, *ModuleManager(), _popUp).gotoAndPlay(1);
    // The clip must not stop at this label: it plays on to the opened label while the amount
    // counts up.
    MovieClipPlayer::onFrameLabel(this, _popUp, POP_UP_SHOW_WIN_LABEL, [this, won] { onShowWin(*won); },
                                  {.stop = false});
    MovieClipPlayer::onFrameLabel(this, _popUp, POP_UP_OPENED_LABEL, [this] { onOpenedPopUp(); });
}

// The index comes from the list of won jackpots, which may be longer than the panel's fields or
// the values, so it is checked against both. Without a value the text receives no amount.
void JackpotFeature::onShowWin(std::size_t jackpot) {
    if (jackpot < _jackpotsBtf.size())
        _jackpotsBtf[jackpot]->collect();
    const std::vector<double>& values = serverInterface().jackpotsValue();
    const auto text = make<SimpleWinText>(make<BitmapTextField>(_popUp->child<TextField>(POP_UP_JACKPOT_TEXT)),
                                          IWinText::FULL_TYPE, POP_UP_COUNT_FRAMES);
    updater().add(text);
    _winAnimation = text;
    if (jackpot < values.size())
        _winAnimation->update(values[jackpot]);
}

// The button is bound only at the opened label, so a click during the opening animation collects
// nothing.
void JackpotFeature::onOpenedPopUp() {
    for (const Ref<DisplayObject>& child : _popUp->children())
        if (child->name().starts_with(PREFIX_MOUSE_DISABLE))
            child->setInputEnabled(false);
    collectClick_ = _popUp->child(POP_UP_COLLECT_BTN).onClick(this, [this] { onCollect(); });
}

// The click is cancelled first, because the pop-up stays on screen while it plays to its end and a
// second click would collect again. _winAnimation is null if the pop-up's art is missing. The
// balance on the HUD is updated after the winnings are collected.
void JackpotFeature::onCollect() {
    collectClick_.cancel();
    if (_winAnimation)
        _winAnimation->collect();
    SendMessageExclude(CWinAnimationMessages::DESTROY);
    SendMessageExclude(CLinesMessages::HIDE_LINES);
    SendMessageExclude(SlotStatsMessages::COLLECT_WININGS);
    SendMessageExclude(MessagesVO::UPDATE_HUD_BALANCE);
    if (_popUp)
        _popUp->playToEnd(this, [this] { onClosePopUp(); });
    else
        onClosePopUp();
}

// closed_ has to be set before the messages go out: until then UPDATE_AND_CHECK_PAUSE is answered
// with HOLD_FOR_PLAYER. UNPAUSE undoes the PAUSE from onJackpotLanded, and only then is the run
// told that it may spin.
void JackpotFeature::onClosePopUp() {
    takeDown(_popUp);
    takeDown(updater(), _winAnimation);
    closed_ = true;
    if (shared().IsFreeRotating) {
        SendMessageExclude(CExtraFreeRotationMessages::UNPAUSE);
        SendMessageExclude(CExtraFreeRotationMessages::READY_TO_SPIN);
    } else {
        SendMessageExclude(SlotHudMessages::RESTORE_STATE);
    }
}

} // namespace solvenna::engine
