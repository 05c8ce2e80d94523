/*
 * Carries what the meters share: loading the art, routing messages and finding parts. init() puts
 * the art on its first frame before it calls setUp(), because part() and addText() search art_.
 * From then on ProcessMessage() turns END_SLOTS into onSpinEnd() and gives other messages,
 * START_SLOTS included, to takeMessage(), which a member may override. setVisible() and
 * signalChange() test for a phone themselves, so members need not.
 */
#include "engine/games/features/collect/CollectMeter.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/PanelFeature.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

void MeterText::show(std::string text) const {
    if (field_)
        field_->setText(std::move(text));
}

void CollectMeter::init() {
    art_ = addChild(asset(clipName_));
    art_->gotoAndStop(1);
    setUp();
    if (button_ == LobbyButton::Wanted)
        PanelFeature::askForLobbyButton();
}

int CollectMeter::ProcessMessage(const Envelope& msg) {
    // Noted at the start, because IsFreeRotating may have changed by the end of the spin.
    if (msg.is(MessagesVO::START_SLOTS))
        spinIsFree_ = shared().IsFreeRotating;
    if (!msg.is(MessagesVO::END_SLOTS))
        return takeMessage(msg);
    // Both tests are needed: the first leaves out the last free spin, whose run is already over,
    // the second a spin after which a run has already begun. END_SLOTS is answered with 1 either
    // way.
    if (!spinIsFree_ && !shared().IsFreeRotating)
        onSpinEnd();
    return 1;
}

bool CollectMeter::takeMessage(const Envelope& msg) {
    if (msg.isAnyOf(MessagesVO::START_FREE_ROTAION, MessagesVO::START_BONUS))
        setVisible(false);
    else if (msg.isAnyOf(MessagesVO::END_FREE_ROTATION, MessagesVO::END_BONUS))
        setVisible(true);
    else
        return false;
    return true;
}

void CollectMeter::setVisible(bool visible) {
    if (!shared().isMobile())
        CModule::setVisible(visible);
}

Ref<Clip> CollectMeter::part(std::string_view path) const {
    Clip* clip = art_->find<Clip>(path);
    if (!clip) {
        logMissing(path);
        return make<Clip>();
    }
    clip->gotoAndStop(1);
    return clip;
}

MeterText CollectMeter::addText(std::string_view path) {
    const Ref<BitmapTextField> field = BitmapTextField::initBitmapText(*art_, path);
    if (field)
        field->disposeWith(this);
    else
        logMissing(path);
    return MeterText(field);
}

void CollectMeter::logMissing(std::string_view path) const {
    logLine(concat("[WARNING] The meter ", clipName_, " has no ", path));
}

void CollectMeter::signalChange() {
    if (shared().isMobile())
        SendMessageExclude(FeaturePanelMessages::SHOW_ACTION);
}

void CollectMeter::playSound(std::string_view name) {
    sounds().PlayInGroup(CSoundsList::GROUP_FEATURE, name);
}

void CollectMeter::startBonusUnlessWon() {
    // Bonus symbols that pay nothing have a win display too, which may have been quicker.
    if (serverInterface().GetWin() == 0 && !shared().IsFreeRotating)
        SendMessageExclude(BonusGameHolderMessages::START);
}

} // namespace solvenna::engine
