/*
 * Fills in the steps of `WildReelOverlays` for a feature that opens with an intro. `start` masks
 * the layer and plays the intro, whose end starts the feature clip; the overlays are then made
 * together, and `passCell` sets each one going. The message for more spins is answered here while
 * the feature is armed, and sent by the feature itself at its end.
 */
#include "engine/games/features/turns/NolbrechtSymbolsFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

namespace {

using FreeSpins = CExtraFreeRotationMessages;

// Without a mask the overlays show unmasked.
constexpr std::string_view OPTIONAL_ART[] = {NolbrechtSymbolsFeature::MC_FEATURE_MASK};
constexpr OptionalArt ART{OPTIONAL_ART};

} // namespace

NolbrechtSymbolsFeature::NolbrechtSymbolsFeature(const FeatureContext& context) : WildReelOverlays(context, RULES) {
    // The layer is a child of the shared one, so the mask added in `start` applies to this
    // feature's art and not to its neighbours'.
    useLayer(placeNew<Container>(this, *context.layer));
}

std::optional<int> NolbrechtSymbolsFeature::answer(const Envelope& msg) const {
    if (const std::optional<int> answered = WildReelOverlays::answer(msg))
        return answered;
    // Asked only once the base has no answer, so the base's own questions keep their meaning.
    if (msg.is(FreeSpins::MANUAL_SHOW_MORE_SPINS))
        return isArmed() ? 1 : 0;
    return std::nullopt;
}

bool NolbrechtSymbolsFeature::readsSpin() const {
    return shared().IsRotating;
}

void NolbrechtSymbolsFeature::start() {
    addMask(layer(), ART.asset(MC_FEATURE_MASK).get());
    Clip& intro = asset(MC_NOLBRECHT_FEATURE_POPUP);
    layer().addChild(intro);
    playSound("featurePrepare");
    intro.playOnce(this, [this] { playFeatureClip(); });
}

void NolbrechtSymbolsFeature::onClipStarted() {
    const std::vector<int>& wheel = slotServer().GetWheel();
    for (int cell = 0; cell < countOf(wheel); ++cell)
        if (inRange(wheel[cell]))
            makeOverlay(cell, false);
}

std::string_view NolbrechtSymbolsFeature::clipSound() const {
    const bool busy = shared().IsFreeRotating || shared().IsAutoStart;
    return busy ? "featureAnimAdditional" : "featureAnim";
}

void NolbrechtSymbolsFeature::passCell(int cell) {
    // A cell whose symbol was out of range has no overlay, and the clip passes it without effect.
    if (const auto made = overlays().find(cell); made != overlays().end())
        made->second->playOnce();
}

void NolbrechtSymbolsFeature::onFeatureEnd() {
    SendMessageExclude(FreeSpins::MANUAL_SHOW_MORE_SPINS);
}

} // namespace solvenna::engine
