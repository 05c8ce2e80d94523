/*
 * Gives a symbol effect a masked layer that takes no input, its sounds, and a way to ask whether a
 * reel may be animated. Off the web, init loads the sounds itself if the config has no sound list;
 * otherwise loading waits for START_SOUNDS_ON_LOAD.
 */
#include "engine/slot/controller/SymbolEffectController.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/CBaseResources.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/config/MobileSlotConfig.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/utils/FeatureSoundsLoader.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

SymbolEffectController::SymbolEffectController(CSlots& view, Container& extraAniLayer, std::string maskName,
                                               std::string sound, int soundVariants)
    : view_(view),
      layer_(placeNew<Container>(this, extraAniLayer)),
      maskName_(std::move(maskName)),
      sound_(std::move(sound)),
      soundVariants_(soundVariants) {}

void SymbolEffectController::init() {
    layer_->setInputEnabled(false);
    // A mask serves one object only, so each layer needs an instance of its own.
    if (const Ref<Clip> mask = ResourcesManager::getNewRes(maskName_, shared().BaseResources->BaseRes))
        layer_->setMask(*mask);
    if (!shared().isWeb() && !MobileSlotConfig::hasSoundList())
        loadSounds();
}

int SymbolEffectController::ProcessMessage(const Envelope& msg) {
    if (!msg.is(SlotSoundsMessages::START_SOUNDS_ON_LOAD))
        return 0;
    loadSounds();
    return 1;
}

void SymbolEffectController::dispose() {
    layer_->removeAllChildren();
    CModule::dispose();
}

void SymbolEffectController::loadSounds() {
    if (sound_.empty())
        return;
    // For a sound named glow with 2 variants the list is glow0, glow1 and glow. Names that are
    // already there are dropped, so a repeated call asks only for what is still lacking.
    std::vector<std::string> names;
    for (int variant = 0; variant < soundVariants_; ++variant)
        names.push_back(concat(sound_, variant));
    names.push_back(sound_);
    std::erase_if(names, [](const std::string& name) { return sounds().HasSound(name); });
    FeatureSoundsLoader::load(this, names);
}

void SymbolEffectController::playSound(int variant) const {
    const std::string numbered = concat(sound_, variant);
    // Falls back on the unnumbered sound, which is why loadSounds adds it to the variants.
    sounds().PlayInGroup(CSoundsList::GROUP_REEL_STOP, sounds().HasSound(numbered) ? numbered : sound_);
}

// The message asks for permission, but the answer reads the other way round: 0 lets the animation
// run, and anything else forbids it.
bool SymbolEffectController::isReelVetoed(int reel) {
    return SendMessageExclude(MessagesVO::CAN_SHOW_ANIMATION_ON_REEL, reel) != 0;
}

void SymbolEffectController::release(Clip& clip) {
    // Ends the run and the playback first, so that the clip does not go on unseen once it is off
    // the display.
    clip.cancelRun();
    clip.stop();
    clip.removeFromParent();
}

} // namespace solvenna::engine
