/*
 * Passes a respin feature's messages down one chain and gives its subclasses helpers for cells,
 * layers and clips. A message goes first to `answer`; one left open there is tried as the sound,
 * start or end message and otherwise falls to `handle`, which calls the steps. The steps turn on
 * two flags: this code clears `active_` at the end of the respins and leaves it to the subclass to
 * set it, and `animationAdded_` tells that there is something to take down.
 */
#include "engine/games/features/freeze/RespinFreezeFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/freeze/FrozenRespins.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/utils/FeatureSoundsLoader.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

RespinFreezeFeature::RespinFreezeFeature(const FeatureContext& context, const RespinFreezeRules& rules)
    : rules_(rules),
      held_(*this, context.reelsView, context.reelsView),
      positions_(context.reelsView.symbolsPositions()) {}

void RespinFreezeFeature::init() {
    if (!shared().isWeb())
        loadSounds();
    if (Checker::hasRespin())
        restore();
}

void RespinFreezeFeature::loadSounds() {
    if (!rules_.sounds.empty())
        FeatureSoundsLoader::load(this, std::vector<std::string>(rules_.sounds.begin(), rules_.sounds.end()));
}

int RespinFreezeFeature::ProcessMessage(const Envelope& msg) {
    // An answer of 0 is an answer too and is returned at once; an empty optional alone lets the
    // message go on.
    if (const std::optional<int> answered = answer(msg))
        return *answered;

    if (msg.is(SlotSoundsMessages::START_SOUNDS_ON_LOAD) && !rules_.sounds.empty()) {
        loadSounds();
    } else if (msg.is(RespinFeatureMessages::START)) {
        onRespinsStart();
        FrozenRespins::softenWins();
    } else if (msg.is(RespinFeatureMessages::END)) {
        // The last respin ends the feature before its reels have stopped, and what it brought is still shown.
        active_ = false;
        held_.resetMovers();
        onRespinsEnd();
    } else {
        return handle(msg);
    }
    return 1;
}

int RespinFreezeFeature::handle(const Envelope& msg) {
    if (msg.is(MessagesVO::START_SLOTS)) {
        // What the respins froze outlives them and goes at the first start after them. While
        // `active_` is on, a start is a respin's own and must leave the clips alone.
        if (!active_ && animationAdded_)
            removeAnimations();
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        // Once the feature is active its replies count whatever bonus id they carry.
        if (slotServer().GetBonusId() == rules_.bonusId || active_)
            checkFeature();
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        onReelsStopped();
    } else if (msg.is(BonusGameHolderMessages::START)) {
        onWinsSeen();
    } else {
        return 0;
    }
    return 1;
}

/// The reels show plain symbols again; the feature's layers leave after this, with it.
void RespinFreezeFeature::dispose() {
    removeAnimations();
    held_.release(rules_.leftAs);
    CModule::dispose();
}

int RespinFreezeFeature::cellOf(int reel, int row) {
    // Cells run down one reel and then down the next: at a height of 3, reel 2 and row 1 give 2 *
    // 3 + 1 = 7.
    return reel * CSlots::Height() + row;
}

int RespinFreezeFeature::cellCount() const {
    return countOf(positions_);
}

Container& RespinFreezeFeature::addLayer(Container& parent) {
    Container& layer = placeNew<Container>(this, parent);
    layer.setInputEnabled(false);
    return layer;
}

Clip* RespinFreezeFeature::spareClip(std::string_view name) {
    Clip* clip = findSpareAsset(name);
    if (clip == nullptr)
        logLine(concat(typeName(typeid(*this)), " can not find resource: ", name));
    return clip;
}

Clip* RespinFreezeFeature::placeClip(Container& layer, std::string_view name, int cell) {
    Clip* clip = spareClip(name);
    if (clip != nullptr)
        layer.addChild(*clip).setPosition(cellPosition(cell));
    return clip;
}

} // namespace solvenna::engine
