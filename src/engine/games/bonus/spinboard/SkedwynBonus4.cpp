/*
 * Plays a free-spin board with a staged entrance: the scene's intro with the row of bonus symbols,
 * then the board's own timeline. onOpened starts the first part, and onContainerShow the second
 * through BonusContainer::showed. When the picks are over, startFreeSpins moves the server
 * interface to the bonus id of the free spins and passes the multiplier through shared state.
 */
#include "engine/games/bonus/spinboard/SkedwynBonus4.h"

#include "engine/games/blocks/BonusSymbolRow.h"
#include "engine/games/bonus/spinboard/Target.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"

namespace solvenna::engine {

namespace {

constexpr const char* FREESPINS_BONUS_ID = "5";
constexpr int BONUS_SYMBOL_ID = 4;
constexpr const char* SOUND_PREINTRO = "bonus_preintro";
constexpr const char* SOUND_OVER = "bonus_over";
constexpr const char* SOUND_WIN_MULTIPLIER = "bonus_win_multiplier";
constexpr const char* SOUND_WIN_FREESPINS = "bonus_win_fs";

/// Has an entrance of its own after the scene's intro, and takes no picks until that is over.
class BonusContainer final : public PickBoard {
public:
    using PickBoard::PickBoard;

    // Holds the entrance at its first frame until showed() plays it.
    void init() override {
        clip().gotoAndStop(1);
        clip().setInputEnabled(false);
    }

    void showed() override {
        clip().playToEnd(this, [this] { clip().setInputEnabled(true); });
    }
};

} // namespace

SkedwynBonus4::SkedwynBonus4(Clip& scene) : FreeSpinBoardGame(scene, SOUND_WIN_MULTIPLIER, SOUND_WIN_FREESPINS) {}

// Includes the sounds that the base class plays for a pick, besides those played here.
std::vector<std::string> SkedwynBonus4::bonusSounds() const {
    return {SOUND_BACKGROUND,     SOUND_INTRO,         SOUND_BUTTON_CLICK, SOUND_WIN_COLLECT,
            SOUND_WIN_MULTIPLIER, SOUND_WIN_FREESPINS, SOUND_OVER,         SOUND_PREINTRO};
}

void SkedwynBonus4::onOpened() {
    scene().setVisible(true);
    playContainerIntro();
    playMusicThenLoop(SOUND_PREINTRO, SOUND_BACKGROUND);
}

void SkedwynBonus4::playContainerIntro() {
    playBoardIntro("intro");
    skedwyn::showBonusSymbolRow(scene(), BONUS_SYMBOL_ID);
    // Walks a copy of the child list, so that children added or removed while the clips start
    // cannot upset the loop. Children that are not clips are passed over.
    for (const Ref<DisplayObject>& child : std::vector(scene().children()))
        if (Clip* clip = child.as<Clip>())
            clip->gotoAndPlay(1);
}

void SkedwynBonus4::onInitContainer() {
    // The hit area is spelled "mcHitarea" in this art, unlike the "mcHitArea" of OrvendelBonus;
    // the name must match the clip.
    setBoard(make<BonusContainer>(scene(), BOARD_RULES), [](Clip& clip, int index) -> Ref<BoardTarget> {
        return make<spinboard::Target>(clip, index, "mcHitarea");
    });
    // The two figures lie inside nested containers of `mcContainer`, hence the dotted paths.
    setStatusBar(scene().child<Container>("mcContainer"), "mcFreespins.txtFreespins", "mcMultiplier.txtMultiplier");
}

void SkedwynBonus4::onContainerShow() {
    board().showed();
    scene().on(PickTarget::EVENT_OVER, this, [this] { playMusic(SOUND_OVER); });
    scene().setInputEnabled(true);
}

// The bonus id, the step and the multiplier are all set before RunFreeRotation, so the rotation
// starts with them in place. Setting `lastStep` to 0 drops the step count left by the board.
void SkedwynBonus4::startFreeSpins() {
    serverInterface().SetBonusId(FREESPINS_BONUS_ID);
    serverInterface().lastStep = 0;
    CExtraFreeRotationMessages::state().FreeSpinMultiplier = params().spinsMultiplier;
    // The title's own pop-up offers the first spin.
    host().RunFreeRotation(0s, /*startSpin=*/false, params().spins, /*fromBonus=*/true, /*preSpin=*/false);
}

} // namespace solvenna::engine
