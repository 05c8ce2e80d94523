/*
 * Draws pay lines into one bitmap as messages ask for them. The single lines are built from the
 * game's settings or taken from its art, and are not shown themselves; they serve as stamps that
 * are copied into the picture. Each redraw wipes the picture, then draws lines, then for wins
 * erases the winning cells, in that order, since erasing only affects what is already drawn.
 * Hiding and wiping are separate, so hiding alone keeps the drawing.
 */
#include "engine/slot/win/simple/lines/SlotLines.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/CBaseResources.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/MovieClipUtils.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/vo/GameVO.h"
#include "engine/slot/win/WinArt.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Shape.h"
#include "platform/movie/Clip.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

constexpr Seconds FADE_DELAY = 1s;
constexpr Seconds FADE_TIME = 2s;

/// From the left edge of the first cell through the middle of each to the right edge of the last.
Path pathThrough(const std::vector<const Clip*>& cells, double padding, const DisplayObject& space) {
    const auto pointOn = [&space](const Clip& cell, double x) {
        return cell.parent()->localTo(space, cell.position() + Point{x, cell.localBounds().center().y});
    };
    Path path;
    // With three cells 100 wide from x = 0 and a padding of 5, the points are 5, 50, 150, 250 and
    // 295. The list must not be empty.
    path.moveTo(pointOn(*cells.front(), cells.front()->localBounds().left()) + Point{padding, 0});
    for (const Clip* cell : cells)
        path.lineTo(pointOn(*cell, cell->localBounds().center().x));
    path.lineTo(pointOn(*cells.back(), cells.back()->localBounds().right()) - Point{padding, 0});
    return path;
}

/// Empty when the line names a cell that the reels do not have.
std::vector<const Clip*> cellsOnLine(const ReelCells& reels, const std::vector<int>& rows) {
    std::vector<const Clip*> cells;
    for (std::size_t reel = 0; reel < rows.size(); ++reel) {
        // One bad row drops the whole line rather than leaving a gap in it.
        if (reel >= reels.size() || !hasIndex(reels[reel], rows[reel]))
            return {};
        cells.push_back(at(reels[reel], rows[reel], "the reel's cells").get());
    }
    return cells;
}

WinLinesVO readWinLines() {
    WinLinesVO lines;
    lines.parse(slotServer().GetWinPosition());
    return lines;
}

} // namespace

SlotLines::SlotLines(CSlots& reelsView) : reelsView_(reelsView) {
    setInputEnabled(false);
}

void SlotLines::init() {
    applyAnimMask(*this);
    const auto& config = shared().Game->linesParamsVO;
    const Ref<Container> source =
        config ? buildLines(*config)
               : Ref<Container>(ResourcesManager::getRes(CLASS_NAME, shared().BaseResources->Lines));
    // Keeps the lines alive after `source` goes at the end of `init`.
    for (DisplayObject* line : source->numbered(LINE_PREFIX))
        lines_.emplace_back(line);
    lineMaskMc_ = findAsset(LINE_MASK_CLASS_NAME);

    const Rect canvas = MovieClipUtils::getDisplayObjectRectangle(source.get(), true).roundedOut();
    // At least 1 by 1, so that a source with nothing in it still gives an image.
    picture_ = add<Bitmap>(make<Image>(std::max(toInt(canvas.width), 1), std::max(toInt(canvas.height), 1)));
    picture_->setPosition(canvas.topLeft());
}

Ref<Container> SlotLines::buildLines(const LinesParamsVO& config) {
    ReelCells reels;
    // The list is used straight after this call, so the reels must already be there to fill it.
    SendMessageExclude(SlotReelsMessages::FILL_ITEMS, &reels);
    const auto holder = make<Container>();
    for (const std::vector<int>& rows : config.linePositions) {
        auto& line = holder->add<Shape>();
        // The new shape is already among the children, so names start at Line_1. A line that does
        // not fit stays as an empty shape, which keeps the ids of those after it.
        line.setName(concat(LINE_PREFIX, holder->numChildren()));
        line.setFilters(config.filters);
        if (const auto cells = cellsOnLine(reels, rows); !cells.empty())
            line.stroke(pathThrough(cells, config.padding, *this), Color::rgb(config.color), config.thickness);
        else
            logLine(line.name() + " does not fit the reels");
    }
    return holder;
}

int SlotLines::ProcessMessage(const Envelope& msg) {
    if (msg.is(DESTROY)) {
        RemoveSelf();
    } else if (const bool* shown = msg.as(CLinesMessages::VISIBLE)) {
        setPictureShown(*shown);
    } else if (msg.isAnyOf(MessagesVO::PAYTABLE_CLOSE, MessagesVO::PAYTABLE_OPEN, CLinesMessages::HIDE_LINES)) {
        // Closing the paytable shows the picture; opening it and HIDE_LINES hide it.
        setPictureShown(msg.is(MessagesVO::PAYTABLE_CLOSE));
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        clear();
        setPictureShown(false);
    } else if (msg.is(CWinAnimationMessages::DESTROY)) {
        clear();
    } else if (const int* lineId = msg.as(MessagesVO::SHOW_LINE_IDX)) {
        showWinLine(*lineId);
    } else if (msg.is(MessagesVO::SHOW_WIN_LINES)) {
        showWinLines();
    } else if (msg.is(MessagesVO::SHOW_LINES)) {
        showSelectedLines();
    } else {
        return 0;
    }
    return 1;
}

void SlotLines::dispose() {
    setMask(nullptr);
    CModule::dispose();
}

void SlotLines::setPictureShown(bool shown) {
    picture_->setVisible(shown);
}

void SlotLines::clear() {
    // Must be stopped too: a running fade would go on lowering the alpha and wipe new lines at its
    // end.
    fade_.cancel();
    picture_->image()->clear();
    picture_->setAlpha(1);
}

void SlotLines::drawLine(int lineId) {
    if (!hasIndex(lines_, lineId))
        return;
    const DisplayObject& line = *at(lines_, lineId, "the pay lines");
    // Shifts the line into the picture's coordinates: a line at x = 30 with the picture at 10 is
    // drawn at 20.
    picture_->image()->draw(line, line.matrix().translated(-picture_->x(), -picture_->y()));
}

void SlotLines::cutOut(const std::vector<WinCell>& cells) {
    if (!lineMaskMc_)
        return;
    for (const auto [reel, row] : cells) {
        // A symbol beyond the mask's last frame leaves the mask where it stands, which is how a
        // one-frame mask serves all symbols.
        if (const int symbol = reelsView_->getSymbol(reel, row).currentFrame(); symbol <= lineMaskMc_->totalFrames())
            lineMaskMc_->gotoAndStop(symbol);
        const Point corner = reelsView_->getSymbolPosition(reel, row) - picture_->position();
        picture_->image()->draw(*lineMaskMc_, Matrix::translation(corner.x, corner.y), BlendMode::Erase);
    }
}

void SlotLines::showSelectedLines() {
    setPictureShown(true);
    clear();
    for (int lineId = 0; lineId < slotServer().GetLinesCount(); ++lineId)
        drawLine(lineId);
    // The lines stay for 1 second, fade over the next 2, and are wiped. The wipe also puts alpha
    // back to 1 for the next drawing.
    fade_ = tween(this, *picture_, FADE_TIME).alpha(0).delay(FADE_DELAY).then([this] { clear(); });
}

void SlotLines::showWinLines() {
    setPictureShown(true);
    clear();
    const WinLinesVO wins = readWinLines();
    for (const WinLineVO& line : wins.lines)
        drawLine(line.lineId);
    cutOut(wins.getAllWinSymbols());
}

// Does not touch visibility, so a hidden picture stays hidden. A line without a win is drawn
// whole.
void SlotLines::showWinLine(int lineId) {
    clear();
    drawLine(lineId);
    const WinLinesVO wins = readWinLines();
    if (const auto line = std::ranges::find(wins.lines, lineId, &WinLineVO::lineId); line != wins.lines.end())
        cutOut(WinLinesVO::cellsOf(*line));
}

} // namespace solvenna::engine
