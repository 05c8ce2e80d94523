/*
 * Puts bitmap texts on the text fields found in the symbol art, under two separate lifetimes. Reel
 * texts are kept by reel and removed when that reel's symbols change, while animation texts sit in
 * a scope that is emptied for each new set. Messages that it does not handle go on to
 * CSlotBaseController.
 */
#include "engine/games/features/single/dravoline2/Dravoline2SymbolsHandler.h"

#include "engine/core/CCasinoShared.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/utils/FeatureSoundsLoader.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/win/simple/ani/SymbolAnimation.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

namespace {

TextField* firstTextField(Container& container) {
    for (int index = 0; index < container.numChildren(); ++index) {
        // A field nested in an earlier child wins over a direct field of a later one: for a
        // container holding A, followed by field B, the result is A.
        DisplayObject& child = container.childAt(index);
        if (auto* field = child.as<TextField>())
            return field;
        if (auto* inner = child.as<Container>())
            if (TextField* field = firstTextField(*inner))
                return field;
    }
    return nullptr;
}

} // namespace

void Dravoline2SymbolsHandler::init() {
    animationTexts_.nestIn(this);
    // On the web the sounds wait for START_SOUNDS_ON_LOAD.
    if (!shared().isWeb())
        initSounds();
    writeReelTexts();
}

void Dravoline2SymbolsHandler::initSounds() {
    FeatureSoundsLoader::load(this, {});
}

int Dravoline2SymbolsHandler::ProcessMessage(const Envelope& msg) {
    if (msg.is(SlotSoundsMessages::START_SOUNDS_ON_LOAD)) {
        initSounds();
    } else if (const int* reel = msg.as(CHANGING_SYMBOLS_ON_REEL)) {
        removeReelTexts(*reel);
    } else if (const auto* shown = msg.as(SYMBOLS_LIST_TO_ANIMATE_CREATED)) {
        // The old texts go first, even when the message carries a null list, which then only
        // clears them.
        animationTexts_.cancelAll();
        if (*shown != nullptr)
            for (const Ref<SymbolAnimation>& symbol : **shown)
                if (const Ref<BitmapTextField> text = textIn(symbol->animation(), TEXT_ANIMATION))
                    text->disposeWith(animationTexts_);
    } else {
        return CSlotBaseController::ProcessMessage(msg);
    }
    return 1;
}

void Dravoline2SymbolsHandler::writeReelTexts() {
    Clip& art = _reelsView->GetAni();
    // Clip names count from 1 but the keys of reelTexts_ from 0, so reel 0 is "Slot1". Each walk
    // ends at the first missing name, so numbering in the art must have no gaps.
    for (int reel = 0; Clip* slot = art.find<Clip>(concat("Slot", reel + 1)); ++reel)
        for (int cell = 1; Container* item = slot->find<Container>(concat("C", cell)); ++cell)
            if (Ref<BitmapTextField> text = textIn(*item, TEXT_INIT)) {
                text->disposeWith(this);
                reelTexts_[reel].push_back(std::move(text));
            }
}

void Dravoline2SymbolsHandler::removeReelTexts(int reel) {
    if (const auto texts = reelTexts_.find(reel); texts != reelTexts_.end()) {
        for (const Ref<BitmapTextField>& text : texts->second)
            text->dispose();
        reelTexts_.erase(texts);
    }
}

Ref<BitmapTextField> Dravoline2SymbolsHandler::textIn(Container& container, std::string_view words) {
    TextField* field = firstTextField(container);
    if (field == nullptr)
        return nullptr;
    const auto text = make<BitmapTextField>(*field, true);
    text->setText(std::string(words));
    return text;
}

} // namespace solvenna::engine
