/*
 * Puts an optional pop-up and an optional intro clip in front of the free-spin board. A preloader
 * covers the wait between onInit and onOpened; then either the pop-up's button or onOpened itself
 * starts the intro. At the end the multiplier and the spins go to the host.
 */
#include "engine/games/bonus/spinboard/OrvendelBonus.h"

#include "engine/games/bonus/spinboard/Target.h"
#include "engine/slot/messages/FeatureMessages.h"

namespace solvenna::engine {

namespace {

constexpr const char* MC_POPUP = "mcPopup";
constexpr const char* BTN_BEGIN = "btnBegin";
constexpr const char* MC_INTRO = "mcIntro";
constexpr const char* SOUND_POPUP = "bonus_popup";

} // namespace

std::vector<std::string> OrvendelBonus::bonusSounds() const {
    return {SOUND_BACKGROUND, SOUND_INTRO, SOUND_BUTTON_CLICK, SOUND_WIN_COLLECT, SOUND_POPUP};
}

// The base's onInit reaches this override through its own call of initBase, so the pop-up is
// already hidden and the intro at rest when the board opens.
void OrvendelBonus::initBase() {
    FreeSpinBoardGame::initBase();
    popup_ = scene().find<Container>(MC_POPUP);
    if (popup_)
        popup_->setVisible(false);
    intro_ = scene().find<Clip>(MC_INTRO);
    if (intro_)
        intro_->gotoAndStop(1);
}

void OrvendelBonus::onInit() {
    FreeSpinBoardGame::onInit();
    host().addPreloader();
}

void OrvendelBonus::onOpened() {
    host().removePreloader();
    scene().setVisible(true);
    // Without a pop-up, or with one that has no begin button, nothing could be clicked, so the
    // intro starts directly and the pop-up stays hidden.
    if (DisplayObject* button = popup_ ? popup_->find(BTN_BEGIN) : nullptr) {
        popup_->setVisible(true);
        begin_ = button->onClick(this, [this] { onBeginClick(); });
        playMusic(SOUND_POPUP);
    } else {
        playContainerIntro();
    }
    playMusic(SOUND_BACKGROUND, true);
    scene().setInputEnabled(true);
}

// Connected only when the pop-up exists, so `popup_` is not null here. Cancelling the connection
// first lets the button act once.
void OrvendelBonus::onBeginClick() {
    begin_.cancel();
    playMusic(SOUND_BUTTON_CLICK);
    popup_->setVisible(false);
    playContainerIntro();
}

void OrvendelBonus::playContainerIntro() {
    // The intro starts from the frame where the scene stands, not from a label.
    playBoardIntro(scene().currentFrame());
    if (intro_)
        intro_->gotoAndPlay(1);
    playMusic(SOUND_INTRO);
}

void OrvendelBonus::onInitContainer() {
    setStatusBar(scene().child<Container>("mcStatusBar"), "txtFreespins", "txtMultiplier");
}

void OrvendelBonus::onContainerShow() {
    setBoard(make<PickBoard>(scene(), BOARD_RULES), [](Clip& clip, int index) -> Ref<BoardTarget> {
        return make<spinboard::Target>(clip, index, "mcHitArea");
    });
}

void OrvendelBonus::startFreeSpins() {
    // The multiplier travels in a message of its own, sent before the rotation is set up, because
    // RunFreeRotation is given only the number of spins.
    host().sendMessageExclude(OrvendelSymbolsFeatureMessages::SET_FREESPINS_MULTIPLIER, params().spinsMultiplier);
    host().RunFreeRotation(0s, /*startSpin=*/false, params().spins);
}

} // namespace solvenna::engine
