/*
 * Plays one clip after another, each growing the expanding symbol over a reel, and calls
 * startSecondSet when the list runs out. init fills the list and starts the first clip; after that
 * the last frame of each clip changes its reel's cells and calls expandNext again, with next_
 * marking the place in the list.
 */
#include "engine/slot/win/CHaskivoLines.h"

#include "engine/basecore/MovieClipPlayer.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/win/WinArt.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view CLIP_PREFIX = "mcFeatureSymbol";
constexpr std::string_view SYMBOL_PREFIX = "mcSymbol";
constexpr int MIDDLE_ROW = 1;

} // namespace

// The cell positions are copied once, here, so later changes in the reels do not reach them.
CHaskivoLines::CHaskivoLines(const CSlots& reelsView, Container& extraAniLayer)
    : symbolPositions_(reelsView.symbolsPositions()), aniLayer_(placeNew<Container>(this, extraAniLayer)) {}

void CHaskivoLines::init() {
    changeList_ = expandWheel();
    if (!changeList_.empty())
        SendMessageExclude(SlotReelsMessages::GRAY_SCALE_SYMBOL_EXCEPT_SYMBOLS, {extraSymbol()});
    expandNext();
}

int CHaskivoLines::ProcessMessage(const Envelope& msg) {
    if (msg.isAnyOf(CExtraFreeRotationMessages::MANUAL_SHOW_MORE_SPINS, MessagesVO::IS_SHOW_WININGS_PAUSED))
        return !slotServer().GetPseudo().empty();
    return ExpandingSymbolPass::ProcessMessage(msg);
}

void CHaskivoLines::dispose() {
    aniLayer_->removeAllChildren();
    CModule::dispose();
}

void CHaskivoLines::expandNext() {
    // next_ moves on before the clip is tried, so an entry that cannot play is passed over, not
    // retried.
    while (next_ < changeList_.size())
        if (playExpansion(changeList_[next_++]))
            return;
    // Reached straight from init when nothing expands.
    SendMessageExclude(CExtraFreeRotationMessages::MANUAL_SHOW_MORE_SPINS);
    startSecondSet();
}

bool CHaskivoLines::playExpansion(int index) {
    // With three rows, index 7 gives 7 % 3 = 1 and so the clip mcFeatureSymbol1.
    const int row = index % CSlots::Height();
    const std::string name = concat(CLIP_PREFIX, row);
    const Ref<Clip> clip = obtainSpareClip(name);
    if (!clip || !hasIndex(symbolPositions_, index)) {
        logLine("cannot find symbol " + name);
        return false;
    }

    clip->gotoAndPlay(1);
    for (Clip* symbol : clip->numbered<Clip>(SYMBOL_PREFIX, 0))
        symbol->gotoAndStop(extraSymbol());
    aniLayer_->addChild(clip).setPosition(at(symbolPositions_, index, "the cells"));
    // Runs after this method has returned, hence the copy of index. The cells change only once the
    // clip has played over them.
    const auto fillReel = [this, index] {
        for (const int cell : reelOf(index))
            changeCell(cell);
        expandNext();
    };
    MovieClipPlayer::onLastFrame(this, clip, fillReel, {.remove = true});
    sounds().PlayInGroup(CSoundsList::GROUP_HUD,
                         row == MIDDLE_ROW ? CSoundsList::FEATURE_ANIM_ADDITIONAL : CSoundsList::FEATURE_ANIM);
    return true;
}

} // namespace solvenna::engine
