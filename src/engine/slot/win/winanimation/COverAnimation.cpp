/*
 * Takes a line from the display and shows its last cell enlarged, built from spare clips. The
 * steps form a chain: zoom in, play the symbol to its end, zoom out, give the clips back, ask for
 * the next line. phase_ holds the step under way, so that a new line can cut it short. Such a line
 * waits in pendingLine_ and gets its own try when the zoom out is over.
 */
#include "engine/slot/win/winanimation/COverAnimation.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/win/winani/CWinAniCreator.h"
#include "engine/slot/win/winani/CWinAniItemAni.h"
#include "engine/slot/win/winanimation/CWinAnimation.h"
#include "engine/slot/win/winlines/CWinLine.h"
#include "platform/core/OwnedCallback.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

constexpr Seconds ZOOM_IN_TIME = 0.5s;
constexpr Seconds ZOOM_OUT_TIME = ZOOM_IN_TIME / 2;
constexpr double ZOOM = 1.73;
constexpr double CELL_SIZE = 115;
constexpr int ROWS = 3;
constexpr int LAST_REEL = 4;
constexpr std::string_view BACKGROUND = "BigAnimBG";

const std::vector<int>& bigSymbols() {
    return gameParams().BigSymbol;
}

/// The point of the cell that stays in place, so that the close-up grows away from the edges of the reels.
Point anchorOf(int reel, int row) {
    // A cell outside the grid of five reels and three rows grows from its own origin.
    if (reel > LAST_REEL || row >= ROWS)
        return {};
    // Rows 0, 1 and 2 give 0, 57.5 and 115, the top edge, the middle and the bottom edge of the
    // cell. The last reel holds its right edge, the others their middle.
    return {reel == LAST_REEL ? CELL_SIZE : CELL_SIZE / 2, row * CELL_SIZE / 2};
}

/// Drawn as a picture, as the frames of the line are not: the close-up grows the text with the rest.
Ref<BitmapTextField> writeWin(Clip& frame, double win) {
    const Ref<BitmapTextField> text = BitmapTextField::initBitmapText(frame, "winText.txt");
    if (text) {
        frame.child("winText").setVisible(true);
        text->setText(win > 0 ? lineWinText(win) : "");
    }
    return text;
}

} // namespace

COverAnimation::COverAnimation(CWinAnimation& display)
    : display_(display), nextLine_(display, [&display] { display.NextLine(); }) {
    setInputEnabled(false);
    // One flag for each id up to the highest: big symbols 3 and 7 give eight flags. The lower
    // bound of 0 keeps negative ids from turning into a huge unsigned size.
    if (!bigSymbols().empty())
        isShowedFlags.resize(static_cast<std::size_t>(std::max(std::ranges::max(bigSymbols()) + 1, 0)));
}

int COverAnimation::ProcessMessage(const Envelope& msg) {
    // The answer becomes 1 or 0. On 1 the display leaves out the line's own animations, unless it
    // is the scatter's line.
    if (CWinLine* const* line = msg.as(SHOW_ANIMATION))
        return offer(**line);

    if (std::vector<bool>* const* flags = msg.as(GET_SYMBOLS_FLAGS)) {
        **flags = isShowedFlags;
    } else if (msg.isAnyOf(DESTROY, CWinAnimation::DESTROY, MessagesVO::START_SLOTS)) {
        RemoveSelf();
        if (display_)
            display_->RemoveSelf();
    } else {
        return 0;
    }
    return 1;
}

void COverAnimation::dispose() {
    removeCloseUp();
    CModule::dispose();
}

bool COverAnimation::offer(CWinLine& line) {
    if (!closeUp_)
        return startCloseUp(line);
    // The answer is no, so the display plays this line in the usual way while the running close-up
    // shrinks. A later offer replaces one that is still waiting.
    pendingLine_ = line;
    zoomOut();
    return false;
}

bool COverAnimation::claimBigSymbol(int symbol) {
    if (!ArrayUtils::contains(bigSymbols(), symbol) || !hasIndex(isShowedFlags, symbol))
        return false;
    // For a vector of bool, auto gives a proxy, so the assignment below reaches the vector. A
    // plain bool would lose the mark, and the symbol would be zoomed each time.
    auto flag = isShowedFlags[static_cast<std::size_t>(symbol)];
    const bool isNew = !flag;
    flag = true;
    return isNew;
}

bool COverAnimation::startCloseUp(const CWinLine& line) {
    if (line.getWinAnis().empty())
        return false;
    const IWinAni& last = *line.getWinAnis().back();
    const std::vector<int>& wheel = slotServer().GetWheel();
    // The wheel lists symbols reel by reel: reel 2, row 1 is 2 * 3 + 1 = 7.
    const int index = last.slotId() * ROWS + last.GetPos();
    // The order of the tests matters: the range check guards the lookup, and the claim marks the
    // symbol as shown even when a later test turns the line down.
    if (!hasIndex(wheel, index) || !claimBigSymbol(at(wheel, index, "the wheel")) || line.getHilights().empty())
        return false;

    const CWinAniItemAni* piece = last.getFirstWinAniItem();
    Clip* frame = findSpareAsset(CWinAniCreator::HILIGHTS);
    Clip* symbol = piece ? findSpareAsset(piece->className()) : nullptr;
    if (!frame || !symbol)
        return false;
    frame->gotoAndStop(line.getHilights().front()->currentFrame());
    winText_ = writeWin(*frame, line.GetWinLineStat().Win);
    symbol->gotoAndStop(piece->getCurrentFrame());

    const Point anchor = anchorOf(last.slotId(), last.GetPos());
    closeUp_ = add<Container>();
    // The container sits on the anchor and its parts are moved back by the same amount, so at
    // scale 1 they cover the cell exactly. On reel 4, row 2 the lower right corner stays put, and
    // at 1.73 the cell reaches about 84 units further left and up.
    closeUp_->setPosition(line.getHilights().back()->position() + anchor);
    if (Clip* background = findSpareAsset(BACKGROUND))
        closeUp_->addChild(*background);
    // The frame is added last and so lies over the symbol, with the background beneath both.
    for (Clip* part : {symbol, frame}) {
        closeUp_->addChild(*part).setPosition(anchor * -1);
        part->setVisible(true);
    }
    zoomIn(*symbol);
    return true;
}

void COverAnimation::zoomIn(Clip& symbol) {
    phase_ = tween(this, *closeUp_, ZOOM_IN_TIME).scale(ZOOM).linear().then([this, &symbol] {
        phase_ = symbol.playToEnd(this, [this, &symbol] {
            symbol.gotoAndStop(1);
            zoomOut();
        });
    });
}

void COverAnimation::zoomOut() {
    // Without the cancel, the zoom in or the playback could still finish and start a second zoom
    // out.
    phase_.cancel();
    phase_ = tween(this, *closeUp_, ZOOM_OUT_TIME).scale(1).linear().then([this] { onZoomedOut(); });
}

void COverAnimation::onZoomedOut() {
    // The clips go back first, because the pending line may need the same ones from the pool.
    removeCloseUp();
    if (const CWinLine* line = std::exchange(pendingLine_, {}).get())
        startCloseUp(*line);
    nextLine_();
}

void COverAnimation::removeCloseUp() {
    if (!closeUp_)
        return;
    // The frame goes back to its pool with its own text field.
    if (const Ref<BitmapTextField> text = std::exchange(winText_, {}))
        text->dispose();
    // Pooled clips are free again only once they have no parent.
    closeUp_->removeAllChildren();
    closeUp_->removeFromParent();
    closeUp_.reset();
}

} // namespace solvenna::engine
