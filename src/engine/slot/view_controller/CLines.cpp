#include "engine/slot/view_controller/CLines.h"

#include "engine/basecore/CDelay.h"
#include "engine/basecore/CFader.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/CBaseResources.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Strings.h"
#include "platform/display/Bitmap.h"

#include <numeric>

namespace solvenna::engine {

namespace {

constexpr int MAX_PICTURE_SIDE = 2880;

Ref<Image> blankPicture(const Rect& area) {
    return make<Image>(std::clamp(toInt(area.width), 1, MAX_PICTURE_SIDE),
                       std::clamp(toInt(area.height), 1, MAX_PICTURE_SIDE));
}

} // namespace

void CLines::init() {
    setInputEnabled(false);
    underLines_ = add<Container>();
    picture_ = add<Bitmap>();
    if (const Ref<Clip> art = ResourcesManager::getRes("Lines", shared().BaseResources->Lines)) {
        if (!shared().isMobile())
            takeStaticMask(*art);
        cacheLines(*art);
    }
    if (!shared().isMobile())
        showPlayedLines();
    fadeAfterWait();
}

void CLines::takeStaticMask(Container& art) {
    if (DisplayObject* mask = art.find("mcLinesMask"))
        setMask(addChildAt(*mask, indexOf(*picture_)));
}

/// The picture starts out with every line, which is what a phone shows as the game opens.
void CLines::cacheLines(const Container& art) {
    const Rect area = art.localBounds().roundedOut();
    const Matrix toPicture = Matrix::translation(-area.x, -area.y);
    picture_->setImage(blankPicture(area));
    picture_->setPosition(area.topLeft());
    picture_->image()->draw(art, toPicture.scaled(art.scaleX(), art.scaleY()));
    for (const DisplayObject* line : art.numbered("Line_"))
        lines_.emplace_back(blankPicture(area))->draw(*line, line->matrix().then(toPicture));
}

int CLines::ProcessMessage(const Envelope& msg) {
    if (msg.isAnyOf(HIDE_LINES, MessagesVO::START_SLOTS))
        hide();
    else if (msg.is(MessagesVO::SHOW_LINES))
        onLinesChanged();
    else if (msg.is(MessagesVO::SHOW_WIN_LINES))
        showWinLines();
    else if (const int* line = msg.as(MessagesVO::SHOW_LINE_IDX))
        draw({*line});
    else if (DisplayObject* const* mask = msg.as(MessagesVO::SET_LINES_MASK))
        setLinesMask(*mask);
    else if (Container* const* layer = msg.as(MessagesVO::SET_ANIMATIONS_UNDER_LINES))
        underLines_->addChild(Ref<Container>(*layer));
    else if (const bool* shown = msg.as(VISIBLE))
        setVisible(*shown);
    else if (msg.is(DESTROY))
        RemoveSelf();
    else
        return 0;
    return 1;
}

void CLines::onLinesChanged() {
    if (shared().isMobile())
        return;
    if (params().SoundPerEachLine && std::exchange(shared().CanLineSound, false)) {
        const std::string ownSound = concat(CSoundsList::LINE_PREFIX, serverInterface().GetLinesCount());
        if (!sounds().PlayInGroup(CSoundsList::GROUP_HUD, ownSound))
            sounds().PlayInGroup(CSoundsList::GROUP_HUD, CSoundsList::LINES);
    }
    showPlayedLines();
}

void CLines::showPlayedLines() {
    std::vector<int> played(
        static_cast<std::size_t>(std::clamp(serverInterface().GetLinesCount(), 0, countOf(lines_))));
    std::iota(played.begin(), played.end(), 1);
    stopWaitAndFade();
    draw(played);
    fadeAfterWait();
}

void CLines::showWinLines() {
    std::vector<int> won;
    for (const WinEntry& win : serverInterface().GetWinPosition())
        won.push_back(win.Line);
    stopWaitAndFade();
    draw(won);
}

void CLines::hide() {
    stopWaitAndFade();
    setVisible(false);
}

void CLines::draw(const std::vector<int>& numbers) {
    setVisible(true);
    setAlpha(1);
    const Ref<Image>& canvas = picture_->image();
    if (!canvas)
        return;
    canvas->clear();
    for (const int number : numbers)
        if (number >= 1 && number <= countOf(lines_))
            canvas->draw(*lines_[number - 1]);
}

void CLines::fadeAfterWait() {
    updater().add<CDelay>(WAIT_DELAY, WAIT_TIME, [this] {
        updater().add<CFader>(FADE, CFader::alphaOf(*this), 1, 0, FADE_TIME, nullptr, [this] { setVisible(false); });
    });
}

void CLines::stopWaitAndFade() {
    updater().removeAll();
}

void CLines::setLinesMask(DisplayObject* mask) {
    if (DisplayObject* previous = picture_->mask(); previous && previous->parent() == this)
        removeChild(*previous);
    if (mask)
        addChild(*mask);
    picture_->setMask(mask);
}

} // namespace solvenna::engine
