/*
 * Opens the pop-up that comes before a run of free spins, fills its texts and waits for its
 * button. A subclass fixes the length with grantSpins; openPopup gives the clip that showVariant
 * and showText work on, and awaitStart ties the button to the free-spin state. START_SLOTS then
 * removes the pop-up together with the texts gathered in texts_.
 */
#include "engine/games/slotgame/features/base/FreeSpinStartPopup.h"

#include "engine/games/slotgame/controller/SlotHudMessages.h"
#include "engine/games/slotgame/features/base/RunStart.h"
#include "engine/shared/MessagesVO.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"

namespace solvenna::engine {

FreeSpinStartPopup::FreeSpinStartPopup() = default;
FreeSpinStartPopup::~FreeSpinStartPopup() = default;

int FreeSpinStartPopup::ProcessMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::START_SLOTS))
        remove();
    return msg.is(MessagesVO::START_SLOTS);
}

void FreeSpinStartPopup::remove() {
    // The list is emptied before the first dispose, so a repeated remove finds no text to dispose
    // of twice.
    for (const Ref<BitmapTextField>& text : std::exchange(texts_, {}))
        text->dispose();
    CCollectFeaturePopupHandler::remove();
}

int FreeSpinStartPopup::grantSpins(int spins) {
    // Zero and negative counts fall back as well: 15 stays 15, while 0 and -1 both become 10.
    const int granted = spins > 0 ? spins : FALLBACK_SPINS;
    RunStart::grantFreeSpins(granted);
    return granted;
}

Clip& FreeSpinStartPopup::openPopup(bool useAlternative) {
    showPopup(useAlternative);
    enableMouse(true);
    return _popup->GetPopupSprite();
}

Clip* FreeSpinStartPopup::showVariant(Clip& popup, std::string_view name, int frame) {
    Clip* content = popup.find<Clip>(name);
    if (content != nullptr)
        content->gotoAndStop(frame);
    return content;
}

void FreeSpinStartPopup::showText(Container* holder, std::string_view name, std::string text) {
    if (const Ref<BitmapTextField> shown = holder ? BitmapTextField::initBitmapText(*holder, name) : nullptr)
        texts_.emplace_back(shown)->setText(std::move(text));
}

void FreeSpinStartPopup::awaitStart(std::string_view buttonName) {
    const auto start = [this] { SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_FREESPIN); };
    if (DisplayObject* button = _popup->GetPopupSprite().find(buttonName))
        button->onClick(*_popup, start);
    else
        skipWait(concat("button ", buttonName), *_popup, start);
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
}

} // namespace solvenna::engine
