/*
 * Shows a sign with a percentage and from then on acts only on messages: a share is written as
 * text, another message blanks the text, and two more remove the module. The art and its text may
 * each be missing, so all writing goes through show, which then does nothing, while the messages
 * are still answered.
 */
#include "engine/slot/bonus/CBonusLoader.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/CBaseResources.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/text/BitmapTextField.h"

namespace solvenna::engine {

namespace {

/// The lobby's own preloaders count to this, and have room for two digits.
constexpr double HIGHEST_COUNT = 99;

} // namespace

void CBonusLoader::init() {
    const Ref<Clip> art = ResourcesManager::getNewRes("Preloader", shared().BaseResources->Skin);
    if (!art)
        return;
    addChild(art).play();
    percentage_ = BitmapTextField::initBitmapText(*art, "tfPercentage");
    showProgress(0);
}

int CBonusLoader::ProcessMessage(const Envelope& msg) {
    if (const double* share = msg.as(PROGRESS))
        showProgress(*share);
    else if (msg.is(CLEAR_PERCENTAGE))
        show("");
    else if (msg.isAnyOf(REMOVE, BonusGameHolderMessages::LOADED))
        RemoveSelf();
    else
        return 0;
    return 1;
}

void CBonusLoader::showProgress(double share) {
    // A share of 0.5 reads "50" here, since 49.5 rounds up, and "50.00%" otherwise.
    if (shared().isMobile() && shared().Game->isQuessa)
        show(numberText(roundHalfUp(share * HIGHEST_COUNT)));
    else
        show(toFixed(share * 100, 2) + "%");
}

void CBonusLoader::show(std::string text) {
    if (percentage_)
        percentage_->setText(std::move(text));
}

} // namespace solvenna::engine
