#include "engine/games/blocks/CCollectedPopup.h"

#include "engine/basecore/CEnDisButton.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "platform/core/Strings.h"
#include "platform/display/ShowWhenReady.h"
#include "platform/text/BitmapTextField.h"

namespace solvenna::engine {

namespace {

// Without its art the pop-up confirms by itself; without a button it is confirmed by a tap on the reels.
constexpr std::string_view OPTIONAL_ART[] = {"popupCollect", "popupCollectAlt", "featureCollect", "featureCollectDis",
                                             "btnStartOnCollectedPopup"};
constexpr OptionalArt ART{OPTIONAL_ART};

} // namespace

void CCollectedPopup::init() {
    const Ref<Clip> art = ART.asset(artName());
    clip_ = addChild(art ? art : make<Clip>());
    clip_->setVisible(true);
    // A phone reuses the clip, whose last user may have switched it off.
    clip_->setInputEnabled(true);
    if (shared().isMobile())
        SendMessageExclude(SpinHoldMessages::TO_TOP);
    addButtons();
}

void CCollectedPopup::addButtons() {
    if (DisplayObject* collect = ART.find(*clip_, "featureCollect"))
        updater().add<CEnDisButton>(BUTTON_COLLECT, collect, ART.find(*clip_, "featureCollectDis"),
                                    [this](int) { confirm(); });
    if (DisplayObject* start = ART.find(*clip_, "btnStartOnCollectedPopup")) {
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
        start->onClick(this,
                       [this] { SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_FREESPIN); });
    }
}

int CCollectedPopup::ProcessMessage(const Envelope& msg) {
    if (msg.is(SlotReelsMessages::REELS_CLICKED)) {
        // A pop-up that waits out of sight has nothing to confirm yet.
        if (visible() && clip_->visible())
            confirm();
    } else if (msg.is(DESTROY))
        RemoveSelf();
    else
        return 0;
    return 1;
}

void CCollectedPopup::dispose() {
    // A phone's pooled clip would come back visible.
    clip_->setVisible(false);
    CModule::dispose();
}

void CCollectedPopup::keepText(const Ref<BitmapTextField>& text) {
    text->disposeWith(this);
}

std::string_view CCollectedPopup::artName() const {
    return useAlternative_ ? "popupCollectAlt" : "popupCollect";
}

void CCollectedPopup::startPlay() {
    // Without its art nobody would know to confirm, so the pop-up does so itself.
    if (!hasAsset(artName())) {
        endWatch_.replace(skipWait(concat("asset ", artName()), this, [this] { confirm(); }));
        return;
    }
    // Its run waits with it for the art, while the fanfare keeps to the feature's time.
    clip_->gotoAndStop(1);
    opening_.replace(showWhenReady(this, *clip_, [this] {
        clip_->gotoAndPlay(1);
        endWatch_.replace(clip_->onLastFrame(this, [this] { clip_->stop(); }));
    }));
}

void CCollectedPopup::confirm() {
    SendMessageExclude(CWinAnimationMessages::DESTROY);
    SendMessageExclude(CLinesMessages::HIDE_LINES);
    SendMessageExclude(POPUP_COLLECTED_PRESSED);
}

} // namespace solvenna::engine
