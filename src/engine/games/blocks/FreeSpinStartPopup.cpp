/*
 * Sets up the start of a free-spin run on its feature's pop-up. open comes first, because showText
 * and awaitStart use the feature's pop-up without checking that there is one. awaitStart disables
 * the HUD and leaves the move to the free-spin state to the button.
 */
#include "engine/games/blocks/FreeSpinStartPopup.h"

#include "engine/games/blocks/CCollectFeaturePopupHandler.h"
#include "engine/games/blocks/RunStart.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"

namespace solvenna::engine {

int FreeSpinStartPopup::grantSpins(int spins) {
    // A count of zero or less becomes FALLBACK_SPINS, and the caller gets back the number really
    // granted.
    const int granted = spins > 0 ? spins : FALLBACK_SPINS;
    RunStart::grantFreeSpins(granted);
    return granted;
}

Clip& FreeSpinStartPopup::open(bool useAlternative) {
    feature_.showPopup(useAlternative);
    feature_.enableMouse(true);
    return feature_._popup->GetPopupSprite();
}

Clip* FreeSpinStartPopup::showVariant(Clip& popup, std::string_view name, int frame) {
    Clip* content = popup.find<Clip>(name);
    if (content != nullptr)
        content->gotoAndStop(frame);
    return content;
}

void FreeSpinStartPopup::showText(Container* holder, std::string_view name, std::string text) {
    // No holder, as when showVariant found no clip, or no text made from it means that nothing is
    // shown.
    if (const Ref<BitmapTextField> shown = holder ? BitmapTextField::initBitmapText(*holder, name) : nullptr) {
        shown->setText(std::move(text));
        feature_._popup->keepText(shown);
    }
}

void FreeSpinStartPopup::awaitStart(std::string_view buttonName) {
    CCollectedPopup& popup = *feature_._popup;
    const auto start = [this] {
        feature_.SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_FREESPIN);
    };
    // The pop-up owns the wait in both cases. Without the button there is nothing to press, so
    // skipWait takes the same callback.
    if (DisplayObject* button = popup.GetPopupSprite().find(buttonName))
        button->onClick(popup, start);
    else
        skipWait(concat("button ", buttonName), popup, start);
    feature_.SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
}

} // namespace solvenna::engine
