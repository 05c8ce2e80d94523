#include "engine/slot/view_controller/CLineButtons.h"

#include "engine/basecore/CEnDisButton.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/debug/Verifiers.h"
#include "engine/core/loader/CBaseResources.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view_controller/CLines.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/MoneyFormatter.h"

namespace solvenna::engine {

void CLineButtons::init() {
    art_ = addChild(ResourcesManager::getRes(CLASS_NAME, shared().BaseResources->Lines));
    VerifiersFactory::verifyLineButtons(*art_);
    setPointerEnabled(false);
    art_->setInputEnabled(params().LineButtonsClickable);
    for (int line = 1; addMarker(line);)
        ++line;
    refresh();
}

bool CLineButtons::addMarker(int line) {
    const auto part = [&](std::string_view state) { return art_->find(concat("ButtonLine_", line, "_", state)); };
    if (!part("On") || !part("Off"))
        return false;
    Marker marker{addButton(line, part("On")), addButton(line, part("Off")), addButton(line, part("Hi")), {}};
    for (const char* suffix : {"", "_2"}) {
        if (const auto text = BitmapTextField::initBitmapText(*art_, concat("TxtLine_", line, suffix))) {
            text->textField().setInputEnabled(false);
            text->disposeWith(this);
            marker.texts.push_back(text);
        }
    }
    markers_.push_back(std::move(marker));
    return true;
}

Ref<CEnDisButton> CLineButtons::addButton(int line, DisplayObject* art) {
    if (!art)
        return {};
    return updater().add<CEnDisButton>(
        line - 1, art, nullptr, [this](int id) { switchLine(id + 1); }, ButtonOptions{.menuStyle = true});
}

int CLineButtons::ProcessMessage(const Envelope& msg) {
    if (msg.isAnyOf(MessagesVO::START_BONUS, MessagesVO::END_BONUS)) {
        art_->setInputEnabled(params().LineButtonsClickable && msg.is(MessagesVO::END_BONUS));
        return 0;
    }
    if (msg.isAnyOf(MessagesVO::CHANGE_TEXT, MessagesVO::SHOW_LINES, CWinAnimationMessages::REMOVING))
        refresh();
    else if (msg.is(MessagesVO::START_SLOTS))
        onSpinStart();
    else if (msg.is(MessagesVO::END_SLOTS))
        onSpinEnd();
    else if (msg.isAnyOf(MessagesVO::ENABLE_LINE_BUTTONS, DISABLE_BUTTONS))
        setButtonsEnabled(!msg.is(DISABLE_BUTTONS));
    else if (const int* value = msg.as(MessagesVO::SHOW_LINE_IDX))
        onLineShown(*value);
    else if (msg.is(MessagesVO::SHOW_WIN_LINES))
        markWinLines();
    else if (msg.isAnyOf(CLines::ON_BLINK_SHOW, CLines::ON_BLINK_HIDE))
        setHighlighted(currentLine_, msg.is(CLines::ON_BLINK_SHOW));
    else if (msg.is(DESTROY))
        RemoveSelf();
    else
        return 0;
    return 1;
}

// Looks

void CLineButtons::Marker::show(Look look) const {
    on->setVisible(look == Look::On);
    off->setVisible(look == Look::Off);
    if (highlight)
        highlight->setVisible(look == Look::Highlighted);
    for (const auto& text : texts) {
        text->setText(MoneyFormatter::getFull(slotServer().GetLinesCount()));
        text->setVisible(look != Look::Off);
    }
}

CLineButtons::Look CLineButtons::restingLook(int line) {
    return line <= serverInterface().GetLinesCount() ? Look::On : Look::Off;
}

/// A marker without a highlight of its own stands out by being the only one that is on.
void CLineButtons::setHighlighted(int line, bool highlighted) {
    if (line < 1 || line > countOf(markers_))
        return;
    const Marker& marker = markers_[line - 1];
    if (marker.highlight)
        marker.show(highlighted ? Look::Highlighted : restingLook(line));
    else
        marker.show(highlighted ? Look::On : Look::Off);
}

void CLineButtons::clearHighlights() {
    for (int line = 1; line <= countOf(markers_); ++line)
        setHighlighted(line, false);
}

void CLineButtons::refresh() {
    if (shared().IsRotating || SendMessageExclude(CWinAnimationMessages::IS_LIVE))
        return;
    for (int line = 1; line <= countOf(markers_); ++line)
        markers_[line - 1].show(restingLook(line));
}

// Play

void CLineButtons::onSpinStart() {
    for (int line = 1; line <= countOf(markers_); ++line)
        setHighlighted(line, restingLook(line) == Look::On);
    refresh();
    if (params().ShowLineButton)
        clearHighlights();
    setButtonsEnabled(false);
}

void CLineButtons::onSpinEnd() {
    if (params().ShowLineButton && !shared().IsFreeRotating)
        refresh();
}

void CLineButtons::onLineShown(int value) {
    // The simple win display counts its lines from 0.
    currentLine_ = params().hasSimpleWinDisplay() ? value + 1 : value;
    if (!params().ShowLineButton)
        return;
    clearHighlights();
    setHighlighted(currentLine_, true);
}

void CLineButtons::markWinLines() {
    if (!params().ShowLineButton)
        return;
    clearHighlights();
    for (const WinEntry& win : serverInterface().GetWinPosition())
        setHighlighted(win.Line, true);
}

void CLineButtons::switchLine(int line) {
    // A tap on the reels ends auto spin at once, and so enables the buttons in the middle of a spin.
    if (shared().IsRotating)
        return;
    // The last spin's wins would hold on to the markers and the lines.
    SendMessageExclude(CWinAnimationMessages::DESTROY);
    if (!params().SoundPerEachLine)
        sounds().PlayInGroup(CSoundsList::GROUP_HUD, CSoundsList::BUTTON_CLICK);
    shared().CanLineSound = true;
    serverInterface().SwitchLine(line, false);
    refresh();
    SendMessageExclude(MessagesVO::SHOW_LINES);
    SendMessageExclude(MessagesVO::CHANGE_TEXT);
}

void CLineButtons::setButtonsEnabled(bool enabled) {
    if (!enabled)
        updater().SendUpdaterMessage(CEnDisButton::SET_DISABLED_ID);
    else if (!shared().IsFreeRotating && !shared().IsAutoStart)
        updater().SendUpdaterMessage(CEnDisButton::SET_ENABLED_ID);
}

} // namespace solvenna::engine
