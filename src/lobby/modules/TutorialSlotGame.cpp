#include "lobby/modules/TutorialSlotGame.h"

#include "lobby/LobbyArt.h"
#include "lobby/components_main/PanelTop.h"
#include "lobby/components_main/SOManager.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/ui/BaseButton.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace solvenna::lobby {

void TutorialSlotGame::init() {
    addListener(&TutorialSlotGame::onMessage);
}

void TutorialSlotGame::remove() {
    hide();
    Module::remove();
}

void TutorialSlotGame::onMessage(const Envelope& msg) {
    if (msg.is(SignalsDef::TRACK_SLOT_CONTINUE_CLICK))
        show();
    else if (msg.is(SignalsDef::GAME_WINDOW_CLOSED))
        hide();
}

void TutorialSlotGame::show() {
    hide();
    if (getModule<SOManager>().getShowSlotTutorial() || getModule<WindowsClientManager>().giftFreeSpins)
        return;
    art_ = getModule<PanelTop>().getGraphic().addChild(LobbyArt::create("TutorialSlotGameGraphic"));
    art_->setName("tutorial");
    showPage(1);
}

void TutorialSlotGame::showPage(int page) {
    dropControls();
    art_->gotoAndStop(page);
    art_->child("down.pageBtn").onClick(page_, [this, page] { showPage(page % PAGE_COUNT + 1); });
    art_->child("down").setY(art_->globalToLocal(runtime().stage().area().bottomRight()).y);

    const auto hideForGood = [this] {
        getModule<SOManager>().setShowSlotTutorial(true);
        hide();
    };
    buttons_ = {make<BaseButton>(art_->find<Clip>("closeBtn"), [this] { hide(); }),
                make<BaseButton>(art_->find<Clip>("dontShowAgainBtn"), hideForGood)};
}

void TutorialSlotGame::dropControls() {
    page_.cancelAll();
    for (const auto& button : std::exchange(buttons_, {}))
        button->remove();
}

void TutorialSlotGame::hide() {
    dropControls();
    if (const Ref<Clip> art = std::exchange(art_, nullptr))
        art->removeFromParent();
}

} // namespace solvenna::lobby
