/*
 * Runs a board of picks that wins free spins and a multiplier, with a second entrance between the
 * scene's intro and the first pick. onOpened starts the scene's intro, onContainerShow then lets
 * the board play its entrance, and startFreeSpins passes the winnings on. Input has two gates, the
 * scene's and the board clip's, and a pick needs both open.
 */
#include "engine/games/slotgame/bonus/skedwyn/bonus4/SkedwynBonus4.h"

#include "engine/core/CCasinoShared.h"
#include "engine/games/slotgame/bonus/spinboard/Target.h"
#include "engine/games/slotgame/freerotation/CExtraFreeRotationMessages.h"
#include "engine/games/slotgame/server/CSlotGameServerInterface.h"
#include "engine/games/slotgame/view/CSlots.h"

namespace solvenna::engine {

namespace {

constexpr const char* FREESPINS_BONUS_ID = "5";
constexpr int BONUS_SYMBOL_ID = 4;
constexpr const char* SOUND_PREINTRO = "bonus_preintro";
constexpr const char* SOUND_OVER = "bonus_over";
constexpr const char* SOUND_WIN_MULTIPLIER = "bonus_win_multiplier";
constexpr const char* SOUND_WIN_FREESPINS = "bonus_win_fs";

/// Reports the pointer's arrival, on the desktop.
class Target final : public spinboard::Target {
public:
    Target(Clip& clip, int index, Callback onOver)
        : spinboard::Target(clip, index, "mcHitarea"), onOver_(std::move(onOver)) {}

    // The roll-over handler is added only on the web, after the base class has set up the pick
    // itself.
    void offer(PickHandler onPick) override {
        spinboard::Target::offer(std::move(onPick));
        if (shared().isWeb())
            clip().onRollOver(this, [this] { onOver_(); });
    }

private:
    Callback onOver_;
};

/// Has an entrance of its own after the scene's intro, and takes no picks until that is over.
class BonusContainer final : public PickBoard {
public:
    using PickBoard::PickBoard;

    void init() override {
        clip().gotoAndStop(1);
        // Input on the board's clip stays off from here until showed() has played the entrance to
        // its end.
        clip().setInputEnabled(false);
        PickBoard::init();
    }

    void showed() override {
        clip().playToEnd(this, [this] { clip().setInputEnabled(true); });
    }
};

/// The topmost one of the last reel.
std::optional<int> findBonusSymbolRow() {
    const std::vector<int>& wheel = slotServer().GetWheel();
    // The wheel lists the reels one after another, each from the top down: with 5 reels of 3 rows
    // the last one starts at 4 * 3 = 12 and fills 12 to 14. The loop's second test ends the search
    // early if the wheel is shorter than that.
    const int top = (CSlots::Width() - 1) * CSlots::Height();
    for (int row = 0; row < CSlots::Height() && top + row < countOf(wheel); ++row)
        if (at(wheel, top + row, "the reels' symbols") == BONUS_SYMBOL_ID)
            return row;
    return std::nullopt;
}

} // namespace

SkedwynBonus4::SkedwynBonus4(Clip& scene) : FreeSpinBoardGame(scene, SOUND_WIN_MULTIPLIER, SOUND_WIN_FREESPINS) {}

std::vector<std::string> SkedwynBonus4::bonusSounds() const {
    return {SOUND_BACKGROUND,     SOUND_INTRO,         SOUND_BUTTON_CLICK, SOUND_WIN_COLLECT,
            SOUND_WIN_MULTIPLIER, SOUND_WIN_FREESPINS, SOUND_OVER,         SOUND_PREINTRO};
}

void SkedwynBonus4::onOpened() {
    scene().setVisible(true);
    playContainerIntro();
    playAmbientAfter(SOUND_PREINTRO);
}

void SkedwynBonus4::playContainerIntro() {
    playIntro("intro");
    const std::optional<int> symbolRow = findBonusSymbolRow();
    // An empty symbolRow equals no row, so without a bonus symbol all of the mcSymbol clips are
    // hidden.
    for (int row = 0; row < CSlots::Height(); ++row)
        if (DisplayObject* symbol = scene().find(concat("mcSymbol", row)))
            symbol->setVisible(row == symbolRow);
    // The loop walks a copy of the child list, so a clip that adds or removes children as it
    // starts cannot upset the iteration.
    for (const Ref<DisplayObject>& child : std::vector(scene().children()))
        if (Clip* clip = child.as<Clip>())
            clip->gotoAndPlay(1);
}

void SkedwynBonus4::onInitContainer() {
    setBoard(make<BonusContainer>(scene(), [this](Clip& clip, int index) -> Ref<BoardTarget> {
        return make<Target>(clip, index, [this] { playSound(SOUND_OVER); });
    }));
    setStatusBar(scene().child<Container>("mcContainer"), "mcFreespins.txtFreespins", "mcMultiplier.txtMultiplier");
}

void SkedwynBonus4::onContainerShow() {
    board().showed();
    // This opens the scene's input while the board's clip is still closed, so picks wait for the
    // entrance that showed() has just begun.
    scene().setInputEnabled(true);
}

void SkedwynBonus4::startFreeSpins() {
    // The bonus id, the step and the multiplier are set before RunFreeRotation, so they are in
    // place when the host takes over.
    serverInterface().SetBonusId(FREESPINS_BONUS_ID);
    serverInterface().lastStep = 0;
    CExtraFreeRotationMessages::state().FreeSpinMultiplier = params().spinsMultiplier;
    // The title's own pop-up offers the first spin.
    host().RunFreeRotation(0s, /*startSpin=*/false, params().spins, /*fromBonus=*/true, /*preSpin=*/false);
}

} // namespace solvenna::engine
