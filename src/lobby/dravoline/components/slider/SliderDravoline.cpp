/*
 * Shows the tiles as pages on one long strip and moves that strip sideways. addElements pads the
 * tiles to whole pages, measures the column pitch and lays them out; arrows and swipes then both
 * end in setPage, which animates the strip to the page's place. A press on the strip starts
 * listening on the stage, moves drag the strip, and the release picks the page. Bus messages
 * switch dragging off while a game, a popup or the bottom slider has the screen.
 */
#include "lobby/dravoline/components/slider/SliderDravoline.h"

#include "lobby/LobbyArt.h"
#include "lobby/Tweens.h"
#include "lobby/components/slider/TouchSlider.h"
#include "lobby/components_main/PanelTop.h"
#include "lobby/components_main/grid/GridTile.h"
#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/sounds/SoundList.h"
#include "lobby/ui/AnimatedButton.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace solvenna::lobby {

namespace {

// In pixels at 132 dots per inch.
constexpr double MIN_DRAG_DIST = 70;
// Compared with the step between two moves, not with the whole way from the press.
constexpr double START_MOVE_STEP = 20;

// Takes one cell, so completeLastPage can fill a gap of any size.
class FillerTile final : public GridTile {
public:
    FillerTile() { addChild(LobbyArt::create("games.ComingGameGraphic")); }
    bool isBig() const override { return false; }
};

// An element that is not a GridTile counts as two rows high.
bool takesTwoRows(const DisplayObject& element) {
    const auto* tile = element.as<GridTile>();
    return !tile || tile->isBig();
}

} // namespace

// startIconsPos_ is read from strip_, so strip_ must stay declared before it.
SliderDravoline::SliderDravoline(Container& graphic)
    : strip_(graphic.child<Container>(ICONS_CONTAINER_NAME)),
      btnLeft_(graphic.child(BTN_LEFT_NAME)),
      btnRight_(graphic.child(BTN_RIGHT_NAME)),
      startIconsPos_(strip_->position()),
      panelWidth_(getModule<PanelTop>().getGraphic().width()) {
    strip_->setHitArea(graphic.child("hitArea"));
    strip_->removeAllChildren();
    setCanDrag(true);
    arrows_ = {make<AnimatedButton>(*btnLeft_, [this] { turnBy(-1); }),
               make<AnimatedButton>(*btnRight_, [this] { turnBy(1); })};
    // Everything stays hidden until addElements shows the strip and the arrows that are needed.
    for (const auto& child : graphic.children())
        child->setVisible(false);

    addListener(&SliderDravoline::onMessage);
    strip_->onPress(this, [this](const Event& event) { onPress(event.stagePosition); });
    dispatch(SignalsDef::SLIDER_CREATED);
}

void SliderDravoline::remove() {
    BaseObject::remove();
    swipe_.close();
    strip_->setChildrenPointerEnabled(true);
    // The constructor takes the strip's position as its origin, so a slider built later on this
    // graphic would start from a shifted one without this.
    strip_->setPosition(startIconsPos_);
    strip_->removeAllChildren();
    tiles_.clear();
    neighbours_.clear();
    numPages_ = 0;
    for (const auto& arrow : arrows_)
        arrow->destroy();
}

void SliderDravoline::onMessage(const Envelope& msg) {
    if (msg.isAnyOf(SignalsDef::GAME_LOADED, SignalsDef::BOTTOM_SLIDER_START_DRAG, SignalsDef::POPUP_SHOWED))
        setCanDrag(false);
    else if (msg.isAnyOf(SignalsDef::GAME_WINDOW_CLOSED, SignalsDef::BOTTOM_SLIDER_STOP_DRAG, SignalsDef::POPUP_HIDED,
                         SignalsDef::SHOW_SELECT_GAME_WINDOW))
        setCanDrag(true);
}

// The flag is needed besides the pointer switch: onMove checks it, so a drag under way stops
// following the finger.
void SliderDravoline::setCanDrag(bool canDrag) {
    canDrag_ = canDrag;
    strip_->setPointerEnabled(canDrag);
}

void SliderDravoline::addElements(std::vector<Ref<DisplayObject>> elements) {
    if (elements.empty())
        return;
    tiles_ = std::move(elements);
    // Must come before the measuring, so that the fillers' widths count, and before layOut, which
    // needs numPages_.
    completeLastPage();

    iconWidth_ = tiles_.front()->width();
    for (const auto& tile : tiles_)
        iconWidth_ = std::trunc(std::min(iconWidth_, tile->width()));
    // Spreads the spare width over the three gaps. With a panel of 1020, a margin of 30 and icons
    // of 210, 120 is left, so the pitch is 210 + 40 = 250.
    const double gaps = panelWidth_ - 2 * startIconsPos_.x - COLUMN_ELEMENTS * iconWidth_;
    columnPitch_ = iconWidth_ + gaps / (COLUMN_ELEMENTS - 1);
    currentPage_ = 0;
    layOut();

    updateDimming();
    strip_->setVisible(true);
    updateArrows();
    stopAnimations();
}

// Five two-row tiles take 10 cells; six fillers make 16, which is two pages.
void SliderDravoline::completeLastPage() {
    int cells = 0;
    for (const auto& tile : tiles_)
        cells += takesTwoRows(*tile) ? ROW_ELEMENTS : 1;
    for (; cells % (COLUMN_ELEMENTS * ROW_ELEMENTS) != 0; ++cells)
        tiles_.emplace_back(make<FillerTile>());
    numPages_ = cells / (COLUMN_ELEMENTS * ROW_ELEMENTS);
}

// A page fills row by row. Its two-row tiles come first, so the second row begins just beyond them.
void SliderDravoline::layOut() {
    neighbours_.assign(static_cast<std::size_t>(numPages_), {});
    int page = 0;
    int row = 0;
    int column = 0;
    int tallTiles = 0;
    for (const auto& tile : tiles_) {
        strip_->addChild(tile).setPosition((page * COLUMN_ELEMENTS + column) * columnPitch_, row * ICON_HEIGHT);
        // Column 0 stands beside the page before, the last column beside the page after. The index
        // is out of range for inner columns and at the strip's ends, and hasIndex drops it.
        const int besidePage = column == 0 ? page - 1 : column == COLUMN_ELEMENTS - 1 ? page + 1 : -1;
        if (hasIndex(neighbours_, besidePage))
            at(neighbours_, besidePage, "the grid's pages").emplace_back(tile);

        tallTiles += takesTwoRows(*tile);
        if (++column < COLUMN_ELEMENTS)
            continue;
        // With two tall tiles, the second row starts at column 2. Four tall tiles fill both rows,
        // so the start would be column 4 and the page ends at once.
        column = std::exchange(tallTiles, 0);
        if (++row == ROW_ELEMENTS || column == COLUMN_ELEMENTS) {
            row = column = 0;
            ++page;
        }
    }
}

void SliderDravoline::setPage(int page, bool now) {
    if (page < 0 || page >= numPages_)
        return;
    // Compares with the old page, so it must run before currentPage_ changes.
    if (!now)
        dispatch(MsgDef::PLAY_SOUND,
                 page > currentPage_ ? SoundList::SND_CATEGORY_BACK_CLICK : SoundList::SND_CATEGORY_FORWARD_CLICK);
    currentPage_ = page;
    dispatch(MsgDef::PAGE_SELECTED, page);
    updateArrows();
    stopAnimations();

    // With a start of 30 and a pitch of 250, page 2 lies at 30 - 2000 = -1970. A zero time uses
    // the same path, so the dimming and the mouse lock are handled alike.
    tween(this, strip_, now ? 0s : ANIM_TIME)
        .x(std::trunc(startIconsPos_.x - page * COLUMN_ELEMENTS * columnPitch_))
        .onStep([this] { updateDimming(); })
        .then([this] { getModule<WindowsClientManager>().disableMouseLock(); });
}

void SliderDravoline::turnBy(int pages) {
    // The inner max keeps the range valid when there are no pages; setPage then ignores the call.
    setPage(std::clamp(currentPage_ + pages, 0, std::max(numPages_ - 1, 0)), false);
}

// The nearer the strip is to a page, the dimmer are the columns beside that page.
void SliderDravoline::updateDimming() const {
    int page = 0;
    for (const auto& group : neighbours_) {
        const double reference = std::trunc((page++ * COLUMN_ELEMENTS - 1) * columnPitch_);
        // Distance is in icon widths. At 0 the alpha is 0.3, at 0.5 it is 0.65, and from 1 on the
        // tile is opaque.
        const double distance = std::abs((reference + strip_->x() + startIconsPos_.x) / iconWidth_);
        for (const auto& tile : group)
            tile->setAlpha(std::min(distance * (1 - START_ICON_ALPHA) + START_ICON_ALPHA, 1.0));
    }
}

void SliderDravoline::updateArrows() const {
    btnLeft_->setVisible(currentPage_ > 0);
    // With no pages the right side is -1, so both arrows are hidden.
    btnRight_->setVisible(currentPage_ < numPages_ - 1);
}

void SliderDravoline::stopAnimations() const {
    for (const auto& element : tiles_)
        if (const auto* tile = element.as<GridTile>(); tile && tile->animation())
            tile->animation()->stop();
}

void SliderDravoline::onPress(Point at) {
    if (!canDrag_ || numPages_ <= 1)
        return;
    stopAnimations();
    pressPoint_ = at;
    pressPosition_ = strip_->localToGlobal();
    lastStartDragX_ = at.x;

    // Drops listeners left from an earlier press. The new ones sit on the stage, so the drag goes
    // on when the finger leaves the strip.
    swipe_.cancelAll();
    Stage& stage = runtime().stage();
    stage.on(EventKind::PointerMove, swipe_, [this](const Event& event) { onMove(event.stagePosition); });
    stage.onRelease(swipe_, [this](const Event& event) { onRelease(event.stagePosition); });
}

void SliderDravoline::onMove(Point to) {
    // The last position is updated even when the move is ignored. If the limit comes to 20, a slow
    // finger making steps of 15 never starts a drag.
    const double step = std::abs(to.x - std::exchange(lastStartDragX_, to.x));
    if (!canDrag_ || (!move_ && step <= TouchSlider::calcDragDistance(START_MOVE_STEP)))
        return;
    move_ = true;
    // A page turn still running would pull the strip away from the finger. The tiles are then
    // switched off so that they do not take the drag as a press.
    killTweensOf(strip_);
    strip_->setChildrenPointerEnabled(false);

    const double wanted = strip_->parent()->globalToLocal(pressPosition_ + to - pressPoint_).x;
    const double firstBound = startIconsPos_.x + DRAG_END_DIST;
    const double width = strip_->width();
    // The columns beside the pages are dimmed for where the strip was, and catch up at the next move.
    updateDimming();
    // With a start of 30, two pages and a width of 1960, the bounds are -1020 and 40. onPress
    // refuses a single page or none, so the division is by at least 2.
    strip_->setX(TouchSlider::withRubberBand(wanted, -(firstBound + width - width / numPages_), firstBound));
}

void SliderDravoline::onRelease(Point at) {
    swipe_.cancelAll();
    // A press without a drag ends here and leaves the page alone.
    if (!std::exchange(move_, false))
        return;
    strip_->setChildrenPointerEnabled(true);
    const double travel = at.x - pressPoint_.x;
    // A swipe to the left turns to the next page. A short one turns by 0, which slides the strip
    // back to its page.
    turnBy(std::abs(travel) < TouchSlider::calcDragDistance(MIN_DRAG_DIST) ? 0 : travel > 0 ? -1 : 1);
}

} // namespace solvenna::lobby
